#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

// Folders and files that only their user may read: the data folder and the files in it that hold the user's
// data. Each is created so and, when found wider (made by an older build or by hand), narrowed.
class OwnerOnlyFiles {
 public:
  // Creates the folder and its parents when missing; the folder itself ends up 0700.
  static Result<void> Folder(const std::filesystem::path& folder);
  // Creates the file empty when missing; it ends up 0600.
  static Result<void> File(const std::filesystem::path& file);
  // Appends text to the file, created or narrowed as File does.
  static Result<void> Append(const std::filesystem::path& file, std::string_view text);
};

}  // namespace platform
