#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace content {

// Writes built files below one folder. A file whose bytes are already there is left untouched, so a rebuild
// of unchanged content does not make the build recompile or re-copy what depends on it.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // `relative` uses '/' and is a plain path below the folder. Throws ContentError when a file cannot be
  // written. Returns whether the file changed.
  bool Write(const std::string& relative, const std::string& bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace content
