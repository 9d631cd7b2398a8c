/*
 * Runs the bundle cache against real files in a temporary folder made anew for each test. A test
 * stores bytes under a name and hash, reads them back, and often looks at the folder too, because
 * a leftover old version or temporary file would not show through Get. Damage and interrupted
 * writes are staged by overwriting or renaming the stored file directly. Before Flush, the
 * background tests assert only what holds whether or not the worker has finished. A second cache
 * over the same folder has nothing pending in memory, so what it returns must have come from disk.
 */
#include "platform/assets/bundle_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>

namespace platform {
namespace {

namespace fs = std::filesystem;

class BundleCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // create_directory returns false when the folder already exists, so the loop draws another
    // number until this test has a fresh folder of its own.
    do {
      root = fs::temp_directory_path() /
             ("lumendeck_bundles_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(root));
  }
  void TearDown() override {
    // With an error code passed in, a failed clean-up does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Every file below the root, relative to it.
  std::set<std::string> FilesUnderRoot() const {
    // The sorted set makes comparisons independent of the order in which the directory is walked.
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
    return files;
  }

  fs::path root;
};

TEST_F(BundleCacheTest, ServesWhatWasPutUnderTheSameNameAndHashOnly) {
  BundleCache cache(root / "bundles");
  // The explicit length (6 + 1 + 5 = 12) keeps the zero byte and what follows it; built from the
  // literal alone, the string would end after "bundle".
  const std::string bytes("bundle\0bytes", 12);
  const Hash128 hash = Hash128::Of(bytes);
  EXPECT_FALSE(cache.Get("texts", hash).has_value());
  ASSERT_TRUE(cache.Put("texts", hash, bytes));

  EXPECT_EQ(cache.Get("texts", hash), bytes);
  EXPECT_EQ(BundleCache(root / "bundles").Get("texts", hash), bytes) << "survives a restart";
  // Each miss changes one part of the key: first the hash, then the name, including names one
  // letter shorter and one letter longer than the stored one.
  EXPECT_FALSE(cache.Get("texts", Hash128::Of("other")).has_value());
  EXPECT_FALSE(cache.Get("images", hash).has_value());
  EXPECT_FALSE(cache.Get("text", hash).has_value());
  EXPECT_FALSE(cache.Get("texts2", hash).has_value());
}

TEST_F(BundleCacheTest, GetAnyServesTheKeptVersionOfThatNameOnlyWhileItsBytesMatch) {
  BundleCache cache(root);
  EXPECT_FALSE(cache.GetAny("v1.4.2").has_value()) << "nothing kept yet";
  ASSERT_TRUE(cache.Put("v1.4.2", Hash128::Of("old"), "old"));
  ASSERT_TRUE(cache.Put("v1.4.2", Hash128::Of("new"), "new"));
  // In hex, "v1.4" gives the prefix 76312e34- and "v1.4.2" gives 76312e342e32-. The closing dash
  // keeps the shorter name from matching the longer one's file, so this Put must leave "new" in
  // place.
  ASSERT_TRUE(cache.Put("v1.4", Hash128::Of("shorter name"), "shorter name"));

  std::optional<BundleCache::Cached> kept = cache.GetAny("v1.4.2");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->hash, Hash128::Of("new"));
  EXPECT_EQ(kept->bytes, "new");

  // A damaged copy is no version at all: a conditional request for it would be answered with nothing usable.
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.path().filename().string().find(Hash128::Of("new").ToString()) != std::string::npos)
      std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "nwe";
  // Get rehashes the three bytes, finds the mismatch and removes the file, which leaves GetAny no
  // other candidate for this name.
  EXPECT_FALSE(cache.GetAny("v1.4.2").has_value());
  EXPECT_EQ(cache.GetAny("v1.4")->bytes, "shorter name");
}

TEST_F(BundleCacheTest, PutReplacesOtherVersionsOfTheNameOnly) {
  BundleCache cache(root);
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("v1"), "v1"));
  ASSERT_TRUE(cache.Put("texts2", Hash128::Of("other"), "other"));
  ASSERT_TRUE(cache.Put("text", Hash128::Of("short"), "short"));
  // The sweep after the rename removes files that share the whole prefix of "texts", dash
  // included, so v1 goes while "texts2" and "text" stay: three files in the end.
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("v2"), "v2"));

  EXPECT_FALSE(cache.Get("texts", Hash128::Of("v1")).has_value());
  EXPECT_EQ(cache.Get("texts", Hash128::Of("v2")), "v2");
  EXPECT_EQ(cache.Get("texts2", Hash128::Of("other")), "other");
  EXPECT_EQ(cache.Get("text", Hash128::Of("short")), "short");
  EXPECT_EQ(FilesUnderRoot().size(), 3u) << "no old version or temporary file is left";
}

