#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/object_storage.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

// The object-storage client with anonymous identity-pool credentials. Nothing calls it in this build; it is kept
// complete. Every request is answered exactly once, on the main thread, and only while the caller's owner lives;
// a request still running when the agent is destroyed is answered with its failure value.
class S3Agent : public platform::Owner {
 public:
  static constexpr int TRY_MAX_COUNT = 5;
  static constexpr const char* kRegion = "ap-northeast-2";

  using ClientMaker = std::function<std::unique_ptr<platform::ObjectStorage>(
      const platform::StorageCredentials& credentials, const std::string& region)>;

  S3Agent() = default;
  ~S3Agent() override;

  static S3Agent& Instance();
  static bool HasInstance();
  // Takes the instance and reads its identity pool and bucket from the text table ("pool_id", "bucket").
  static S3Agent& Create();
  static void Destroy();

  // What makes the storage client on first use: the local store in the data folder unless set.
  void SetClientMaker(ClientMaker maker) { clientMaker_ = std::move(maker); }

  // Uploads data under the key path, trying up to TRY_MAX_COUNT times; true once a put went through. A key the
  // store refuses is not tried again.
  void PostObject(std::string path, std::string data, std::function<void(bool)> onCompleted);
  // The object as text; "" when it could not be read.
  void GetObject(std::string path, std::function<void(const std::string&)> onCompleted);
  // The object's bytes; nothing when it could not be read.
  void GetBytes(std::string path, std::function<void(const std::optional<std::string>&)> onCompleted);
  // The keys under prefix, in order; empty after a failure.
  void GetObjects(std::string prefix, std::function<void(const std::vector<std::string>&)> onCompleted);
  // Lists the buckets and drops the list (a failure is logged).
  void GetBucketList();

  std::string identityPoolId;
  std::string cognitoIdentityRegion = kRegion;
  std::string s3Region = kRegion;
  std::string s3BucketName;

 private:
  template <class T>
  class Reply;

  const platform::StorageCredentials& Credentials();
  platform::ObjectStorage& Client();

  platform::Routine Upload(std::string key, std::string data, Reply<bool> reply);
  platform::Routine Download(std::string key, Reply<std::optional<std::string>> reply);
  platform::Routine List(std::string prefix, Reply<std::vector<std::string>> reply);
  platform::Routine ListBuckets();

  ClientMaker clientMaker_;
  std::optional<platform::StorageCredentials> credentials_;
  std::unique_ptr<platform::ObjectStorage> client_;
  // Last, so that its routines end before the client they wait on goes.
  platform::Runner runner_;
};
