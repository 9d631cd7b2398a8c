// A world's membership over HTTP: applications, members, banishing, hand-over, pages under review and
// weekly ranks, each rule proved by a second read as the owner, a member, a non-member and a guest.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/api/world_api.h"
#include "backend/pages/web_pages.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
constexpr int kWorld = WorldApi::kKakaoSampleWorld;
// The owner is not counted here. Member totals are compared with this number, while a world's user
// count is one higher.
constexpr int kSampleMembers = 35;
constexpr int kAutoAddWorld = 12;  // a sample world that lists pages without review; the Kakao user is a member
// A category key is the world key times ten plus the category's number, as world 12 and category 1
// give 121.
constexpr int kCharacterCategory = kWorld * 10 + 2;

// Each test gets a fresh backend on the loopback address, with one Kakao account and three plain
// ones known by the tokens SeedAccount returns. The helpers post forms as one of them, or as a
// guest when the token is empty, so a test can change something as one user and read it back as
// another.
class WorldMembershipRoutes : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account kakao;
    kakao.nickname = "카카오독자";
    kakao.snsType = 1;
    // The type and id together mark this account as the Kakao sample user; a nickname alone would
    // make it a plain one.
    kakao.snsId = WebPages::SampleSnsId(*WebPages::FindProvider("kakao"));
    owner_ = backend_->SeedAccount(kakao);
    applicant_ = Seed("가입희망자");
    second_ = Seed("두번째신청자");
    visitor_ = Seed("지나가는손님");
    // The accounts exist before the server takes requests, and the port is read after the start.
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // In seconds. A reply that takes longer gives no result, which Post turns into null and Err
    // into -1.
    client_->set_read_timeout(5);
    // The owner's first request makes the Kakao account the world's owner.
    ASSERT_EQ(Role(owner_), 1);
  }
  void TearDown() override {
    // The client goes first, so its connection is closed before the server stops.
    client_.reset();
    backend_->Stop();
  }

  // Only the nickname is set, and UserKey finds the account by it again, so nicknames have to
  // differ within a test.
  std::string Seed(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return backend_->SeedAccount(account);
  }
  // The account found is used unchecked, so the nickname must be one that was seeded.
  int UserKey(const std::string& nickname) { return backend_->FindAccount(nickname)->userKey; }

  // Has three kinds of outcome: null when no reply came, an object with just "status" for a reply
  // other than 200, and otherwise the parsed body. Err tells them apart.
  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers;
    // Without the header the request comes from a guest.
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    if (result->status != 200) return {{"status", result->status}};
    // The last argument turns exceptions off: a body that is not JSON becomes a discarded value,
    // which Err reports as -1.
    return Json::parse(result->body, nullptr, false);
  }
  // An HTTP failure comes back negated, so 401 reads as -401 and cannot be mistaken for a result
  // code. A missing code gives -1. A normal reply must not have a top-level "status", or it would
  // be read as a failure.
  static int Err(const Json& body) {
    if (body.is_object() && body.contains("status")) return -body.value("status", 0);
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  // Fifty rows a page hold the 35 sample members and the few who join in a test, so one request
  // shows them together.
  FormFields World(int key = kWorld) const {
    return {{"world_key", std::to_string(key)}, {"page", "1"}, {"paginate", "50"}};
  }
  // Gives -1 when the reply has no role, which keeps a failed request apart from role 0, a user
  // who is not in the world.
  int Role(const std::string& token) {
    return Post("worldpagehome/role", {{"world_key", std::to_string(kWorld)}}, token).value("role", -1);
  }
  Json List(const char* path, const std::string& token) { return Post(path, World(), token); }
  // The records of a paged list reply.
  static Json Rows(const Json& reply, const char* list) { return reply[list]["data"]; }
  // Asked as a guest, so the answer does not depend on who is a member or the owner at that point
  // of a test.
  Json Members() { return Post("worldpagehome/members", World(), ""); }
  // A record without the field counts as empty text. The field must be a text one, as value()
  // throws on another type.
  static bool Holds(const Json& rows, const char* field, const std::string& value) {
    for (const Json& r : rows)
      if (r.value(field, "") == value) return true;
    return false;
  }
  // The waiting application of a nickname; 0 when there is none.
  int WaitingApplication(const std::string& nickname) {
    // Rows returns a copy, so the loop keeps its records though the reply itself is gone.
    for (const Json& a : Rows(List("worldmanagement/worldmemberprogress", owner_), "worlduser"))
      if (a.value("nick_nm", "") == nickname) return a.value("world_user_key", 0);
    return 0;
  }
  // An application's key travels in the field "world_user_key", the same name a membership's key
  // has in the members list. To allow is 1, to refuse is 2.
  int Decide(int application, int allow, const std::string& token) {
    return Err(Post("worldmanagement/worldmembersubmit",
                    {{"world_user_key", std::to_string(application)}, {"allow_yn", std::to_string(allow)}}, token));
  }
  // Files an application as the user and has the owner accept it.
  void Join(const std::string& token, const std::string& nickname) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test then runs on
    // without the member.
    ASSERT_EQ(
        Err(Post("worldpagehome/signup", {{"world_key", std::to_string(kWorld)}, {"intro", "안녕하세요"}}, token)),
        result::kOk);
    // The key is taken from the owner's waiting list, so this works only while owner_ still owns
    // the world.
    const int application = WaitingApplication(nickname);
    ASSERT_GT(application, 0);
    ASSERT_EQ(Decide(application, 1, owner_), result::kOk);
  }
  // Gives 0 for somebody who is not a member, and for the owner, who is reported apart from this
  // list.
  int MembershipOf(const std::string& nickname) {
    for (const Json& m : Rows(Members(), "worlduser"))
      if (m.value("nick_nm", "") == nickname) return m.value("world_user_key", 0);
    return 0;
  }
  // Guests have a route of their own. A hundred rows a page let a category longer than the usual
  // thirty come in one reply.
  std::vector<std::string> PageTitles(int listKey, const std::string& token) {
    Json reply = Post(
        token.empty() ? "worldpagehome/itemlistdetail_nauth" : "worldpagehome/itemlistdetail_V2",
        {{"sort_type", "1"}, {"world_list_key", std::to_string(listKey)}, {"page", "1"}, {"paginate", "100"}}, token);
    std::vector<std::string> titles;
    // Indexing adds a null where "world_detail" is missing, so an error reply gives no titles
    // instead of throwing.
    for (const Json& p : reply["world_detail"]["data"]) titles.push_back(p.value("title", ""));
    return titles;
  }
  static bool Has(const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string owner_, applicant_, second_, visitor_;
};