TEST_F(BundleCacheTest, PutRefusesBytesThatDoNotMatchTheHashAndKeepsTheOldVersion) {
  BundleCache cache(root);
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("v1"), "v1"));
  // Put compares the hash before it touches the folder, so a refusal neither drops v1 nor leaves a
  // temporary file.
  EXPECT_FALSE(cache.Put("texts", Hash128::Of("v2"), "not v2"));
  EXPECT_EQ(cache.Get("texts", Hash128::Of("v1")), "v1");
  EXPECT_FALSE(cache.Get("texts", Hash128::Of("v2")).has_value());
  EXPECT_EQ(FilesUnderRoot().size(), 1u);
}

TEST_F(BundleCacheTest, CorruptedFileIsAMissAndIsRemoved) {
  BundleCache cache(root);
  const Hash128 hash = Hash128::Of("good bytes");
  ASSERT_TRUE(cache.Put("texts", hash, "good bytes"));
  ASSERT_EQ(FilesUnderRoot().size(), 1u);
  // Just one file is stored, so the first entry is the bundle.
  const fs::path file = root / *FilesUnderRoot().begin();
  // One byte changed at the same length, a cut tail and an empty file: the hash has to catch what
  // a length check would miss. Get deletes the file in each round, so Put must bring it back
  // before the next.
  for (const char* damage : {"good byteS", "good", ""}) {
    SCOPED_TRACE(damage);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damage;
    EXPECT_FALSE(cache.Get("texts", hash).has_value());
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(cache.Put("texts", hash, "good bytes"));
    EXPECT_EQ(cache.Get("texts", hash), "good bytes");
  }
}

TEST_F(BundleCacheTest, NamesFromDownloadsStayInsideTheFolder) {
  const fs::path folder = root / "cache";
  BundleCache cache(folder);
  // The longest name takes 200 hex digits, a dash, 32 hash digits and ".bundle", 240 characters in
  // all, or 245 with ".part". That still fits the 255-byte file name limit common on file systems;
  // a much longer name would not.
  const std::string names[] = {"../x",
                               "../../etc/passwd",
                               "/tmp/x",
                               "a/b",
                               "..",
                               ".",
                               "",
                               "a\\b",
                               "C:x",
                               std::string("nul\0byte", 8),
                               "\xff\xfe",
                               "번들",
                               std::string(100, 'n')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Hash128 hash = Hash128::Of(name);
    ASSERT_TRUE(cache.Put(name, hash, name));
    EXPECT_EQ(cache.Get(name, hash), name);
  }
  std::set<std::string> files = FilesUnderRoot();
  // One file per name shows that no two names share a file and that no Put swept away another
  // name's bundle. The empty name is the delicate one: its prefix is a bare dash, which no other
  // file name starts with, as they begin with a hex digit.
  EXPECT_EQ(files.size(), std::size(names));
  for (const std::string& file : files) {
    EXPECT_EQ(fs::path(file).parent_path(), "cache") << file;
    // The argument is a set of allowed characters, not a text to match: the folder name, hex
    // digits, the dash and the suffix.
    EXPECT_EQ(file.find_first_not_of("cache/0123456789abcdef-.bundle"), std::string::npos) << file;
  }
  // Names differing only in bytes a file system might fold stay apart.
  ASSERT_TRUE(cache.Put("Texts", Hash128::Of("upper"), "upper"));
  // "T" is written as 54 and "t" as 74, so the two files differ even where case is ignored, and
  // this Put must not replace the first.
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("lower"), "lower"));
  EXPECT_EQ(cache.Get("Texts", Hash128::Of("upper")), "upper");
}

TEST_F(BundleCacheTest, ReadyCreatesTheFolderAndFailsWhereItCannot) {
  EXPECT_TRUE(BundleCache(root / "a" / "b").ready());
  EXPECT_TRUE(fs::is_directory(root / "a" / "b"));

  std::ofstream(root / "file") << "x";
  // A regular file cannot become a folder, so ready() is false and Put, which asks it first,
  // refuses. Get simply finds no file below that path.
  BundleCache onAFile(root / "file");
  EXPECT_FALSE(onAFile.ready());
  EXPECT_FALSE(onAFile.Put("texts", Hash128::Of("x"), "x"));
  EXPECT_FALSE(onAFile.Get("texts", Hash128::Of("x")).has_value());
}

