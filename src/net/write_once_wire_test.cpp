// Writes whose answer is lost after the server applied them: the request layer's silent resend carries the call's
// id again, the loopback backend answers it with the answer it gave first, and the write is held once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/home_requests.h"
#include "net/reading_requests.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "net/world_requests.h"
#include "testing/wire_check.h"

namespace {

// The sample world whose manager the test signs in as.
constexpr int kWorld = 1201;
constexpr const char* kManager = "달빛관리자";
constexpr int kStartCoins = 500;

// What a call heard: its reply's result code, or the error its error handler got.
struct Heard {
  bool reply = false;
  bool error = false;
  int err = 0;
};

// Both handlers of any operation, whatever its reply type.
struct Hear {
  std::shared_ptr<Heard> heard;
  template <class Ack>
  void operator()(const Ack& a) const {
    heard->reply = true;
    if constexpr (requires { a.result.err; })
      heard->err = a.result.err;
    else if constexpr (requires { a.err; })
      heard->err = a.err;
  }
  void operator()(const Http_Ack_Error& e) const {
    heard->error = true;
    heard->err = e.result_code;
  }
};

struct WriteRow {
  const char* name;
  std::string path;  // after "/api/", decoded
  std::function<void(Hear)> call;
};

class WriteOnceWireTest : public testhost::WireTest {
 protected:
  void SetUp() override {
    backend::Account account;
    account.nickname = kManager;
    account.coins = kStartCoins;
    SignIn(account);
  }

  static backend::Fault AppliedOnce() {
    backend::Fault f;
    f.kind = backend::Fault::Applied;
    f.times = 1;
    return f;
  }

  // The call with its answer lost once after the write: what its handlers heard.
  Heard LoseTheAnswerOnce(const WriteRow& row) {
    server().ClearRequests();
    server().SetFault("/api/" + row.path, AppliedOnce());
    auto heard = std::make_shared<Heard>();
    row.call(Hear{heard});
    EXPECT_TRUE(host_.WaitFor([&] { return heard->reply || heard->error; })) << "no answer";
    return *heard;
  }

  // The request went out twice with one id; the server applied it once and answered the resend as the first time.
  void ExpectAppliedOnce(const std::string& path) {
    std::vector<backend::RecordedRequest> sent;
    for (const backend::RecordedRequest& r : server().Requests())
      if (r.path == "/api/" + path) sent.push_back(r);
    ASSERT_EQ(sent.size(), 2u) << "the call and its resend";
    EXPECT_FALSE(sent[0].replayed);
    EXPECT_TRUE(sent[1].replayed) << "the resend is answered, not applied";
    EXPECT_EQ(sent[0].replyStatus, sent[1].replyStatus);
    EXPECT_EQ(sent[0].replyBytes, sent[1].replyBytes) << "the answer given first";
    const std::optional<std::string> id = IdOf(sent[0]);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(IdOf(sent[1]), id);
  }

  static std::optional<std::string> IdOf(const backend::RecordedRequest& r) {
    for (const auto& [name, value] : r.headers)
      if (name == PelkoNetwork::Transaction::kRequestIdHeader) return value;
    return std::nullopt;
  }

