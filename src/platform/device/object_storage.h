#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/task.h"

namespace platform {

// Anonymous credentials of an identity pool: the pool's id ("region:uuid") and the pool's region.
struct StorageCredentials {
  std::string identityPoolId;
  std::string region;
};

// The answer to one storage request.
struct StorageAnswer {
  enum class Status {
    Ok,
    // The storage could not do it (no credentials, no such object, a write that did not go through).
    Failed,
    // The request itself is bad: a key or bucket name that cannot name a stored object. Repeating it cannot help.
    Refused,
  };
  Status status = Status::Failed;
  std::string error;
  bool ok() const { return status == Status::Ok; }
};

struct ObjectAnswer : StorageAnswer {
  // The object's bytes; nothing when there was no object to read.
  std::optional<std::string> body;
};

struct ListAnswer : StorageAnswer {
  // Object keys or bucket names, in byte order.
  std::vector<std::string> names;
};

// Why a text cannot be an object key, or nothing when it can. A key is a "/"-separated path inside its bucket:
// not empty, at most 1024 bytes, not absolute, without backslashes or NUL, and without empty, "." or ".."
// segments, so that no key can name anything outside its bucket.
std::optional<std::string> CheckObjectKey(std::string_view key);
// Why a text cannot be a bucket name, or nothing when it can: 3 to 63 lower-case letters, digits, "." and "-",
// beginning and ending with a letter or a digit.
std::optional<std::string> CheckBucketName(std::string_view bucket);

// An object store: buckets of objects named by keys. Every request is answered, on the main thread.
class ObjectStorage {
 public:
  virtual ~ObjectStorage() = default;

  // Stores the bytes as a private object (only this app reads it back).
  virtual Task<StorageAnswer> PutObject(const std::string& bucket, const std::string& key, std::string bytes) = 0;
  virtual Task<ObjectAnswer> GetObject(const std::string& bucket, const std::string& key) = 0;
  // The keys of the bucket's objects that begin with prefix.
  virtual Task<ListAnswer> ListObjects(const std::string& bucket, const std::string& prefix) = 0;
  virtual Task<ListAnswer> ListBuckets() = 0;
};

// The store on this machine: buckets are folders of a root folder and objects are files below them, a key's
// segments being its folders. Bad keys and bucket names are refused, and a file reached through a link that
// leads out of its bucket's folder is not read or written. Without a root folder or an identity pool every
// request fails.
class LocalObjectStorage : public ObjectStorage {
 public:
  LocalObjectStorage(std::filesystem::path root, StorageCredentials credentials, std::string region);

  Task<StorageAnswer> PutObject(const std::string& bucket, const std::string& key, std::string bytes) override;
  Task<ObjectAnswer> GetObject(const std::string& bucket, const std::string& key) override;
  Task<ListAnswer> ListObjects(const std::string& bucket, const std::string& prefix) override;
  Task<ListAnswer> ListBuckets() override;

  const std::filesystem::path& root() const { return root_; }
  const std::string& region() const { return region_; }

 private:
  // Why no request can be served now, or nothing.
  std::optional<std::string> Unavailable() const;
  StorageAnswer Put(const std::string& bucket, const std::string& key, const std::string& bytes);
  ObjectAnswer Get(const std::string& bucket, const std::string& key) const;
  ListAnswer List(const std::string& bucket, const std::string& prefix) const;
  ListAnswer Buckets() const;

  std::filesystem::path root_;
  StorageCredentials credentials_;
  std::string region_;
  int nextStaging_ = 0;
};

// Objects in memory for tests: it records every request, can make the next puts fail, and can hold its answers
// back until the test lets them go one at a time. Keys and bucket names are checked as the local store checks them.
class ScriptedObjectStorage : public ObjectStorage {
 public:
  struct Request {
    enum class Kind { Put, Get, List, ListBuckets };
    Kind kind;
    std::string bucket;
    std::string key;  // the prefix of a listing
  };

  ScriptedObjectStorage() = default;
  // Requests still held are answered as failed, so no one waits on a store that is gone.
  ~ScriptedObjectStorage() override;
  ScriptedObjectStorage(const ScriptedObjectStorage&) = delete;
  ScriptedObjectStorage& operator=(const ScriptedObjectStorage&) = delete;

  Task<StorageAnswer> PutObject(const std::string& bucket, const std::string& key, std::string bytes) override;
  Task<ObjectAnswer> GetObject(const std::string& bucket, const std::string& key) override;
  Task<ListAnswer> ListObjects(const std::string& bucket, const std::string& prefix) override;
  Task<ListAnswer> ListBuckets() override;

  // The next failPuts puts fail.
  int failPuts = 0;
  // While set, answers wait for AnswerNext().
  bool holdAnswers = false;
  // Answers the oldest held request; false when none waits.
  bool AnswerNext();
  size_t heldCount() const { return held_.size(); }

  const std::vector<Request>& requests() const { return requests_; }
  // Stored objects by (bucket, key).
  std::map<std::pair<std::string, std::string>, std::string> objects;
  // What ListBuckets answers.
  std::vector<std::string> buckets;

 private:
  struct Held {
    std::function<void()> answer;
    std::function<void()> fail;
  };
  void Answer(Held held);

  std::deque<Held> held_;
  std::vector<Request> requests_;
};

}  // namespace platform
