/*
 * Compares the wanted bytes with what is on disk and, if they differ, writes a .part file and
 * renames it into place. Failures to make the folder, write or rename become ContentError.
 */
#include "content_builder/output_folder.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "content_builder/content_error.h"

namespace content {
namespace {

// A missing file or a failed size query gives false instead of throwing, which leads Write to
// write the file. Comparing sizes first avoids reading a file that cannot match.
bool HasBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) != bytes.size()) {
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return !in.bad() && present == bytes;
}

}  // namespace

bool OutputFolder::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path file = root_ / relative;
  if (HasBytes(file, bytes)) return false;
  std::error_code error;
  // Folders that already exist are not an error here.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw ContentError("cannot make the folder " + file.parent_path().string() + ": " + error.message());
  // Written beside the file and renamed over it, so a reader never sees half a file.
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    // The inner block ends the stream's life, so the file is closed before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) throw ContentError("cannot write " + temporary.string());
  }
  // The temporary file is in the same folder as its target, so the rename stays within one file
  // system and replaces an existing file.
  std::filesystem::rename(temporary, file, error);
  if (error) throw ContentError("cannot write " + file.string() + ": " + error.message());
  return true;
}

}  // namespace content
