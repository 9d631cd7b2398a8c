#include "platform/device/object_storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBucket = "lumendeck-media";
const StorageCredentials kCredentials{"ap-northeast-2:00000000-0000-0000-0000-000000000000", "ap-northeast-2"};

// Every storage here answers at once, so a task's result can be read straight away.
template <class T>
T Now(const Task<T>& task) {
  EXPECT_TRUE(task.IsCompleted());
  return task.IsCompleted() ? task.Result() : T{};
}

TEST(ObjectKeyTest, KeysThatCouldLeaveTheirBucketAreRefused) {
  const std::string refused[] = {
      "",     "/etc/passwd", "..", "../outside",           "a/../../outside",     "a/..", "./a", "a/./b", "a\\..\\b",
      "a\\b", "a//b",        "a/", std::string("a\0b", 3), std::string(1025, 'k')};
  for (const auto& key : refused) EXPECT_TRUE(CheckObjectKey(key).has_value()) << key;
  const std::string accepted[] = {"a",        "chapter/12/cover.png", "x..y",
                                  "..hidden", "한글/사진.jpg",        std::string(1024, 'k')};
  for (const auto& key : accepted) EXPECT_FALSE(CheckObjectKey(key).has_value()) << key;
}

TEST(ObjectKeyTest, BucketNames) {
  for (const char* name : {"", "ab", ".staging", "-media", "media-", "Media", "my_bucket", "a/b", "..", "a\\b"})
    EXPECT_TRUE(CheckBucketName(name).has_value()) << name;
  for (const char* name : {"abc", "lumendeck-media", "media.2024", "0ab"})
    EXPECT_FALSE(CheckBucketName(name).has_value()) << name;
  EXPECT_TRUE(CheckBucketName(std::string(64, 'a')).has_value());
}

class LocalObjectStorageTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    do {
      base_ = fs::temp_directory_path() /
              ("lumendeck_storage_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(base_));
    root_ = base_ / "storage";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  fs::path base_;  // the storage's folder and what lies beside it
  fs::path root_;
};

TEST_F(LocalObjectStorageTest, PutObjectsReadBackAndListByPrefix) {
  LocalObjectStorage storage(root_, kCredentials, "ap-northeast-2");
  const std::string binary("\x89PNG\0\r\n", 7);
  for (const char* key : {"chapter/2/b.png", "chapter/10/a.png", "cover.png"})
    ASSERT_TRUE(Now(storage.PutObject(kBucket, key, binary)).ok()) << key;
  ASSERT_TRUE(Now(storage.PutObject(kBucket, "cover.png", "second")).ok());  // replaces

  const ObjectAnswer got = Now(storage.GetObject(kBucket, "chapter/2/b.png"));
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(got.body, binary);
  EXPECT_EQ(Now(storage.GetObject(kBucket, "cover.png")).body, "second");

  const ObjectAnswer missing = Now(storage.GetObject(kBucket, "chapter/3.png"));
  EXPECT_EQ(missing.status, StorageAnswer::Status::Failed);
  EXPECT_FALSE(missing.body.has_value());
  // A folder of keys is not an object.
  EXPECT_FALSE(Now(storage.GetObject(kBucket, "chapter")).ok());

  EXPECT_EQ(Now(storage.ListObjects(kBucket, "chapter/")).names,
            (std::vector<std::string>{"chapter/10/a.png", "chapter/2/b.png"}));
  EXPECT_EQ(Now(storage.ListObjects(kBucket, "")).names.size(), 3u);
  EXPECT_TRUE(Now(storage.ListObjects("other-bucket", "")).names.empty());
  // Puts are staged beside the buckets; the staging folder is no bucket.
  EXPECT_EQ(Now(storage.ListBuckets()).names, std::vector<std::string>{kBucket});
}

TEST_F(LocalObjectStorageTest, BadKeysAreRefusedAndNothingLandsOutsideTheBucket) {
  LocalObjectStorage storage(root_, kCredentials, "ap-northeast-2");
  ASSERT_TRUE(Now(storage.PutObject(kBucket, "inside.txt", "x")).ok());
  std::ofstream(base_ / "secret.txt") << "not for the app";

  for (const char* key : {"../../secret.txt", "../escape.txt", "/tmp/escape.txt", "a\\..\\..\\escape.txt", ""}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Now(storage.PutObject(kBucket, key, "x")).status, StorageAnswer::Status::Refused);
    const ObjectAnswer read = Now(storage.GetObject(kBucket, key));
    EXPECT_EQ(read.status, StorageAnswer::Status::Refused);
    EXPECT_FALSE(read.body.has_value());
  }
  for (const char* bucket : {"..", "../storage", "", "a/b"}) {
    SCOPED_TRACE(bucket);
    EXPECT_EQ(Now(storage.PutObject(bucket, "x.txt", "x")).status, StorageAnswer::Status::Refused);
    EXPECT_EQ(Now(storage.GetObject(bucket, "secret.txt")).status, StorageAnswer::Status::Refused);
    EXPECT_EQ(Now(storage.ListObjects(bucket, "")).status, StorageAnswer::Status::Refused);
  }
  EXPECT_FALSE(fs::exists(base_ / "escape.txt"));
  EXPECT_FALSE(fs::exists("/tmp/escape.txt"));