// Checks what a new world shows before anything is done in it. The fixed numbers come from the
// sample data and change with it.
TEST_F(WorldMembershipRoutes, TheKakaoWorldStartsWithItsOwnSample) {
  Json members = Members();
  ASSERT_EQ(Err(members), result::kOk);
  EXPECT_EQ(members["worlduser"]["total"], kSampleMembers);
  EXPECT_EQ(members["worldowner"].value("nick_nm", ""), "카카오독자");
  EXPECT_EQ(members["worldowner"].value("role", 0), 1);
  EXPECT_EQ(Rows(List("worldmanagement/worldmemberprogress", owner_), "worlduser").size(), 4u);
  EXPECT_EQ(Rows(List("worldmanagement/detailprogress", owner_), "world_detail").size(), 3u);
  // A waiting page opens in the viewer, though no list shows it.
  for (const Json& page : Rows(List("worldmanagement/detailprogress", owner_), "world_detail")) {
    SCOPED_TRACE(page.value("dtitle", ""));
    Json read = Post("worldpagehome/worldlistdetailget",
                     {{"world_list_detail_key", std::to_string(page.value("world_list_detail_key", 0))}}, "");
    ASSERT_EQ(Err(read), result::kOk);
    EXPECT_EQ(read["world_detail"].value("title", ""), page.value("dtitle", ""));
    // The category is taken from the viewer's reply, then its list is read as the owner, so the
    // page is shown to be absent even for the user who may approve it.
    EXPECT_FALSE(Has(PageTitles(read["world_detail"].value("world_list_key", 0), owner_), page.value("dtitle", "")));
  }
  EXPECT_GT(PageTitles(kWorld * 10 + 3, "").size(), 30u) << "a category of more than one list page";
  // One category is of a kind without a cover picture of its own (Monster, 10).
  Json categories = Post("worldpagehome/itemlist", {{"world_key", std::to_string(kWorld)}}, "");
  bool monster = false;
  for (const Json& c : categories["worldlist"]) monster = monster || c.value("catalog_key", 0) == 10;
  EXPECT_TRUE(monster) << categories.dump();
}

