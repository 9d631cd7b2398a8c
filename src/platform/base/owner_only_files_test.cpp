/*
 * Checks the modes and contents that the owner-only helpers leave behind, using real paths in the
 * temporary folder. One table-driven test runs each helper on a missing path and on one prepared
 * with a wider mode, and another makes creation impossible and looks at the error.
 */
#include "platform/base/owner_only_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Keeps the nine read, write and execute bits, so that a set-group-ID or sticky bit does not upset
// the comparison.
fs::perms PermsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// Each way in, on a missing path and on one found wider: the mode afterwards, and what the file holds.
TEST(OwnerOnlyFilesTest, CreatesOwnerOnlyAndNarrowsWhatIsFoundWider) {
  const fs::path root = fs::temp_directory_path() / ("lumendeck-owner-only-" + std::to_string(getpid()));
  // A folder left by an earlier process with the same id would turn the "missing" cases into
  // existing ones.
  fs::remove_all(root);
  fs::create_directories(root);
  struct Case {
    const char* name;
    std::optional<fs::perms> before;  // none: missing
    bool folder;
    std::function<Result<void>(const fs::path&)> make;
    fs::perms after;
    // Null for folders, where there is nothing to read; an empty string still demands that the
    // file be empty.
    const char* contents;
  };
  const auto append = [](const fs::path& p) { return OwnerOnlyFiles::Append(p, "line\n"); };
  const fs::perms wideFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
  // This is 0646: both group and others hold bits that must go, leaving 0600.
  const fs::perms wideFile = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read | fs::perms::others_write;
  const fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
  // The first case also has a missing parent. The "kept" text in the wide files shows that
  // narrowing does not truncate and that Append adds at the end.
  const Case cases[] = {
      {"missing-folder/inner", std::nullopt, true, OwnerOnlyFiles::Folder, fs::perms::owner_all, nullptr},
      {"wide-folder", wideFolder, true, OwnerOnlyFiles::Folder, fs::perms::owner_all, nullptr},
      {"missing-file", std::nullopt, false, OwnerOnlyFiles::File, file, ""},
      {"wide-file", wideFile, false, OwnerOnlyFiles::File, file, "kept\n"},
      {"missing-journal", std::nullopt, false, append, file, "line\n"},
      {"wide-journal", wideFile, false, append, file, "kept\nline\n"},
  };
  for (const Case& c : cases) {
    const fs::path path = root / c.name;
    if (c.before) {
      if (c.folder)
        fs::create_directories(path);
      else
        std::ofstream(path) << "kept\n";
      // Set explicitly, because the mode given at creation depends on the process's umask.
      fs::permissions(path, *c.before);
    }
    ASSERT_TRUE(c.make(path).ok()) << c.name;
    EXPECT_EQ(PermsOf(path), c.after) << c.name;
    if (c.contents) {
      EXPECT_EQ(Read(path), c.contents) << c.name;
    }
  }
  fs::remove_all(root);
}

TEST(OwnerOnlyFilesTest, PathThatCannotBeMadeIsAnErrorThatNamesIt) {
  const fs::path root = fs::temp_directory_path() / ("lumendeck-owner-only-bad-" + std::to_string(getpid()));
  fs::remove_all(root);
  // With a regular file as the parent, nothing can be created below it, whichever user runs the
  // test.
  std::ofstream(root) << "a file, not a folder";
  for (const auto& make : {OwnerOnlyFiles::Folder, OwnerOnlyFiles::File}) {
    const Result<void> made = make(root / "inside");
    ASSERT_FALSE(made.ok());
    // The full path must appear in the message, not just the system's reason.
    EXPECT_NE(made.error().find((root / "inside").string()), std::string::npos) << made.error();
  }
  EXPECT_FALSE(OwnerOnlyFiles::Append(root / "inside", "x").ok());
  fs::remove_all(root);
}

}  // namespace
}  // namespace platform
