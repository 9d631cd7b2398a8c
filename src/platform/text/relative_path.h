#pragma once

#include <string_view>

namespace platform::text {

// A relative path of plain segments separated by "/": nothing absolute, no empty, "." or ".." segment, no
// backslash and no control character that a file system could read as something else. Paths that come from
// outside (requests, fixture sources) are checked with it before they touch a folder.
bool IsPlainRelativePath(std::string_view path);

}  // namespace platform::text