// Only the owner lists and decides; others are refused and nothing changes.
TEST_F(WorldMembershipRoutes, OnlyTheOwnerListsAndDecides) {
  // Makes the first case below a real member, and is why the total at the end is one above the
  // sample's.
  Join(applicant_, "가입희망자");
  // The first waiting application and page are remembered, so the end of the test can show that
  // the refused calls left them in place.
  const int waiting =
      Rows(List("worldmanagement/worldmemberprogress", owner_), "worlduser")[0].value("world_user_key", 0);
  const int page =
      Rows(List("worldmanagement/detailprogress", owner_), "world_detail")[0].value("world_list_detail_key", 0);
  struct Who {
    const char* name;
    const std::string* token;
    int err;
  };
  // The signed-in users get a result code from the route, the guest an HTTP 401, which Err gives
  // as -401. The null token becomes an empty one.
  const Who others[] = {{"a member", &applicant_, WorldApi::kNotOwner},
                        {"a non-member", &visitor_, WorldApi::kNotOwner},
                        {"a guest", nullptr, -401}};
  for (const Who& who : others) {
    SCOPED_TRACE(who.name);
    const std::string token = who.token ? *who.token : "";
    for (const char* path : {"worldmanagement/worldmemberprogress", "worldmanagement/worldmembercompleted",
                             "worldmanagement/detailprogress", "worldmanagement/detailcompleted"}) {
      SCOPED_TRACE(path);
      EXPECT_EQ(Err(List(path, token)), who.err);
    }
    EXPECT_EQ(Decide(waiting, 1, token), who.err);
    EXPECT_EQ(Err(Post("worldmanagement/detailsubmit",
                       {{"world_list_detail_key", std::to_string(page)}, {"allow_yn", "1"}}, token)),
              who.err);
    EXPECT_EQ(
        Err(Post("worldmanagement/worldmemberwithdrawal",
                 {{"world_user_key", std::to_string(MembershipOf("별빛여행자"))}, {"reason", "규칙 위반"}}, token)),
        who.err);
    // The heir is a member, and the owner could hand the world over to them, so the refusal is due
    // to the caller alone.
    EXPECT_EQ(
        Err(Post("worldmanagement/worldownertransfer",
                 {{"world_key", std::to_string(kWorld)}, {"auser_key", std::to_string(UserKey("가입희망자"))}}, token)),
        who.err);
    // For the signed-in users it is enough that the call fails; the exact code is checked for the
    // guest alone.
    const int reordered = Err(Post("worldpagehome/itemdetailsortupdate",
                                   {{"world_key", std::to_string(kWorld)}, {"sortudpate", "[]"}}, token));
    EXPECT_NE(reordered, result::kOk);
    if (!who.token) {
      EXPECT_EQ(reordered, who.err);
    }
  }
  // Nothing moved.
  EXPECT_EQ(Rows(List("worldmanagement/worldmemberprogress", owner_), "worlduser")[0].value("world_user_key", 0),
            waiting);
  EXPECT_EQ(Rows(List("worldmanagement/detailprogress", owner_), "world_detail")[0].value("world_list_detail_key", 0),
            page);
  // 35 sample members and the one who joined above make 36. An accepted application or a banished
  // member would have changed it.
  EXPECT_EQ(Members()["worlduser"]["total"], kSampleMembers + 1);
  EXPECT_EQ(Role(owner_), 1);
}

