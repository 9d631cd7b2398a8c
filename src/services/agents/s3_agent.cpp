/*
 * Runs object-storage requests as coroutines and turns each outcome into one callback. A public
 * call wraps its callback in a Reply and starts Upload, Download or List on the runner; the
 * routine gets the store from Client(), awaits the answer and sends it through the Reply.
 * Credentials and client are built at first use and then kept, so the pool id, the regions and the
 * client maker must be set before the first request. The bucket name is read again at each
 * request.
 */
#include "services/agents/s3_agent.h"

#include <utility>

#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"

namespace {

constexpr const char* kStorageFolder = "object_storage";

std::unique_ptr<S3Agent>& Slot() {
  static std::unique_ptr<S3Agent> instance;
  return instance;
}

// A text-table setting; a missing key reads as unset rather than as the key's own name.
std::string Setting(std::string_view key) {
  // Get hands the key back when it has no text: "bucket" read as "bucket" becomes "". An entry
  // whose text equals its key therefore also counts as unset.
  std::string value = TxtMgr::Get(key);
  return value == key ? std::string() : value;
}

}  // namespace

// Answers the caller once: with the routine's result, or with the failure value when the routine is dropped
// before it got that far (the agent destroyed mid-request). The caller's callback runs only while the owner that
// was ambient at the request lives.
template <class T>
class S3Agent::Reply {
 public:
  // The ambient owner is read here, while the public call is still running, and not when the
  // answer comes. An empty callback stays null, so Send then does nothing.
  Reply(std::function<void(const T&)> fn, T failure)
      : fn_(fn ? platform::BindToOwner<const T&>(platform::AmbientOwner::Current(), std::move(fn)) : nullptr),
        failure_(std::move(failure)) {}
  // A moved-from std::function may still hold its target, so the source is emptied explicitly;
  // otherwise its destructor would answer with the failure value while the request is still
  // running.
  Reply(Reply&& other) noexcept : fn_(std::exchange(other.fn_, nullptr)), failure_(std::move(other.failure_)) {}
  Reply& operator=(Reply&&) = delete;
  ~Reply() { Send(failure_); }

  void Send(const T& value) {
    // Emptied before the call, so neither a nested Send nor the destructor can answer a second
    // time.
    if (auto fn = std::exchange(fn_, nullptr)) fn(value);
  }

 private:
  std::function<void(const T&)> fn_;
  T failure_;
};

S3Agent::~S3Agent() = default;

S3Agent& S3Agent::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<S3Agent>();
  return *slot;
}

bool S3Agent::HasInstance() { return Slot() != nullptr; }

// An existing instance is reused, not replaced: only its pool id and bucket are overwritten.
S3Agent& S3Agent::Create() {
  S3Agent& agent = Instance();
  agent.identityPoolId = Setting("pool_id");
  agent.s3BucketName = Setting("bucket");
  return agent;
}

// The agent dies with the local at the closing brace. Its runner goes first, and the Replies of
// unfinished routines send their failure values; a callback that calls Instance() at that moment
// gets a new agent.
void S3Agent::Destroy() {
  // Out of the slot first: a caller answered during the teardown finds no half-destroyed instance.
  std::unique_ptr<S3Agent> gone = std::move(Slot());
}

const platform::StorageCredentials& S3Agent::Credentials() {
  if (!credentials_) credentials_ = platform::StorageCredentials{identityPoolId, cognitoIdentityRegion};
  return *credentials_;
}

platform::ObjectStorage& S3Agent::Client() {
  if (!client_) {
    if (clientMaker_) client_ = clientMaker_(Credentials(), s3Region);
    // Reached with no maker set and also when the maker returned null; both fall back to the local
    // store.
    if (!client_) {
      const platform::Runtime* runtime = platform::Runtime::TryInstance();
      std::filesystem::path folder;
      // Without a runtime or a data path the folder stays empty and is passed on like that.
      if (runtime && !runtime->persistentDataPath().empty()) folder = runtime->persistentDataPath() / kStorageFolder;
      client_ = std::make_unique<platform::LocalObjectStorage>(folder, Credentials(), s3Region);
    }
  }
  return *client_;
}

void S3Agent::PostObject(std::string path, std::string data, std::function<void(bool)> onCompleted) {
  runner_.Start(Upload(std::move(path), std::move(data), Reply<bool>(std::move(onCompleted), false)));
}

void S3Agent::GetObject(std::string path, std::function<void(const std::string&)> onCompleted) {
  // The wrapper is never empty, so a null onCompleted has to be caught inside it. value_or makes a
  // failed read and an empty object look alike; GetBytes keeps them apart.
  GetBytes(std::move(path), [onCompleted = std::move(onCompleted)](const std::optional<std::string>& bytes) {
    if (onCompleted) onCompleted(bytes.value_or(std::string()));
  });
}

void S3Agent::GetBytes(std::string path, std::function<void(const std::optional<std::string>&)> onCompleted) {
  runner_.Start(Download(std::move(path), Reply<std::optional<std::string>>(std::move(onCompleted), std::nullopt)));
}

void S3Agent::GetObjects(std::string prefix, std::function<void(const std::vector<std::string>&)> onCompleted) {
  runner_.Start(List(std::move(prefix), Reply<std::vector<std::string>>(std::move(onCompleted), {})));
}

void S3Agent::GetBucketList() { runner_.Start(ListBuckets()); }

// The tries are counted per upload, so two uploads at once cannot end or report each other.
platform::Routine S3Agent::Upload(std::string key, std::string data, Reply<bool> reply) {
  bool isSuccess = false;
  for (int tryCount = 0; tryCount < TRY_MAX_COUNT && !isSuccess;) {
    ++tryCount;
    // Key and data are passed without a move because a later try needs them again. After two
    // failed puts and a good one, tryCount is 3 and the loop ends with true.
    platform::Task<platform::StorageAnswer> put = Client().PutObject(s3BucketName, key, data);
    const platform::StorageAnswer answer = co_await put;
    isSuccess = answer.ok();
    if (answer.status == platform::StorageAnswer::Status::Refused) {
      Debug::LogError("S3Agent: upload refused: " + answer.error);
      break;
    }
  }
  reply.Send(isSuccess);
}

platform::Routine S3Agent::Download(std::string key, Reply<std::optional<std::string>> reply) {
  platform::Task<platform::ObjectAnswer> get = Client().GetObject(s3BucketName, key);
  const platform::ObjectAnswer answer = co_await get;
  reply.Send(answer.body);
}

platform::Routine S3Agent::List(std::string prefix, Reply<std::vector<std::string>> reply) {
  platform::Task<platform::ListAnswer> list = Client().ListObjects(s3BucketName, prefix);
  const platform::ListAnswer answer = co_await list;
  // A failed listing and a prefix without matches both give an empty list.
  reply.Send(answer.ok() ? answer.names : std::vector<std::string>{});
}

platform::Routine S3Agent::ListBuckets() {
  platform::Task<platform::ListAnswer> list = Client().ListBuckets();
  const platform::ListAnswer answer = co_await list;
  if (!answer.ok()) Debug::LogError("S3Agent: bucket list failed: " + answer.error);
}
