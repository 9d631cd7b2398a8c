/*
 * Checks a stored picture path segment by segment and joins it to the image base only when it
 * passes.
 */
#include "kit/world/world_image_address.h"

#include <algorithm>

#include "services/world/globals.h"

bool WorldImageAddress::IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // The <= lets a trailing slash yield a last, empty segment: "world/" has size 6, start becomes
  // 6, and the path is refused.
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    // Read as unsigned, UTF-8 bytes above 0x7F do not fall below 0x20, so non-Latin names pass.
    for (unsigned char c : segment)
      if (c < 0x20 || c == 0x7F || c == '\\' || c == ':' || c == '%' || c == '?' || c == '#') return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> WorldImageAddress::Of(std::string_view storedPath) {
  if (!IsPlainRelativePath(storedPath)) return std::nullopt;
  return Common::Globals::ImageUrl() + std::string(storedPath);
}