// Takes two applications through the same steps in one world, one accepted and one refused. After
// each step it reads the applicant's own view and the owner's lists, so both sides have to agree.
TEST_F(WorldMembershipRoutes, AnAcceptedApplicationMakesAMemberAndARefusedOneEndsIt) {
  const std::string world = std::to_string(kWorld);
  struct Case {
    const char* name;
    const std::string* token;
    const char* nickname;
    int allow;
    int role;  // after the decision
  };
  const Case cases[] = {{"accepted", &applicant_, "가입희망자", 1, 3}, {"refused", &second_, "두번째신청자", 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The nickname makes the text unique, so the check on the last waiting row cannot match the
    // other applicant's.
    const std::string intro = std::string("함께 하고 싶어요 ✨ ") + c.nickname;
    ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", intro}}, *c.token)), result::kOk);
    EXPECT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", intro}}, *c.token)),
              WorldApi::kNoApplication)
        << "a second application while one waits";
    EXPECT_EQ(Post("worldpagehome/worldmembercheck", {{"world_key", world}}, *c.token).value("allow_yn", -1), 0);
    // Each applicant has applied to this world alone, so the first row of their own list is this
    // application.
    Json mine = Post("myworldmemberlist", {{"page", "1"}, {"paginate", "30"}}, *c.token);
    EXPECT_EQ(Rows(mine, "worldlist")[0].value("allow_yn", -1), 0);
    const int application = WaitingApplication(c.nickname);
    ASSERT_GT(application, 0);
    const Json waiting = Rows(List("worldmanagement/worldmemberprogress", owner_), "worlduser");
    EXPECT_EQ(waiting[waiting.size() - 1].value("intro", ""), intro) << "the newest application is the last";

    ASSERT_EQ(Decide(application, c.allow, owner_), result::kOk);
    EXPECT_EQ(WaitingApplication(c.nickname), 0);
    // The sample's decided applications carry sequence 0, which puts them behind a decision made
    // in the test.
    const Json decided = Rows(List("worldmanagement/worldmembercompleted", owner_), "worlduser");
    EXPECT_EQ(decided[0].value("world_user_key", 0), application) << "the latest decision comes first";
    EXPECT_EQ(decided[0].value("allow_yn", 0), c.allow);
    EXPECT_EQ(Role(*c.token), c.role);
    EXPECT_EQ(Holds(Rows(Members(), "worlduser"), "nick_nm", c.nickname), c.allow == 1);
    mine = Post("myworldmemberlist", {{"page", "1"}, {"paginate", "30"}}, *c.token);
    EXPECT_EQ(Rows(mine, "worldlist")[0].value("allow_yn", -1), c.allow);
    // The same decision is sent again, and the code tells how the first one went: 46 after an
    // acceptance, 3 after a refusal.
    EXPECT_EQ(Decide(application, c.allow, owner_), c.allow == 1 ? 46 : 3) << "decided once only";
  }
  // Only one of the two applicants got in: 35 + 1 = 36.
  EXPECT_EQ(Members()["worlduser"]["total"], kSampleMembers + 1);
  Json home = Post("worldpagehome_V1", {{"world_key", world}}, "");
  // The home counts the owner too, so 35 + 1 + 1 = 37.
  EXPECT_EQ(home["worldlist"][0].value("usercnt", 0), kSampleMembers + 2);
  EXPECT_EQ(Err(Post("worldpagehome/worldmembercheck", {{"world_key", world}}, applicant_)), WorldApi::kAlreadyMember);
}