TEST_F(BundleCacheTest, BackgroundPutIsServedAtOnceAndIsOnDiskOnceWritten) {
  const std::string bytes(300000, 'b');
  const Hash128 hash = Hash128::Of(bytes);
  BundleCache cache(root);
  cache.PutInBackground("texts", hash, bytes);
  // Whether the write has ended or not, a read right after finds the whole bundle.
  EXPECT_EQ(cache.Get("texts", hash), bytes);
  EXPECT_EQ(cache.GetAny("texts")->hash, hash);
  // The pending copy answers for its own hash alone; a different hash falls through to the disk
  // and misses there.
  EXPECT_FALSE(cache.Get("texts", Hash128::Of("other")).has_value());
  cache.Flush();
  EXPECT_EQ(BundleCache(root).Get("texts", hash), bytes) << "on disk for the next start";
  EXPECT_EQ(FilesUnderRoot().size(), 1u) << "no temporary file is left";
}

TEST_F(BundleCacheTest, BackgroundPutsOfOneNameEndWithTheNewestVersion) {
  {
    BundleCache cache(root);
    // Each call replaces the pending entry of "texts", so v3 is served at once even while v1 is
    // being written. The serial check keeps the end of the v1 write from erasing the entry of v3.
    for (const char* version : {"v1", "v2", "v3"}) cache.PutInBackground("texts", Hash128::Of(version), version);
    EXPECT_EQ(cache.GetAny("texts")->bytes, "v3");
    cache.PutInBackground("images", Hash128::Of("i"), "i");
  }  // going away finishes the writes
  BundleCache again(root);
  EXPECT_EQ(again.Get("texts", Hash128::Of("v3")), "v3");
  EXPECT_FALSE(again.Get("texts", Hash128::Of("v1")).has_value());
  EXPECT_EQ(again.Get("images", Hash128::Of("i")), "i");
  EXPECT_EQ(FilesUnderRoot().size(), 2u);
}

TEST_F(BundleCacheTest, BackgroundPutOfBytesThatDoNotMatchTheHashIsNeitherServedNorStored) {
  BundleCache cache(root);
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("v1"), "v1"));
  cache.PutInBackground("texts", Hash128::Of("v2"), "not v2");
  // A miss at either moment: while the entry is pending its bytes fail the hash check, and
  // afterwards the worker's Put has refused them.
  EXPECT_FALSE(cache.Get("texts", Hash128::Of("v2")).has_value());
  cache.Flush();
  EXPECT_EQ(cache.Get("texts", Hash128::Of("v1")), "v1");
  EXPECT_EQ(FilesUnderRoot().size(), 1u);
}

TEST_F(BundleCacheTest, AWriteCutShortLeavesNothingThatReadsAsValid) {
  // A kill during a write leaves at most the temporary file, which is never read and goes with the next write.
  const std::string bytes = "whole bundle";
  const Hash128 hash = Hash128::Of(bytes);
  BundleCache cache(root);
  ASSERT_TRUE(cache.Put("texts", hash, bytes));
  const fs::path file = root / *FilesUnderRoot().begin();
  // Stages the interrupted write: the finished file takes the temporary name, then loses its tail.
  fs::rename(file, file.string() + ".part");
  std::ofstream(file.string() + ".part", std::ios::binary | std::ios::trunc) << "whole";
  // Get looks for the exact ".bundle" name, and GetAny skips the leftover because its name ends in
  // ".part", although the prefix matches.
  EXPECT_FALSE(cache.Get("texts", hash).has_value());
  EXPECT_FALSE(cache.GetAny("texts").has_value());
  // The same name and hash lead to the same temporary name, so this write truncates the leftover
  // and renames it into place, leaving one file.
  cache.PutInBackground("texts", hash, bytes);
  cache.Flush();
  EXPECT_EQ(BundleCache(root).Get("texts", hash), bytes);
  EXPECT_EQ(FilesUnderRoot().size(), 1u);
}

TEST_F(BundleCacheTest, ClearAllRemovesOnlyCachedBundles) {
  BundleCache cache(root);
  ASSERT_TRUE(cache.Put("texts", Hash128::Of("a"), "a"));
  ASSERT_TRUE(cache.Put("images", Hash128::Of("b"), "b"));
  std::ofstream(root / "prefs.db") << "keep";
  cache.PutInBackground("pages", Hash128::Of("c"), "c");
  // ClearAll has to wait for the worker before it sweeps; otherwise the write of "pages" could put
  // its file back after the sweep.
  cache.ClearAll();
  EXPECT_FALSE(cache.Get("texts", Hash128::Of("a")).has_value());
  EXPECT_FALSE(cache.Get("pages", Hash128::Of("c")).has_value()) << "a write under way is cleared too";
  EXPECT_EQ(FilesUnderRoot(), std::set<std::string>{"prefs.db"});
  EXPECT_TRUE(cache.ready());
}

}  // namespace
}  // namespace platform
