/*
 * Writes the same path three times and uses the return value, the content and the modification
 * time to tell a real write from a skipped one.
 */
#include "content_builder/output_folder.h"

#include <gtest/gtest.h>

#include "content_builder/scratch_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;

TEST(OutputFolderTest, RewritesOnlyFilesWhoseBytesChanged) {
  ScratchFolder scratch;
  const OutputFolder out(scratch.path());
  EXPECT_TRUE(out.Write("storage/images/profile/a.png", "first"));
  EXPECT_EQ(scratch.Read("storage/images/profile/a.png"), "first");

  const fs::path file = scratch.path() / "storage/images/profile/a.png";
  // An hour back is far enough that a rewrite would show, whatever the resolution of the file
  // system's clock.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(file, old);
  EXPECT_FALSE(out.Write("storage/images/profile/a.png", "first"));
  EXPECT_EQ(fs::last_write_time(file), old);

  // The new text is as long as the old one, so comparing sizes alone would miss the change.
  EXPECT_TRUE(out.Write("storage/images/profile/a.png", "other"));
  EXPECT_EQ(scratch.Read("storage/images/profile/a.png"), "other");
  EXPECT_FALSE(fs::exists(scratch.path() / "storage/images/profile/a.png.part"));
}

}  // namespace
}  // namespace content
