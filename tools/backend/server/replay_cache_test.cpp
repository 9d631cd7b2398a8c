// Requests that carry an id: a resend is answered as the first time and applied once.
#include "backend/server/replay_cache.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
constexpr const char* kCounted = "/api/counted";

class RequestReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    // A write of the test's own: each time it is applied it counts, and its answer says the count.
    backend_->AddRoute("POST", kCounted, [this](const RecordedRequest&) {
      const int n = ++applied_;
      return Reply{failFirst_ && n == 1 ? 500 : 200,
                   R"({"result":{"err":0,"msg":"success"},"n":)" + std::to_string(n) + "}"};
    });
    backend_->Start();
    first_ = Seed("되풀이첫째");
    second_ = Seed("되풀이둘째");
  }
  void TearDown() override { backend_->Stop(); }

  std::string Seed(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return backend_->SeedAccount(account);
  }

  struct Answer {
    bool arrived = false;
    int status = 0;
    int n = 0;
  };
  Answer Post(const std::optional<std::string>& id, const std::optional<std::string>& token) {
    httplib::Client client("127.0.0.1", backend_->port());
    client.set_read_timeout(10);
    httplib::Headers headers;
    if (id) headers.emplace(ReplayCache::kHeader, *id);
    if (token) headers.emplace("Authorization", "Bearer " + *token);
    httplib::Result r =
        client.Post(kCounted, headers, UrlEncodedForm::Encode({{"a", "1"}}), "application/x-www-form-urlencoded");
    if (!r) return {};
    const nlohmann::json j = nlohmann::json::parse(r->body, nullptr, false);
    return {true, r->status, j.is_object() ? j.value("n", 0) : 0};
  }
  static Fault Applied() {
    Fault f;
    f.kind = Fault::Applied;
    f.times = 1;
    return f;
  }

  std::unique_ptr<Backend> backend_;
  std::atomic<int> applied_ = 0;
  bool failFirst_ = false;
  std::string first_, second_;
};

TEST_F(RequestReplayTest, AResendOfAnAnswerLostAfterTheWriteGetsTheFirstAnswerAndAppliesNothing) {
  backend_->SetFault(kCounted, Applied());
  EXPECT_FALSE(Post("id-1", first_).arrived) << "the connection closes without an answer";
  EXPECT_EQ(applied_, 1);
  const Answer resend = Post("id-1", first_);
  EXPECT_EQ(resend.status, 200);
  EXPECT_EQ(resend.n, 1) << "the first answer";
  EXPECT_EQ(applied_, 1);
  const auto requests = backend_->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].replayed);
  EXPECT_TRUE(requests[1].replayed);
  EXPECT_EQ(Post("id-2", first_).n, 2) << "a new id is a new write";
}

TEST_F(RequestReplayTest, OnlyTheSameCallerWithAUsableIdIsAnsweredAgain) {
  // The first user signed in a second time, on another device: another token of the same user.
  httplib::Client client("127.0.0.1", backend_->port());
  httplib::Result login = client.Post("/api/login", UrlEncodedForm::Encode({{"nick_nm", "되풀이첫째"}}),
                                      "application/x-www-form-urlencoded");
  ASSERT_TRUE(login);
  const std::string firstAgain = nlohmann::json::parse(login->body).value("access_token", "");
  ASSERT_FALSE(firstAgain.empty());
  ASSERT_NE(firstAgain, first_);
  struct Case {
    const char* name;
    std::optional<std::string> id, token, resendId, resendToken;
    bool replayed;
  } const cases[] = {
      {"the same user", "u", first_, "u", first_, true},
      {"another user", "o", first_, "o", second_, false},
      {"the same user by another token", "s", first_, "s", firstAgain, true},
      {"a guest, then the same guest", "g", std::nullopt, "g", std::nullopt, true},
      {"a guest, then a user", "h", std::nullopt, "h", first_, false},
      {"no id", std::nullopt, first_, std::nullopt, first_, false},
      {"an id over its length", std::string(ReplayCache::kMaxIdBytes + 1, 'x'), first_,
       std::string(ReplayCache::kMaxIdBytes + 1, 'x'), first_, false},
      {"an id with a blank", "a b", first_, "a b", first_, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    applied_ = 0;
    ASSERT_EQ(Post(c.id, c.token).n, 1);
    EXPECT_EQ(Post(c.resendId, c.resendToken).n, c.replayed ? 1 : 2);
    EXPECT_EQ(applied_, c.replayed ? 1 : 2);
  }
}

TEST_F(RequestReplayTest, AServerErrorIsNotKeptSoTheResendIsApplied) {
  failFirst_ = true;
  EXPECT_EQ(Post("e", first_).status, 500);
  const Answer resend = Post("e", first_);
  EXPECT_EQ(resend.status, 200);
  EXPECT_EQ(resend.n, 2);
  // Nor is a fault that applied nothing.
  Fault f;
  f.kind = Fault::Drop;
  f.times = 1;
  backend_->SetFault(kCounted, f);
  EXPECT_FALSE(Post("d", first_).arrived);
  EXPECT_EQ(Post("d", first_).n, 3);
}

TEST_F(RequestReplayTest, ACallerKeepsItsLatestAnswersOnly) {
  ASSERT_EQ(Post("oldest", first_).n, 1);
  for (size_t i = 0; i < ReplayCache::kPerCaller; ++i) Post("later-" + std::to_string(i), first_);
  const int before = applied_;
  EXPECT_EQ(Post("later-0", first_).n, 2) << "still kept";
  EXPECT_EQ(Post("oldest", first_).n, before + 1) << "forgotten: applied afresh";
}

TEST_F(RequestReplayTest, AResendWhileTheFirstIsUnderWayWaitsForItsAnswer) {
  Fault slow;
  slow.kind = Fault::Delay;
  slow.delaySeconds = 1;
  slow.times = 1;
  backend_->SetFault(kCounted, slow);
  Answer first;
  std::thread sender([&] { first = Post("slow", first_); });
  while (backend_->Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const Answer resend = Post("slow", first_);
  sender.join();
  EXPECT_EQ(first.n, 1);
  EXPECT_EQ(resend.n, 1);
  EXPECT_EQ(applied_, 1);
}

}  // namespace
}  // namespace backend
