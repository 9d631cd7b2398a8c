#pragma once

#include <optional>
#include <string>
#include <string_view>

// The address of a picture that a world record names by its path in the image storage. Only a plain relative
// path is appended to the image base: a path with a scheme, a leading slash, a backslash, a "." or ".." segment,
// an escape, a query or a control character names something other than a stored picture, so it is kept as stored
// but never fetched.
class WorldImageAddress {
 public:
  // The image base plus the path; nothing for an empty path or one that is not plain.
  static std::optional<std::string> Of(std::string_view storedPath);
  static bool IsPlainRelativePath(std::string_view path);
};