  template <class Ack, class Send>
  Ack Made(Send send) {
    Ack a = Await<Ack>(send);
    EXPECT_EQ(a.result.err, 0);
    return a;
  }
};

TEST_F(WriteOnceWireTest, EveryWriteRouteIsAppliedOnceAndTheCallHearsItsSuccess) {
  // What some writes need first: a world of the user's own with a talk post, a vote with its option.
  const int ownWorld = Made<WorldAdd_Ack>([](auto ok, auto fail) {
                         ShopRequests::ReqWorldAddV1("한 번만 세운 성", "", "", 0, "[]", "{}", ok, fail);
                       }).world_key;
  const int vote = Made<WorldVoteSubjectAdd_Ack>([](auto ok, auto fail) {
                     WorldManageRequests::ReqWorldVoteSubjectAdd(kWorld, "어디로 갈까?", R"({"type":1})",
                                                                 "2099-01-01 12:00:00", ok, fail);
                   }).world_vote.world_vote_key;
  const int option =
      Made<WorldVoteItemAdd_Ack>([&](auto ok, auto fail) {
        WorldManageRequests::ReqWorldVoteItemAdd(kWorld, vote, R"([{"content":"바다","sort":0}])", ok, fail);
      })
          .world_vote_list.front()
          .world_vote_list_key;
  const int comment = Made<WorldAddComment_Ack>([&](auto ok, auto fail) {
                        WorldRequests::ReqWorldAddComment(ownWorld, "먼저 남긴 이야기", ok, fail);
                      }).comment_key;

  const int reward =
      Made<WorldMailboxList_Ack>([](auto ok, auto fail) { WorldRequests::ReqWorldMailbox(1, 20, ok, fail); })
          .postbox.data.at(1)
          .postbox_key;
  // The first page waiting for review and the first application waiting for a decision, in the world managed.
  const auto pages = Made<WorldDetailProgress_Ack>(
      [](auto ok, auto fail) { WorldManageRequests::ReqWorldDetailProgress(kWorld, 1, 50, ok, fail); });
  ASSERT_FALSE(pages.world_detail.data.empty());
  const int review = pages.world_detail.data.front().world_list_detail_key;
  const auto applications = Made<WorldMemberProgress_Ack>(
      [](auto ok, auto fail) { WorldManageRequests::ReqWorldMemberProgress(kWorld, 1, 50, ok, fail); });
  ASSERT_FALSE(applications.worlduser.data.empty());
  const int application = applications.worlduser.data.front().world_user_key;

  const WriteRow rows[] = {
      {"a world", "worldadd_V1",
       [](Hear h) { ShopRequests::ReqWorldAddV1("두 번 세우지 않는 탑", "소개", "", 0, "[]", "{}", h, h); }},
      {"a world's category", "worldlistadd_V1",
       [&](Hear h) { ShopRequests::ReqWorldListAdd_V1(1, ownWorld, 2, "인물", "", "", "", "", h, h); }},
      {"the world opened", "worldopen", [&](Hear h) { ShopRequests::ReqWorldOpen(ownWorld, h, h); }},
      {"a talk post", "worldpagehome/commentadd",
       [&](Hear h) { WorldRequests::ReqWorldAddComment(ownWorld, "오늘도 모험을 떠나요", h, h); }},
      {"a reply", "world/comment2/store", [&](Hear h) { WorldRequests::ReqWorldAddReply(comment, "같이 가요", h, h); }},
      {"a talk post's like", "worldcomment/likeclick",
       [&](Hear h) { WorldRequests::ReqWorldLikeComment(comment, h, h); }},
      {"a world's like", "worldpagehome/worldlikeclick ", [](Hear h) { WorldRequests::ReqWorldLike(kWorld, h, h); }},
      {"a live line", "live/store", [](Hear h) { HomeRequests::ReqHome_LiveSubmit("한 줄만 남겨요", h, h); }},
      {"a report", "reportadd", [](Hear h) { HomeRequests::ReqReport(3, 812, 1, "욕설", h, h); }},
      {"a vote", "world/votecast", [&](Hear h) { WorldManageRequests::ReqWorldVote(kWorld, option, h, h); }},
      {"a vote subject", "world/votesubjectadd",
       [](Hear h) {
         WorldManageRequests::ReqWorldVoteSubjectAdd(kWorld, "누가 주인공?", R"({"type":1})", "2099-01-01 12:00:00", h,
                                                     h);
       }},
      {"a widget page", "worldbgpage/add",
       [](Hear h) { WorldManageRequests::ReqWorldPageAdd(kWorld, "", R"({"widgets":[]})", true, h, h); }},
      {"an attendance", "worldwidget/attend", [](Hear h) { WorldManageRequests::ReqWorldAttend(kWorld, h, h); }},
      {"a comment colour bought", "item/buy", [](Hear h) { ShopRequests::ReqShopBuyItem(1121, h, h); }},
      {"a world item bought", "world/item/buy",
       [](Hear h) { WorldManageRequests::ReqWorldBuyItem(601, kWorld, h, h); }},
      {"a postbox reward taken", "postbox/confirm",
       [&](Hear h) { WorldRequests::ReqWorldMailboxConfirm(reward, h, h); }},
      {"a page comment", "worldpagehome/comment/store",
       [](Hear h) { WorldRequests::ReqWorldAddCategoryComment(1001101, "멋진 설정이에요", h, h); }},
      {"a page's like", "worldpagehome/likeclick", [](Hear h) { WorldRequests::ReqWorldCategoryLike(1001101, h, h); }},
      {"a chapter comment", "book/comment/store",
       [](Hear h) { ReadingRequests::ReqCommentAdd(5001, "첫 화부터 몰입감이 대단해요!", h, h); }},
      {"a page review", "worldmanagement/detailsubmit",
       [&](Hear h) { WorldManageRequests::ReqWorldDetailSubmit(review, true, h, h); }},
      {"a member accepted", "worldmanagement/worldmembersubmit",
       [&](Hear h) { WorldManageRequests::ReqWorldMemberSubmit(application, true, h, h); }},
  };
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.name);
    const Heard heard = LoseTheAnswerOnce(row);
    EXPECT_TRUE(heard.reply);
    EXPECT_FALSE(heard.error);
    EXPECT_EQ(heard.err, 0) << "the success the first answer said";
    ExpectAppliedOnce(row.path);
  }

  // What the server holds: the world once (its name is taken by it alone), the live line once.
  const auto worlds = Made<WorldViewList_Ack>([&](auto ok, auto fail) {
    ShopRequests::ReqWorldViewList_UserKey(server().FindAccount(kManager)->userKey, 0, true, 1, 100, ok, fail);
  });
  int towers = 0;
  for (const auto& w : worlds.worldlist.data) towers += w.title == "두 번 세우지 않는 탑";
  EXPECT_EQ(towers, 1);
  const auto live =
      Made<Home_LiveList_Ack>([](auto ok, auto fail) { HomeRequests::ReqHome_LiveList(1, 100, ok, fail); });
  int lines = 0;
  for (const auto& l : live.live.data) lines += l.content == "한 줄만 남겨요";
  EXPECT_EQ(lines, 1);
}

}  // namespace
