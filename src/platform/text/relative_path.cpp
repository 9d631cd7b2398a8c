/*
 * Refuses a path at its first backslash or control byte, then checks the pieces between slashes
 * one by one.
 */
#include "platform/text/relative_path.h"

namespace platform::text {

bool IsPlainRelativePath(std::string_view path) {
  if (path.empty()) return false;
  for (char c : path)
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  size_t from = 0;
  for (;;) {
    const size_t slash = path.find('/', from);
    const std::string_view segment =
        path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
    // The empty case covers "/a", "a//b" and also "a/", where from ends up equal to path.size().
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (slash == std::string_view::npos) return true;
    from = slash + 1;
  }
}

}  // namespace platform::text