  // A link inside the bucket that leads out of it is neither followed for reading nor for writing.
  fs::create_directory_symlink(base_, root_ / kBucket / "link");
  EXPECT_EQ(Now(storage.GetObject(kBucket, "link/secret.txt")).status, StorageAnswer::Status::Refused);
  EXPECT_EQ(Now(storage.PutObject(kBucket, "link/planted.txt", "x")).status, StorageAnswer::Status::Refused);
  EXPECT_FALSE(fs::exists(base_ / "planted.txt"));
  EXPECT_EQ(Now(storage.ListObjects(kBucket, "")).names, std::vector<std::string>{"inside.txt"});
}

TEST_F(LocalObjectStorageTest, WithoutAFolderOrAnIdentityPoolEveryRequestFails) {
  LocalObjectStorage noFolder({}, kCredentials, "ap-northeast-2");
  LocalObjectStorage noPool(root_, {"", "ap-northeast-2"}, "ap-northeast-2");
  for (LocalObjectStorage* storage : {&noFolder, &noPool}) {
    EXPECT_EQ(Now(storage->PutObject(kBucket, "a.txt", "x")).status, StorageAnswer::Status::Failed);
    EXPECT_FALSE(Now(storage->GetObject(kBucket, "a.txt")).ok());
    EXPECT_FALSE(Now(storage->ListObjects(kBucket, "")).ok());
    EXPECT_FALSE(Now(storage->ListBuckets()).ok());
  }
  EXPECT_FALSE(fs::exists(root_));
}

TEST(ScriptedObjectStorageTest, HeldAnswersComeInOrderAndFailWhenTheStoreCloses) {
  auto storage = std::make_unique<ScriptedObjectStorage>();
  storage->holdAnswers = true;
  storage->failPuts = 1;
  Task<StorageAnswer> first = storage->PutObject(kBucket, "a", "1");
  Task<StorageAnswer> second = storage->PutObject(kBucket, "a", "2");
  Task<ObjectAnswer> read = storage->GetObject(kBucket, "a");
  Task<ObjectAnswer> never = storage->GetObject(kBucket, "a");
  EXPECT_EQ(storage->heldCount(), 4u);
  EXPECT_FALSE(first.IsCompleted());

  ASSERT_TRUE(storage->AnswerNext());
  EXPECT_EQ(first.Result().status, StorageAnswer::Status::Failed);
  EXPECT_FALSE(second.IsCompleted());
  ASSERT_TRUE(storage->AnswerNext());
  EXPECT_TRUE(second.Result().ok());
  ASSERT_TRUE(storage->AnswerNext());
  EXPECT_EQ(read.Result().body, "2");
  EXPECT_EQ(storage->requests().size(), 4u);

  storage.reset();
  ASSERT_TRUE(never.IsCompleted());
  EXPECT_FALSE(never.Result().ok());
}

}  // namespace
}  // namespace platform
