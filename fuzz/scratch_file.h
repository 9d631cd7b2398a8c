#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A file of this process's own for readers that take a path, in memory where the machine has such a folder. It
// goes, with the journal a database may leave beside it, when the run ends.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    path_ = folder / ("lumendeck-fuzz-" + std::to_string(getpid()) + "-" + name);
  }
  ~ScratchFile() { Remove(); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void Remove() const {
    std::error_code error;
    for (const char* suffix : {"", "-journal", ".corrupt", ".corrupt-journal"})
      std::filesystem::remove(path_.native() + suffix, error);
  }

 private:
  std::filesystem::path path_;
};