TEST_F(WorldMembershipRoutes, ABanishedMemberIsGoneAndMayNotApplyAgain) {
  Join(applicant_, "가입희망자");
  // Read before the banishing, since the list no longer gives the key afterwards. The second
  // attempt below needs it to name a member who is gone.
  const int membership = MembershipOf("가입희망자");
  ASSERT_GT(membership, 0);
  const FormFields banish{{"world_user_key", std::to_string(membership)}, {"reason", "운영 원칙 위반"}};
  ASSERT_EQ(Err(Post("worldmanagement/worldmemberwithdrawal", banish, owner_)), result::kOk);
  EXPECT_EQ(MembershipOf("가입희망자"), 0);
  EXPECT_EQ(Members()["worlduser"]["total"], kSampleMembers);
  // The role is 0, as for somebody who never joined. What sets a banished user apart is the code
  // the next application gets.
  EXPECT_EQ(Role(applicant_), 0);
  EXPECT_EQ(Err(Post("worldpagehome/signup", {{"world_key", std::to_string(kWorld)}, {"intro", "다시 받아 주세요"}},
                     applicant_)),
            WorldApi::kBanished);
  EXPECT_EQ(Err(Post("worldmanagement/worldmemberwithdrawal", banish, owner_)), WorldApi::kNoSuchMember);
  // A sample member goes the same way.
  const FormFields sample{{"world_user_key", std::to_string(MembershipOf("달토끼"))}, {"reason", "장기 미활동"}};
  ASSERT_EQ(Err(Post("worldmanagement/worldmemberwithdrawal", sample, owner_)), result::kOk);
  EXPECT_EQ(MembershipOf("달토끼"), 0);
  // The member who joined is already out of the count, so losing one of the 35 leaves 34.
  EXPECT_EQ(Members()["worlduser"]["total"], kSampleMembers - 1);
}

// Tries two heirs who must be turned down, then a real member, and checks that owner and member
// have changed places in each view of the world.
TEST_F(WorldMembershipRoutes, TheOwnerHandsTheWorldToAMemberOnly) {
  const std::string world = std::to_string(kWorld);
  auto transfer = [&](const std::string& heir, const std::string& token) {
    return Err(Post("worldmanagement/worldownertransfer",
                    {{"world_key", world}, {"auser_key", std::to_string(UserKey(heir))}}, token));
  };
  // An account by itself is not enough: this user exists but has not joined.
  EXPECT_EQ(transfer("지나가는손님", owner_), WorldApi::kNoSuchMember);
  EXPECT_EQ(transfer("카카오독자", owner_), WorldApi::kNoSuchMember) << "to oneself";
  // Has to come before the hand-over, because Join accepts the application as owner_.
  Join(applicant_, "가입희망자");
  ASSERT_EQ(transfer("가입희망자", owner_), result::kOk);
  EXPECT_EQ(Role(applicant_), 1);
  // The former owner stays in the world as a plain member, so the members list below must hold
  // them and no longer the new owner.
  EXPECT_EQ(Role(owner_), 3);
  Json members = Members();
  EXPECT_EQ(members["worldowner"].value("nick_nm", ""), "가입희망자");
  EXPECT_TRUE(Holds(Rows(members, "worlduser"), "nick_nm", "카카오독자"));
  EXPECT_FALSE(Holds(Rows(members, "worlduser"), "nick_nm", "가입희망자"));
  EXPECT_EQ(Post("worldpagehome_V1", {{"world_key", world}}, "")["worldlist"][0].value("nick_nm", ""), "가입희망자");
  // The former owner manages nothing any more; the new one does.
  EXPECT_EQ(Err(List("worldmanagement/worldmemberprogress", owner_)), WorldApi::kNotOwner);
  EXPECT_EQ(Err(List("worldmanagement/worldmemberprogress", applicant_)), result::kOk);
  // The heir named here is a member by now, so it is the caller who is refused.
  EXPECT_EQ(transfer("카카오독자", owner_), WorldApi::kNotOwner);
}

