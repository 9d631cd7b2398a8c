/*
 * Drives the agent against a scripted store on a manual clock, and once against the local store in
 * a temporary folder. Agent() installs the scripted store and forces its creation, so that a test
 * can set it up through storage_ before sending requests. Answers come within the call itself
 * unless holdAnswers is set; then a test releases each one with AnswerNext and runs a Frame to
 * resume the waiting routine. The agent and the text table are shared by the whole process, so the
 * fixture clears them around the tests.
 */
#include "services/agents/s3_agent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>

#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

namespace {

namespace fs = std::filesystem;
using platform::ScriptedObjectStorage;
using Kind = ScriptedObjectStorage::Request::Kind;

constexpr const char* kBucket = "lumendeck-media";

// A bare owner whose lifetime a test can end by closing a scope.
struct Caller : platform::Owner {};

class S3AgentTest : public ::testing::Test {
 protected:
  S3AgentTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {}
  // A leftover agent would keep the client it had already made, and the maker set by Agent() would
  // never run.
  void SetUp() override { S3Agent::Destroy(); }
  void TearDown() override {
    // Done while the fixture still exists, because the agent's client maker captures it.
    S3Agent::Destroy();
    TxtMgr::Clear();
  }

  // The instance on a scripted store, with its bucket set; the store is made at once.
  S3Agent& Agent() {
    S3Agent& agent = S3Agent::Instance();
    agent.s3BucketName = kBucket;
    agent.SetClientMaker([this](const platform::StorageCredentials& credentials, const std::string& region) {
      credentials_ = credentials;
      region_ = region;
      auto storage = std::make_unique<ScriptedObjectStorage>();
      // The agent takes ownership on return; this pointer only borrows and dangles once the agent
      // is destroyed.
      storage_ = storage.get();
      return storage;
    });
    // The listing needs a client, which makes the agent run the maker now and fill storage_.
    agent.GetBucketList();
    return agent;
  }
  // Routines waiting on an answer see it in the next frame.
  void Frame() {
    clock_->Advance(1.0 / 60);
    runtime_.Tick();
  }
  size_t Puts() const {
    size_t n = 0;
    // Each comparison adds 0 or 1. Failed and refused puts count too, while the bucket listing
    // from Agent() does not.
    for (const auto& r : storage_->requests()) n += r.kind == Kind::Put;
    return n;
  }

