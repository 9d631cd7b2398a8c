/*
 * Creates folders and files that only their owner can access, and narrows those found with wider
 * modes. File and Append both go through one open step that checks the mode before handing back a
 * descriptor, so no text is written to a file that is still wide. The caller of that step must
 * close the descriptor. Failures come back as errors naming the path.
 */
#include "platform/base/owner_only_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr mode_t kGroupOrOthers = 077;

// Reads errno, so call it right after the failing call, before anything else can change it.
Error Failed(const std::string& what, const std::filesystem::path& path) {
  return Fail(what + " " + path.string() + ": " + std::strerror(errno));
}

// Opens the file for writing, created owner-only; a file found wider is narrowed through the descriptor.
Result<int> OpenOwnerOnly(const std::filesystem::path& file, int extraFlags) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so a link's
  // target is never narrowed or written.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | extraFlags, kOwnerOnlyFile);
  if (fd < 0) return Failed("cannot open", file);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || ((st.st_mode & kGroupOrOthers) != 0 && ::fchmod(fd, kOwnerOnlyFile) != 0)) {
    // Built before close, which may overwrite errno.
    Error error = Failed("cannot make owner-only", file);
    ::close(fd);
    return error;
  }
  return fd;
}

}  // namespace

Result<void> OwnerOnlyFiles::Folder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail("cannot make folder " + folder.string() + ": " + ec.message());
  const fs::perms perms = fs::status(folder, ec).permissions();
  if (ec) return Fail("cannot read folder " + folder.string() + ": " + ec.message());
  // A 0755 folder has 055 left under this mask and is set to 0700. Parents made on the way are not
  // checked.
  if ((perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return Fail("cannot make folder " + folder.string() + " owner-only: " + ec.message());
  }
  return Done{};
}

Result<void> OwnerOnlyFiles::File(const std::filesystem::path& file) {
  Result<int> fd = OpenOwnerOnly(file, 0);
  if (!fd) return Fail(fd.error());
  ::close(*fd);
  return Done{};
}

Result<void> OwnerOnlyFiles::Append(const std::filesystem::path& file, std::string_view text) {
  Result<int> fd = OpenOwnerOnly(file, O_APPEND);
  if (!fd) return Fail(fd.error());
  while (!text.empty()) {
    const ssize_t written = ::write(*fd, text.data(), text.size());
    // A signal arrived before anything was written: try the same text again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      Error error = Failed("cannot write", file);
      ::close(*fd);
      return error;
    }
    // write may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<size_t>(written));
  }
  ::close(*fd);
  return Done{};
}

}  // namespace platform
