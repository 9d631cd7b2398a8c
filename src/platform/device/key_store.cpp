/*
 * Keeps random keys in files of their own inside one folder and notes each lookup in a journal.
 * Find only looks, while FindOrCreate makes and stores a key when none can be read. Both turn the
 * name into a path through PathOf first, then rely on Read, which accepts a regular file of
 * exactly kKeyBytes bytes. Write puts a new key in place by renaming a finished temporary file.
 * Without a folder, lookups are refused.
 */
#include "platform/device/key_store.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kKeySuffix = ".key";
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Has to be called straight after the failing call, before another one changes errno.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Closes the descriptor on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// journal_ is built from folder_, so folder_ has to be declared before it; the parameter is
// already moved from.
FileKeyStore::FileKeyStore(std::filesystem::path folder)
    : folder_(std::move(folder)), journal_(folder_.empty() ? EventJournal() : EventJournal(folder_ / kJournalName)) {}

std::optional<std::filesystem::path> FileKeyStore::PathOf(const std::string& name) const {
  if (folder_.empty() || name.empty() || name == "." || name == "..") return std::nullopt;
  if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return std::nullopt;
  return folder_ / (name + kKeySuffix);
}

std::optional<std::string> FileKeyStore::Find(const std::string& name, std::string* error) {
  std::optional<std::filesystem::path> file = PathOf(name);
  if (!file) {
    SetError(error, "no usable key name or no data folder");
    Journal("refused", name);
    return std::nullopt;
  }
  std::string key;
  switch (Read(*file, key, error)) {
    case Outcome::Found:
      Journal("read", name);
      return key;
    case Outcome::Missing:
      Journal("missing", name);
      return std::nullopt;
    case Outcome::Unreadable:
      Journal("unreadable", name);
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> FileKeyStore::FindOrCreate(const std::string& name, std::string* error) {
  std::optional<std::filesystem::path> file = PathOf(name);
  if (!file) {
    SetError(error, "no usable key name or no data folder");
    Journal("refused", name);
    return std::nullopt;
  }
  std::string key;
  std::string why;
  // The reason goes to why and not to error, because a missing key is no failure here.
  const Outcome outcome = Read(*file, key, &why);
  if (outcome == Outcome::Found) {
    Journal("read", name);
    return key;
  }
  // A damaged key protects nothing any more: a new one takes its place.
  if (outcome == Outcome::Unreadable) Journal("unreadable", name);
  key.assign(kKeyBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1) {
    SetError(error, "no random bytes for a key");
    Journal("create_failed", name);
    return std::nullopt;
  }
  // The key is handed out only after Write succeeded, so no caller uses one that was not stored.
  if (!Write(*file, key, error)) {
    Journal("create_failed", name);
    return std::nullopt;
  }
  Journal("create", name);
  return key;
}

FileKeyStore::Outcome FileKeyStore::Read(const std::filesystem::path& file, std::string& key,
                                         std::string* error) const {
  // O_NOFOLLOW makes a link in the key's place fail to open, which counts as unreadable and not as
  // missing.
  Fd in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
  if (in.fd < 0) {
    if (errno == ENOENT) {
      SetError(error, "no key is stored");
      return Outcome::Missing;
    }
    SetError(error, Errno("the key cannot be opened"));
    return Outcome::Unreadable;
  }
  struct stat st {};
  // A folder can be opened for reading too, so the type is checked, and on the open descriptor,
  // which is the very file read below.
  if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    SetError(error, "the key is no regular file");
    return Outcome::Unreadable;
  }
  // One byte more than a key, so that a longer file shows as damaged.
  std::string bytes(kKeyBytes + 1, '\0');
  size_t got = 0;
  // read may return less than asked, so it repeats until the end of the file or the extra byte; a
  // file of kKeyBytes + 5 bytes stops at kKeyBytes + 1 and fails the length check.
  while (got < bytes.size()) {
    ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetError(error, Errno("the key cannot be read"));
      return Outcome::Unreadable;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got != kKeyBytes) {
    SetError(error, "the stored key has the wrong length");
    return Outcome::Unreadable;
  }
  bytes.resize(kKeyBytes);
  key = std::move(bytes);
  return Outcome::Found;
}

bool FileKeyStore::Write(const std::filesystem::path& file, const std::string& key, std::string* error) const {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    SetError(error, "the data folder cannot be made: " + ec.message());
    return false;
  }
  // Written beside the key and renamed over it, so a crash leaves the old key or the new one whole.
  std::string pattern = file.string() + ".XXXXXX";
  {
    // mkostemp replaces the X's in pattern with the name it chose, so pattern is the temporary
    // file from here on.
    Fd out{::mkostemp(pattern.data(), O_CLOEXEC)};
    if (out.fd < 0) {
      SetError(error, Errno("the key cannot be written"));
      return false;
    }
    // Made readable and writable by its user only; set again in case the process mask differs.
    bool ok = ::fchmod(out.fd, kOwnerOnly) == 0;
    size_t put = 0;
    while (ok && put < key.size()) {
      ssize_t n = ::write(out.fd, key.data() + put, key.size() - put);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        put += static_cast<size_t>(n);
    }
    // Data goes to disk before the rename, or a crash could leave the new name on an incomplete
    // file.
    if (ok) ok = ::fsync(out.fd) == 0;
    if (!ok) {
      SetError(error, Errno("the key cannot be written"));
      std::filesystem::remove(pattern, ec);
      return false;
    }
  }
  if (::rename(pattern.c_str(), file.c_str()) != 0) {
    SetError(error, Errno("the key cannot be put in place"));
    std::filesystem::remove(pattern, ec);
    return false;
  }
  return true;
}

// Entries carry the event and the key's name, not its bytes.
void FileKeyStore::Journal(const std::string& event, const std::string& name) const {
  journal_.Write(JournalEntry(event).Add("name", name));
}

}  // namespace platform