  // Owned by runtime_, which receives it in the constructor. It must stay declared before
  // runtime_, since members are initialised in declaration order and the runtime would otherwise
  // be given an unset pointer.
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  Debug::Capture log_;
  ScriptedObjectStorage* storage_ = nullptr;
  std::optional<platform::StorageCredentials> credentials_;
  std::string region_;
};

TEST_F(S3AgentTest, CreateReadsThePoolAndTheBucketFromTheTextTable) {
  TxtMgr::SetTable({{"pool_id", "ap-northeast-2:11111111-2222-3333-4444-555555555555"}, {"bucket", kBucket}});
  S3Agent& agent = S3Agent::Create();
  EXPECT_EQ(&agent, &S3Agent::Instance());
  EXPECT_EQ(agent.identityPoolId, "ap-northeast-2:11111111-2222-3333-4444-555555555555");
  EXPECT_EQ(agent.s3BucketName, kBucket);
  EXPECT_EQ(agent.cognitoIdentityRegion, "ap-northeast-2");
  EXPECT_EQ(agent.s3Region, "ap-northeast-2");

  // The client is made on first use with those settings.
  Agent();
  // An assertion, not an expectation, because the next lines dereference the optional.
  ASSERT_TRUE(credentials_);
  EXPECT_EQ(credentials_->identityPoolId, agent.identityPoolId);
  EXPECT_EQ(credentials_->region, "ap-northeast-2");
  EXPECT_EQ(region_, "ap-northeast-2");

  // A table without the keys leaves them unset, not named after themselves.
  S3Agent::Destroy();
  TxtMgr::Clear();
  S3Agent& bare = S3Agent::Create();
  EXPECT_EQ(bare.identityPoolId, "");
  EXPECT_EQ(bare.s3BucketName, "");
}

TEST_F(S3AgentTest, AnUploadWhoseFivePutsFailReportsFalseAfterTheFifthAnswer) {
  S3Agent& agent = Agent();
  // Equal to TRY_MAX_COUNT, so not one try succeeds.
  storage_->failPuts = 5;
  storage_->holdAnswers = true;
  std::optional<bool> result;
  agent.PostObject("cover/1.png", "bytes", [&](bool ok) { result = ok; });
  for (int answer = 1; answer <= 4; ++answer) {
    // Exactly one put is waiting each time: the next try starts only after the Frame that
    // delivered the previous failure.
    ASSERT_EQ(storage_->heldCount(), 1u) << answer;
    ASSERT_TRUE(storage_->AnswerNext());
    Frame();
    EXPECT_FALSE(result.has_value()) << "answered after put " << answer;
  }
  ASSERT_TRUE(storage_->AnswerNext());
  Frame();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  // Nothing held after the fifth answer means that no sixth put was sent.
  EXPECT_EQ(storage_->heldCount(), 0u);
  EXPECT_EQ(Puts(), 5u);
}

TEST_F(S3AgentTest, AnUploadStopsTryingOnceAPutGoesThrough) {
  S3Agent& agent = Agent();
  // Puts 1 and 2 fail and put 3 is stored, which gives the count of 3 below. No Frame is needed,
  // as the answers are not held.
  storage_->failPuts = 2;
  std::optional<bool> result;
  agent.PostObject("cover/1.png", "bytes", [&](bool ok) { result = ok; });
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(*result);
  EXPECT_EQ(Puts(), 3u);
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ((storage_->objects[{kBucket, "cover/1.png"}]), "bytes");
}

TEST_F(S3AgentTest, ARefusedKeyIsNotTriedAgain) {
  S3Agent& agent = Agent();
  std::optional<bool> result;
  agent.PostObject("../outside.png", "bytes", [&](bool ok) { result = ok; });
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  // One put although five tries are allowed: the refusal broke the loop.
  EXPECT_EQ(Puts(), 1u);
  EXPECT_TRUE(log_.ContainsError("upload refused"));
}

TEST_F(S3AgentTest, DownloadsAndListings) {
  S3Agent& agent = Agent();
  storage_->objects[{kBucket, "texts/a.txt"}] = "안녕";
  storage_->objects[{kBucket, "texts/b.txt"}] = "";
  // The length is given because the data begins with a zero byte, where a plain C string would
  // end.
  storage_->objects[{kBucket, "images/c.png"}] = std::string("\0\1", 2);
  storage_->objects[{"other-bucket", "texts/z.txt"}] = "z";

  std::map<std::string, std::string> texts;
  std::map<std::string, std::optional<std::string>> bytes;
  // Two readable keys, the second with an empty object, then a missing one and one the store
  // refuses.
  for (const char* key : {"texts/a.txt", "texts/b.txt", "texts/missing.txt", "../a.txt"}) {
    agent.GetObject(key, [&texts, key](const std::string& t) { texts[key] = t; });
    agent.GetBytes(key, [&bytes, key](const std::optional<std::string>& b) { bytes[key] = b; });
  }
  EXPECT_EQ(texts, (std::map<std::string, std::string>{
                       {"texts/a.txt", "안녕"}, {"texts/b.txt", ""}, {"texts/missing.txt", ""}, {"../a.txt", ""}}));
  EXPECT_EQ(bytes["texts/a.txt"], "안녕");
  EXPECT_EQ(bytes["texts/b.txt"], "");  // an empty object is still an object
  EXPECT_EQ(bytes["texts/missing.txt"], std::nullopt);
  EXPECT_EQ(bytes["../a.txt"], std::nullopt);

  std::optional<std::vector<std::string>> keys;
  agent.GetObjects("texts/", [&](const std::vector<std::string>& k) { keys = k; });
  EXPECT_EQ(keys, (std::vector<std::string>{"texts/a.txt", "texts/b.txt"}));
  // The name is read per request, so the change reaches the client already made. keys still holds
  // two names from the call before, so an empty list proves that the second callback ran.
  agent.s3BucketName = "";  // a bucket the store refuses
  agent.GetObjects("texts/", [&](const std::vector<std::string>& k) { keys = k; });
  EXPECT_EQ(keys, std::vector<std::string>{});
}

// Destroying the agent drops both routines while they wait. Their Replies send false and nullopt,
// and GetObject turns the latter into "". The counter would show a callback that ran twice.
TEST_F(S3AgentTest, RequestsAreAnsweredOnceEvenWhenTheAgentGoesFirst) {
  S3Agent& agent = Agent();
  storage_->holdAnswers = true;
  std::optional<bool> uploaded;
  std::optional<std::string> text;
  int answers = 0;
  agent.PostObject("a.png", "x", [&](bool ok) {
    uploaded = ok;
    ++answers;
  });
  agent.GetObject("a.png", [&](const std::string& t) {
    text = t;
    ++answers;
  });
  S3Agent::Destroy();
  EXPECT_FALSE(S3Agent::HasInstance());
  EXPECT_EQ(uploaded, false);
  EXPECT_EQ(text, "");
  EXPECT_EQ(answers, 2);
}

TEST_F(S3AgentTest, ACallerThatIsGoneHearsNothing) {
  S3Agent& agent = Agent();
  storage_->holdAnswers = true;
  int answers = 0;
  {
    Caller caller;
    // Makes caller the ambient owner that the Reply binds to. Both end with this block, before the
    // answer is released.
    platform::AmbientOwner::Scope scope(caller.Ref());
    agent.PostObject("a.png", "x", [&](bool) { ++answers; });
  }
  // The upload runs on the agent's runner, not on the caller's, so it is still there to be
  // answered.
  ASSERT_TRUE(storage_->AnswerNext());
  Frame();
  EXPECT_EQ(storage_->heldCount(), 0u);  // the upload went through; only its answer was dropped
  EXPECT_EQ(answers, 0);
}

TEST_F(S3AgentTest, TheLocalStoreLivesInTheDataFolder) {
  std::random_device random;
  fs::path folder;
  // create_directory returns false when the folder already exists, so the loop draws new names
  // until it has made one of its own.
  do {
    folder =
        fs::temp_directory_path() / ("lumendeck_s3_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
  } while (!fs::create_directory(folder));
  // Must come before the first request, since the agent reads the path once, when it makes the
  // local store.
  runtime_.SetPersistentDataPath(folder);
  TxtMgr::SetTable({{"pool_id", "ap-northeast-2:11111111-2222-3333-4444-555555555555"}, {"bucket", kBucket}});
  S3Agent& agent = S3Agent::Create();

  std::optional<bool> uploaded;
  std::optional<std::string> text;
  agent.PostObject("notes/1.txt", "메모", [&](bool ok) { uploaded = ok; });
  agent.GetObject("notes/1.txt", [&](const std::string& t) { text = t; });
  EXPECT_EQ(uploaded, true);
  EXPECT_EQ(text, "메모");
  EXPECT_TRUE(fs::is_regular_file(folder / "object_storage" / kBucket / "notes" / "1.txt"));

  std::error_code ec;
  // The error_code overload does not throw, so a failed cleanup cannot fail the test.
  fs::remove_all(folder, ec);
}

}  // namespace
