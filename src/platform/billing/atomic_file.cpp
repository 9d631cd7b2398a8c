/*
 * Writes the bytes to a uniquely named temporary file, syncs it and renames it over the target,
 * removing the temporary file on failure.
 */
#include "platform/billing/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/owner_only_files.h"

namespace platform {

Result<void> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (Result<void> folder = OwnerOnlyFiles::Folder(path.parent_path()); !folder) return folder;
  // The same folder keeps the rename within one file system; mkostemp replaces the six X's in
  // place.
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(std::string("cannot write ") + path.filename().string() + ": " + std::strerror(errno));
  bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  size_t put = 0;
  // A write may take only part of the bytes, so the loop goes on from put; an interrupted call is
  // tried again.
  while (ok && put < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      put += static_cast<size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  // Saved now because close may change errno.
  const std::string why = ok ? std::string() : std::strerror(errno);
  ::close(fd);
  std::error_code ec;
  if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = ok ? std::strerror(errno) : why;
    std::filesystem::remove(temporary, ec);
    return Fail("cannot put " + path.filename().string() + " in place: " + reason);
  }
  return {};
}

}  // namespace platform
