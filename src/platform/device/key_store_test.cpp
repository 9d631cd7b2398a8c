#include "platform/device/key_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "PelkoAuthorization";

class FileKeyStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    do {
      folder_ =
          fs::temp_directory_path() / ("lumendeck_keys_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(folder_));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  fs::path KeyFile() const { return folder_ / (std::string(kName) + ".key"); }
  static std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder_;
};

TEST_F(FileKeyStoreTest, MadeKeyIsItsUsersAloneAndComesBackOnALaterRun) {
  std::string key;
  {
    FileKeyStore store(folder_);
    EXPECT_FALSE(store.Find(kName).has_value());
    EXPECT_FALSE(fs::exists(KeyFile())) << "looking a key up makes none";
    std::optional<std::string> made = store.FindOrCreate(kName);
    ASSERT_TRUE(made.has_value());
    key = *made;
  }
  EXPECT_EQ(key.size(), KeyStore::kKeyBytes);
  struct stat st {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  FileKeyStore later(folder_);
  EXPECT_EQ(later.Find(kName), key);
  EXPECT_EQ(later.FindOrCreate(kName), key) << "an existing key is kept";
  EXPECT_NE(later.FindOrCreate("Other"), key) << "each name has a key of its own";
  // Nothing but the key file and the journal is left behind.
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_TRUE(entry.path().extension() == ".key" || entry.path().filename() == FileKeyStore::kJournalName)
        << entry.path();
}

TEST_F(FileKeyStoreTest, DamagedKeyIsUnreadableAndReplacedWhenAKeyIsNeeded) {
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"empty", ""},
      {"short", std::string(KeyStore::kKeyBytes - 1, 'k')},
      {"long", std::string(KeyStore::kKeyBytes + 1, 'k')},
  };
  for (const Case& c : cases) {
    std::ofstream(KeyFile(), std::ios::binary | std::ios::trunc) << c.contents;
    FileKeyStore store(folder_);
    std::string error;
    EXPECT_FALSE(store.Find(kName, &error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    std::optional<std::string> fresh = store.FindOrCreate(kName);
    ASSERT_TRUE(fresh.has_value()) << c.what;
    EXPECT_EQ(fresh->size(), KeyStore::kKeyBytes) << c.what;
    EXPECT_EQ(store.Find(kName), fresh) << c.what;
  }
}

TEST_F(FileKeyStoreTest, KeyThatCannotBeReadOrStoredGivesNothing) {
  fs::create_directory(KeyFile());
  FileKeyStore store(folder_);
  std::string error;
  EXPECT_FALSE(store.Find(kName, &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(store.FindOrCreate(kName, &error).has_value());
  EXPECT_TRUE(fs::is_directory(KeyFile())) << "what stands in the key's place is left alone";
}

TEST_F(FileKeyStoreTest, NamesThatAreNoPlainFileNameAndAMissingFolderAreRefused) {
  FileKeyStore store(folder_);
  for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                  std::string("..\\up"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(store.PathOf(name).has_value()) << name;
    EXPECT_FALSE(store.FindOrCreate(name).has_value()) << name;
  }
  FileKeyStore nowhere{fs::path()};
  EXPECT_FALSE(nowhere.FindOrCreate(kName).has_value());
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder_))
    if (entry.path().filename() != FileKeyStore::kJournalName) ++files;
  EXPECT_EQ(files, 0u);
}

TEST_F(FileKeyStoreTest, JournalNamesEachCallAndNeverHoldsTheKey) {
  FileKeyStore store(folder_);
  store.Find(kName);
  std::optional<std::string> key = store.FindOrCreate(kName);
  store.Find(kName);
  ASSERT_TRUE(key.has_value());
  const std::string journal = Slurp(folder_ / FileKeyStore::kJournalName);
  EXPECT_EQ(journal,
            "{\"event\":\"missing\",\"name\":\"PelkoAuthorization\"}\n"
            "{\"event\":\"create\",\"name\":\"PelkoAuthorization\"}\n"
            "{\"event\":\"read\",\"name\":\"PelkoAuthorization\"}\n");
  EXPECT_EQ(journal.find(*key), std::string::npos);
}

}  // namespace
}  // namespace platform