// A sample world has no owner here: anyone signed in runs it, until it is handed to a member.
TEST_F(WorldMembershipRoutes, ASampleWorldHandedToAMemberIsRunByThatMemberAlone) {
  const int sample = 1201;  // joined at once, without the owner's decision
  const std::string world = std::to_string(sample);
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "안녕하세요"}}, visitor_)), result::kOk);
  // This user has not joined, yet may read the list, and hands the world over in the next call.
  EXPECT_EQ(Err(Post("worldmanagement/worldmemberprogress", World(sample), applicant_)), result::kOk);
  ASSERT_EQ(Err(Post("worldmanagement/worldownertransfer",
                     {{"world_key", world}, {"auser_key", std::to_string(UserKey("지나가는손님"))}}, applicant_)),
            result::kOk);
  EXPECT_EQ(Post("worldpagehome/role", {{"world_key", world}}, visitor_).value("role", 0), 1);
  // The same request with the same token as before the hand-over; the new owner is the one thing
  // that has changed.
  EXPECT_EQ(Err(Post("worldmanagement/worldmemberprogress", World(sample), applicant_)), WorldApi::kNotOwner);
  EXPECT_EQ(Err(Post("worldmanagement/worldmemberprogress", World(sample), visitor_)), result::kOk);
  EXPECT_EQ(Post("worldpagehome/members", World(sample), "")["worldowner"].value("nick_nm", ""), "지나가는손님");
}

