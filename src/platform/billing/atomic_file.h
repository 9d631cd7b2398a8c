#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

// Writes bytes to a file beside path, flushes it to the disk and renames it over path, so that a crash leaves
// the old contents or the new ones whole, never a part. The file is readable and writable by its user only.
Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