// Follows pages from writing to decision. Whether a page waits depends on the writer and the
// world, and a waiting or refused page must be missing from the lists of guests and owner alike.
TEST_F(WorldMembershipRoutes, AMembersPageWaitsForTheOwnersApprovalWhereNothingIsAddedAtOnce) {
  Join(applicant_, "가입희망자");
  Join(second_, "두번째신청자");
  auto add = [&](int listKey, const std::string& title, const std::string& token) {
    return Err(Post("worldpagehome/itemdetailadd",
                    {{"world_list_key", std::to_string(listKey)},
                     {"list_title", title},
                     {"content", "본문"},
                     {"intro", "소개"},
                     {"img_url", ""}},
                    token));
  };
  // Pages are found by title, so each title in this test has to be unique. It reads the waiting
  // list of kWorld, not of another world.
  auto waitingKey = [&](const std::string& title) {
    for (const Json& p : Rows(List("worldmanagement/detailprogress", owner_), "world_detail"))
      if (p.value("dtitle", "") == title) return p.value("world_list_detail_key", 0);
    return 0;
  };
  struct Case {
    const char* name;
    int listKey;
    const std::string* writer;
    const char* title;
    bool waits;
  };
  const int autoList = kAutoAddWorld * 10 + 1;
  // The third case needs owner_ to be a plain member of that world; as its owner they would prove
  // nothing about a member's page.
  ASSERT_EQ(Post("worldpagehome/role", {{"world_key", std::to_string(kAutoAddWorld)}}, owner_).value("role", 0), 3);
  // The first two cases share a category and differ in the writer; the third is a member again, in
  // a world that adds pages at once.
  const Case cases[] = {
      {"a member's page", kCharacterCategory, &applicant_, "기다리는 페이지 🌙", true},
      {"the owner's page", kCharacterCategory, &owner_, "주인의 페이지", false},
      {"a member's page where pages are added at once", autoList, &owner_, "바로 올라간 페이지", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(add(c.listKey, c.title, *c.writer), result::kOk);
    EXPECT_EQ(Has(PageTitles(c.listKey, ""), c.title), !c.waits);
    EXPECT_EQ(Has(PageTitles(c.listKey, owner_), c.title), !c.waits);
    // The other category belongs to a world whose waiting list waitingKey does not read.
    if (c.listKey == kCharacterCategory) {
      EXPECT_EQ(waitingKey(c.title) != 0, c.waits);
    }
  }
  // Approved: listed, and at the top of the decided pages with its decision time.
  const int approved = waitingKey("기다리는 페이지 🌙");
  ASSERT_EQ(Err(Post("worldmanagement/detailsubmit",
                     {{"world_list_detail_key", std::to_string(approved)}, {"allow_yn", "1"}}, owner_)),
            result::kOk);
  EXPECT_TRUE(Has(PageTitles(kCharacterCategory, ""), "기다리는 페이지 🌙"));
  EXPECT_EQ(waitingKey("기다리는 페이지 🌙"), 0);
  Json decided = Rows(List("worldmanagement/detailcompleted", owner_), "world_detail");
  EXPECT_EQ(decided[0].value("world_list_detail_key", 0), approved);
  EXPECT_EQ(decided[0].value("allow_yn", 0), 1);
  EXPECT_FALSE(decided[0].value("allow_dt", "").empty());
  // Refused: in no list, ever.
  ASSERT_EQ(add(kCharacterCategory, "거절될 페이지", second_), result::kOk);
  const int refused = waitingKey("거절될 페이지");
  ASSERT_EQ(Err(Post("worldmanagement/detailsubmit",
                     {{"world_list_detail_key", std::to_string(refused)}, {"allow_yn", "2"}}, owner_)),
            result::kOk);
  EXPECT_FALSE(Has(PageTitles(kCharacterCategory, owner_), "거절될 페이지"));
  EXPECT_EQ(waitingKey("거절될 페이지"), 0);
  decided = Rows(List("worldmanagement/detailcompleted", owner_), "world_detail");
  EXPECT_EQ(decided[0].value("allow_yn", 0), 2);
  // An approval sent after the refusal: the first decision stands, and the reply is 3.
  EXPECT_EQ(Err(Post("worldmanagement/detailsubmit",
                     {{"world_list_detail_key", std::to_string(refused)}, {"allow_yn", "1"}}, owner_)),
            3)
      << "decided once only";
}

// Reads the ranking as a guest, a non-member and the owner, joins its two pages, and uses the
// whole list to check the rank the owner is told.
TEST_F(WorldMembershipRoutes, WeeklyRanksComeInPagesOfThirtyMostPointsFirst) {
  const std::string world = std::to_string(kWorld);
  auto page = [&](int n, const char* path, const std::string& token) {
    return Post(path, {{"world_key", world}, {"page", std::to_string(n)}, {"paginate", "30"}},
                token)["worldweekrank"]["data"];
  };
  Json first = page(1, "worldpagehome/weekranksnauth", "");
  Json second = page(2, "worldpagehome/weekranks", visitor_);
  ASSERT_EQ(first.size(), 30u);
  // The owner is ranked with the members: 36 in all, so 30 on the first page and 6 on the second.
  EXPECT_EQ(second.size(), static_cast<size_t>(kSampleMembers + 1 - 30));
  // Compares whole rows in order, so neither a place nor a value may depend on who asks.
  EXPECT_EQ(page(1, "worldpagehome/weekranks", owner_), first) << "one ranking for everybody";
  Json all = first;
  for (const Json& e : second) all.push_back(e);
  // Starts at 1 to compare each row with the one before, across the page break too. Equal points
  // are allowed.
  for (size_t i = 1; i < all.size(); ++i)
    EXPECT_GE(all[i - 1].value("world_user_exp", 0), all[i].value("world_user_exp", 0)) << i;
  struct Case {
    const char* name;
    const std::string* token;
    int err;
    int role;
  };
  const Case cases[] = {{"the owner", &owner_, result::kOk, 1},
                        {"a non-member", &visitor_, WorldApi::kNoWeeklyRank, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json mine = Post("worldpagehome/myweekranks", {{"world_key", world}}, *c.token);
    EXPECT_EQ(Err(mine), c.err);
    // Role 0 is expected even in the error reply, so "myworldweekranks" must be there for a
    // non-member too; without it the value would be -1.
    EXPECT_EQ(mine["myworldweekranks"].value("role", -1), c.role);
    if (c.err == result::kOk) {
      const int rank = mine.value("rank", 0);
      // Ranks count from 1, so rank 1 is row 0. Stopping at 0 keeps the index below from wrapping
      // round to a huge number.
      ASSERT_GT(rank, 0);
      EXPECT_EQ(all[static_cast<size_t>(rank - 1)].value("nick_nm", ""), "카카오독자");
    }
  }
}

}  // namespace
}  // namespace backend
