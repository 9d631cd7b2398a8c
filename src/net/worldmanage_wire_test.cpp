// What the world management, background page, widget, vote and world item endpoints put on the
// wire, written out by hand from the endpoint tables and checked against the loopback backend.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "net/world_manage_requests.h"
#include "testing/test_host.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = std::vector<std::pair<std::string, std::string>>;

// Expected as the snsauth value in the visit and visitor count forms. Taking it from TestHost
// keeps those expectations equal to the key the test host defines, instead of repeating the text
// here.
constexpr const char* kKey = TestHost::kTestVerifyKey;
// The calls pass this number while the expected forms spell it out as the text "1201", so a change
// here needs the same change in the forms below.
constexpr int kWorld = 1201;

using testhost::WireCase;
// Both handlers of an operation end its call; the reply type does not matter here.
using Done = testhost::EndCall;
using ErrorDone = testhost::EndCall;

// Gives the signed-in tests one common account. A test that does not call SignIn runs as a guest,
// and the guest tests below depend on that.
class WorldManageWireTest : public testhost::WireTest {
 protected:
  // The values matter to later tests: the nickname is looked for in the attendance and voter
  // lists, and the 500 coins are the starting balance of the purchase arithmetic.
  void SignIn() {
    backend::Account account;
    account.nickname = "달빛관리자";
    account.coins = 500;
    // The qualified name is required. Inside this class the SignIn without parameters hides the
    // inherited one, so an unqualified call with an account would not compile.
    WireTest::SignIn(account);
  }
};

// Holds one row per call: a label, the call itself, then the path, Authorization value and form it
// should produce. Form is a vector of pairs and not a map, so two fields in swapped order compare
// as different even when their values are right.
TEST_F(WorldManageWireTest, EveryOperationSendsItsPathTokenAndFieldsInOrder) {
  // Has to come before Bearer() is read, because the rows compare against the signed-in header
  // value.
  SignIn();
  const std::string t = Bearer();
  // This text and the two after it are handed over as ready-made JSON and expected back unchanged
  // in one form field. The rows that use them capture by reference, so the strings must stay alive
  // until Check returns.
  const std::string layout = R"({"widgets":[{"type":3,"x":0,"y":1}]})";
  // Mixes numbers, quotes, brackets and Korean text, so a tag list that was re-encoded, reordered
  // or trimmed on its way into the form would no longer match.
  const std::string tags = R"([{"c_world_tag_key":3,"tag_nm":"판타지"},{"c_world_tag_key":9,"tag_nm":"로맨스"}])";
  // Serves as both the argument and the expected field of the votelistadd row, which therefore
  // compares the text with itself and not with a second copy.
  const std::string options = R"([{"content":"찬성","sort":0},{"content":"반대","sort":1}])";
  using C = std::function<void()>;
  // In the two submit rows a true argument becomes allow_yn "1", and the key is sent with its
  // sign, so -7 is expected as "-7". The false side of the flags is in IrregularFormsSignedIn, as
  // it does not map the same way for all of them.
  Check({
      {"detailprogress",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldDetailProgress(kWorld, 2, 15, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/detailprogress",
       t,
       {{"world_key", "1201"}, {"page", "2"}, {"paginate", "15"}}},
      {"detailcompleted",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldDetailCompleted(kWorld, 1, 20, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/detailcompleted",
       t,
       {{"world_key", "1201"}, {"page", "1"}, {"paginate", "20"}}},
      {"detailsubmit",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldDetailSubmit(-7, true, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/detailsubmit",
       t,
       {{"world_list_detail_key", "-7"}, {"allow_yn", "1"}}},
      {"worldmemberprogress",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldMemberProgress(kWorld, 1, 10, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldmemberprogress",
       t,
       {{"world_key", "1201"}, {"page", "1"}, {"paginate", "10"}}},
      {"worldmembercompleted",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldMemberCompleted(kWorld, 3, 5, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldmembercompleted",
       t,
       {{"world_key", "1201"}, {"page", "3"}, {"paginate", "5"}}},
      {"worldmembersubmit",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldMemberSubmit(88, true, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldmembersubmit",
       t,
       {{"world_user_key", "88"}, {"allow_yn", "1"}}},
      {"worldmemberwithdrawal",
       [](HttpConnector&, C d) {
         // The reason contains blanks and Korean letters and is expected back as it was given, so
         // the comparison is made on decoded field values and not on percent-encoded text.
         WorldManageRequests::ReqWorldMemberWithdraw(91, "욕설 및 비방", Done{d}, ErrorDone(d));
       },
       "/api/worldmanagement/worldmemberwithdrawal",
       t,
       {{"world_user_key", "91"}, {"reason", "욕설 및 비방"}}},
      {"worldedit",
       [](HttpConnector&, C d) {
         // Title, content and image path are all strings, so the compiler would accept them in the
         // wrong order. Three different values make such a swap show up as a mismatch in the form.
         WorldManageRequests::ReqWorldEdit(kWorld, "푸른 달의 왕국", "달빛 아래 펼쳐지는 이야기",
                                           "world/1201/cover.png", Done{d}, ErrorDone(d));
       },
       "/api/worldmanagement/worldedit",
       t,
       {{"world_key", "1201"},
        {"title", "푸른 달의 왕국"},
        {"content", "달빛 아래 펼쳐지는 이야기"},
        {"img_url", "world/1201/cover.png"}}},
      {"worldownertransfer",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldTransfer(kWorld, 10002, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldownertransfer",
       t,
       {{"world_key", "1201"}, {"auser_key", "10002"}}},
      {"worldlistimgedit",
       [](HttpConnector&, C d) {
         // Addressed by world_list_key alone: 3401 is the key of a list entry, and no world_key
         // goes out with it.
         WorldManageRequests::ReqWorldListImageEdit(3401, "world/list/3401.png", Done{d}, ErrorDone(d));
       },
       "/api/worldmanagement/worldlistimgedit",
       t,
       {{"world_list_key", "3401"}, {"img_url", "world/list/3401.png"}}},
      {"worldimgedit with no image",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldImageEdit(kWorld, "", Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldimgedit",
       t,
       {{"world_key", "1201"}, {"img_url", ""}}},
      {"worldintroedit",
       [](HttpConnector&, C d) {
         // The introduction travels in the field called content, the same name worldedit uses for
         // its text, while worldnmedit sends its name as title.
         WorldManageRequests::ReqWorldIntroEdit(kWorld, "별이 지지 않는 나라", Done{d}, ErrorDone(d));
       },
       "/api/worldmanagement/worldintroedit",
       t,
       {{"world_key", "1201"}, {"content", "별이 지지 않는 나라"}}},
      {"worldnmedit",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldNameEdit(kWorld, "은하 연대기", Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldnmedit",
       t,
       {{"world_key", "1201"}, {"title", "은하 연대기"}}},
      {"worldtagedit",
       [&](HttpConnector&, C d) { WorldManageRequests::ReqWorldTagEdit(kWorld, tags, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldtagedit",
       t,
       {{"world_key", "1201"}, {"tag", tags}}},
      {"worldpagehome/delete",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldDelete(1299, Done{d}, ErrorDone(d)); },
       "/api/worldpagehome/delete",
       t,
       {{"world_key", "1299"}}},

      {"worldbgpage/list",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldPageList(kWorld, Done{d}, ErrorDone(d)); },
       "/api/worldbgpage/list",
       t,
       {{"world_key", "1201"}, {"page", "1"}, {"paginate", "10"}}},
      {"worldbgpage/add",
       [&](HttpConnector&, C d) {
         // The last argument is a bool and turns into show_yn "1" here. The layout stays one JSON
         // text inside position_info and is not split into fields of its own.
         WorldManageRequests::ReqWorldPageAdd(kWorld, "bg/page2.png", layout, true, Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/add",
       t,
       {{"world_key", "1201"}, {"img_url", "bg/page2.png"}, {"position_info", layout}, {"show_yn", "1"}}},
      {"worldbgpage/destory",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldPageRemove(kWorld, 77, Done{d}, ErrorDone(d)); },
       "/api/worldbgpage/destory",
       t,
       {{"world_key", "1201"}, {"world_bg_key", "77"}}},
      {"worldbgpage/positionupdate",
       [&](HttpConnector&, C d) { WorldManageRequests::ReqWorldPageUpdate(kWorld, 77, layout, Done{d}, ErrorDone(d)); },
       "/api/worldbgpage/positionupdate",
       t,
       {{"world_key", "1201"}, {"world_bg_key", "77"}, {"position_info", layout}}},
      {"worldbgpage/sortupdate",
       [](HttpConnector&, C d) {
         // The order of the pages is JSON text built by the caller and sent as a single field. The
         // raw string is written twice, once as argument and once as expectation, so both have to
         // change together.
         WorldManageRequests::ReqWorldPageSortUpdate(kWorld, R"([{"world_bg_key":78,"sort":0}])", Done{d},
                                                     ErrorDone(d));
       },
       "/api/worldbgpage/sortupdate",
       t,
       {{"world_key", "1201"}, {"sortudpate", R"([{"world_bg_key":78,"sort":0}])"}}},
      {"worldbgpage/showynupdate",
       [](HttpConnector&, C d) {
         // True maps to show_yn "1". Both keys are sent, the world first and then the page, as in
         // the other calls that change one page.
         WorldManageRequests::ReqWorldPageMakePublic(kWorld, 77, true, Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/showynupdate",
       t,
       {{"world_key", "1201"}, {"world_bg_key", "77"}, {"show_yn", "1"}}},
      {"worldbgpage/bgimageupdate",
       [](HttpConnector&, C d) {
         // The image path goes into bg_img_url here, while worldbgpage/add sends its image as
         // img_url. The two names are not interchangeable.
         WorldManageRequests::ReqWorldPageBgUpdate(kWorld, 77, "bg/night.png", Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/bgimageupdate",
       t,
       {{"world_key", "1201"}, {"world_bg_key", "77"}, {"bg_img_url", "bg/night.png"}}},
      {"worldbgpage/bgcommonupdate",
       [](HttpConnector&, C d) {
         // Applies to the world and not to one page, so world_bg_key is absent and the settings go
         // out as JSON text in property.
         WorldManageRequests::ReqWorldPageCommonBgUpdate(kWorld, R"({"blur":2})", Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/bgcommonupdate",
       t,
       {{"world_key", "1201"}, {"property", R"({"blur":2})"}}},
      {"worldwidget/attend",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldAttend(kWorld, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/attend",
       t,
       {{"world_key", "1201"}}},
      {"worldwidget/attendchk",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldCheckAttend(kWorld, true, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/attendchk",
       t,
       {{"world_key", "1201"}}},
      {"worldwidget/attenduserlist",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldAttendUserList(kWorld, 2, 30, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/attenduserlist",
       t,
       {{"world_key", "1201"}, {"page", "2"}, {"paginate", "30"}}},
      {"worldwidget/visitor",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVisit(kWorld, "device-abc", Done{d}, ErrorDone(d)); },
       "/api/worldwidget/visitor",
       t,
       {{"world_key", "1201"}, {"snsauth", kKey}, {"deviceToken", "device-abc"}}},
      {"worldwidget/visitorcount",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVisitorCount(kWorld, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/visitorcount",
       t,
       {{"world_key", "1201"}, {"snsauth", kKey}}},
      {"world/votesubjectadd",
       [](HttpConnector&, C d) {
         // The end time is passed as finished text and expected letter for letter, including the
         // blank between date and time. The caller is the one who decides its format.
         WorldManageRequests::ReqWorldVoteSubjectAdd(kWorld, "다음 이야기의 배경은?", R"({"type":1})",
                                                     "2026-03-01 18:30:00", Done{d}, ErrorDone(d));
       },
       "/api/world/votesubjectadd",
       t,
       {{"world_key", "1201"},
        {"title", "다음 이야기의 배경은?"},
        {"property", R"({"type":1})"},
        {"end_dt", "2026-03-01 18:30:00"}}},
      {"world/votelistadd",
       [&](HttpConnector&, C d) {
         // Carries both the world key and the vote key (5), with the options as one JSON array. A
         // single call can therefore add several options.
         WorldManageRequests::ReqWorldVoteItemAdd(kWorld, 5, options, Done{d}, ErrorDone(d));
       },
       "/api/world/votelistadd",
       t,
       {{"world_key", "1201"}, {"world_vote_key", "5"}, {"voletlist", options}}},
      {"world/votedelete",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteRemove(kWorld, 5, Done{d}, ErrorDone(d)); },
       "/api/world/votedelete",
       t,
       {{"world_key", "1201"}, {"world_vote_key", "5"}}},
      {"world/voteend",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteEnd(kWorld, 6, Done{d}, ErrorDone(d)); },
       "/api/world/voteend",
       t,
       {{"world_key", "1201"}, {"world_vote_key", "6"}}},
      {"world/voteviewauth",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteInfo(kWorld, 6, Done{d}, ErrorDone(d)); },
       "/api/world/voteviewauth",
       t,
       {{"world_key", "1201"}, {"world_vote_key", "6"}}},
      {"world/votecast",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVote(kWorld, 31, Done{d}, ErrorDone(d)); },
       "/api/world/votecast",
       t,
       {{"world_key", "1201"}, {"world_vote_list_key", "31"}}},
      {"world/votecancel",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteCancel(kWorld, 31, Done{d}, ErrorDone(d)); },
       "/api/world/votecancel",
       t,
       {{"world_key", "1201"}, {"world_vote_list_key", "31"}}},
      {"world/voteuserlist",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteUserList(6, 31, 1, 20, Done{d}, ErrorDone(d)); },
       "/api/world/voteuserlist",
       t,
       {{"world_vote_key", "6"}, {"world_vote_list_key", "31"}, {"page", "1"}, {"paginate", "20"}}},
      {"world/item/buy",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldBuyItem(601, kWorld, Done{d}, ErrorDone(d)); },
       "/api/world/item/buy",
       t,
       {{"item_key", "601"}, {"world_key", "1201"}}},
      {"world/item/buylist",
       [](HttpConnector&, C d) {
         // The type list is one comma-separated string and keeps the caller's order:
         // "24,20,21,22,23" must not come out sorted as "20,21,22,23,24".
         WorldManageRequests::ReqWorldBuyItemList("24,20,21,22,23", kWorld, Done{d}, ErrorDone(d));
       },
       "/api/world/item/buylist",
       t,
       {{"item_type", "24,20,21,22,23"}, {"world_key", "1201"}}},
      {"world/item/buylist/package",
       [](HttpConnector&, C d) {
         // The package's item key comes before the world key in both the arguments and the form.
         // Both are integers, so the differing values 601 and 1201 are what reveals a swap.
         WorldManageRequests::ReqWorldBuyItemListInPackage(601, kWorld, Done{d}, ErrorDone(d));
       },
       "/api/world/item/buylist/package",
       t,
       {{"item_key", "601"}, {"world_key", "1201"}}},
  });
}

// Paths picked by sign-in or argument, flags mapped to numbers, fixed fields and texts the
// caller builds.
TEST_F(WorldManageWireTest, IrregularFormsSignedIn) {
  // Needed for the last row: with a signed-in user the member flag alone decides between attendchk
  // and attendcount. A guest gets attendcount whatever the flag says, as GuestCases shows.
  SignIn();
  // Read after signing in, for the same reason as in the test above.
  const std::string t = Bearer();
  using C = std::function<void()>;
  // Two kinds of flag are told apart here. A decision maps true to 1 and false to 2, since 0 is
  // what a page still waiting carries in allow_yn. A visibility flag maps true to 1 and false to
  // 0. Using one mapping for both would break one of the groups.
  Check({
      {"a rejected page sends 2, never 0",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldDetailSubmit(4, false, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/detailsubmit",
       t,
       {{"world_list_detail_key", "4"}, {"allow_yn", "2"}}},
      {"a rejected application sends 2, never 0",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldMemberSubmit(88, false, Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldmembersubmit",
       t,
       {{"world_user_key", "88"}, {"allow_yn", "2"}}},
      {"every tag removed sends an empty JSON array",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldTagEdit(kWorld, "[]", Done{d}, ErrorDone(d)); },
       "/api/worldmanagement/worldtagedit",
       t,
       {{"world_key", "1201"}, {"tag", "[]"}}},
      {"a hidden page sends show_yn 0",
       [](HttpConnector&, C d) {
         // An empty image path is still sent as an empty field and not left out, so the form keeps
         // its four fields in their usual places.
         WorldManageRequests::ReqWorldPageAdd(kWorld, "", "{}", false, Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/add",
       t,
       {{"world_key", "1201"}, {"img_url", ""}, {"position_info", "{}"}, {"show_yn", "0"}}},
      {"making a page private sends show_yn 0",
       [](HttpConnector&, C d) {
         // One call serves both directions: the same path is used for showing and hiding a page,
         // and the flag alone tells them apart.
         WorldManageRequests::ReqWorldPageMakePublic(kWorld, 12, false, Done{d}, ErrorDone(d));
       },
       "/api/worldbgpage/showynupdate",
       t,
       {{"world_key", "1201"}, {"world_bg_key", "12"}, {"show_yn", "0"}}},
      {"a signed-in non-member only reads the count",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldCheckAttend(kWorld, false, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/attendcount",
       t,
       {{"world_key", "1201"}}},
  });
}

// A guest's operations with a guest form. The header value is "Bearer " with nothing after it.
std::vector<WireCase> GuestCases() {
  using C = std::function<void()>;
  // The rows capture nothing from this function, so the vector can be returned and its calls run
  // later by either guest test. Three of them also show the sign-in state choosing the path: the
  // same calls reach attendchk, visitor and voteviewauth when signed in. The visitor count uses
  // one path for both.
  return {
      {"a guest member still only reads the count",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldCheckAttend(kWorld, true, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/attendcount",
       "Bearer ",
       {{"world_key", "1201"}}},
      {"a guest visit goes to the guest path with verification and device",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVisit(kWorld, "device-guest", Done{d}, ErrorDone(d)); },
       "/api/worldwidget/nauthvisitor",
       "Bearer ",
       {{"world_key", "1201"}, {"snsauth", kKey}, {"deviceToken", "device-guest"}}},
      {"a guest reads a vote on the guest path",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVoteInfo(kWorld, 6, Done{d}, ErrorDone(d)); },
       "/api/world/voteview",
       "Bearer ",
       {{"world_key", "1201"}, {"world_vote_key", "6"}}},
      {"a guest reads the visitor count",
       [](HttpConnector&, C d) { WorldManageRequests::ReqWorldVisitorCount(kWorld, Done{d}, ErrorDone(d)); },
       "/api/worldwidget/visitorcount",
       "Bearer ",
       {{"world_key", "1201"}, {"snsauth", kKey}}},
  };
}

// The backend's HTTP parser drops the blank that ends a header value, as HTTP allows, so the
// loopback backend sees "Bearer"; the exact value the client sends is checked on the scripted
// transport below.
TEST_F(WorldManageWireTest, IrregularFormsAsGuest) {
  // Works on its own copy of the rows, so the trailing blank that the scripted test expects stays
  // intact in GuestCases.
  std::vector<WireCase> cases = GuestCases();
  // Replaces the expected header in each row of the copy. Iterating by value instead of by
  // reference would change temporaries and leave the blank in place, and the comparison would then
  // fail.
  for (WireCase& c : cases) c.authorization = "Bearer";
  Check(cases);
}

// Uses no fixture: it makes its own TestHost and looks at the request as the client hands it to
// the transport, before a parser could alter the header.
TEST(WorldManageWireScripted, AGuestSendsBearerWithNothingAfterIt) {
  TestHost host;
  for (const WireCase& c : GuestCases()) {
    SCOPED_TRACE(c.name);
    // The inner callback is empty because the interest lies in the request and not in a reply. The
    // row's call goes through the connector that SentOnScript supplies.
    const WireRequest w = testhost::SentOnScript(host, [&](HttpConnector& n) { c.call(n, [] {}); });
    // Compares the whole address, so a wrong host, a doubled slash or an added query string fails
    // along with a wrong path.
    EXPECT_EQ(w.url, "http://backend.test" + c.path);
    // Here the blank counts: "Bearer" without it would not equal the "Bearer " written in the row.
    EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), c.authorization);
    EXPECT_EQ(w.form, c.form);
  }
}

}  // namespace

// ---- replies ----------------------------------------------------------------------------------

namespace {

// Ok and Err fit the calls whose reply is read as a plain Default_Ack. Calls with a reply type of
// their own use generic lambdas instead, so that Await's type argument settles the handler type.
class WorldManageWireReplies : public WorldManageWireTest {
 protected:
  using Ok = std::function<void(const Default_Ack&)>;
  using Err = HttpConnector::ErrorHandler;
};

// Follows one page through a decision. Three pages wait, the first is rejected, a second decision
// on it is refused, then the waiting list holds 3 - 1 = 2 and the rejected page heads the decided
// list.
TEST_F(WorldManageWireReplies, ADecidedPageLeavesTheWaitingListAndLeadsTheDecidedOne) {
  SignIn();
  auto waiting = Await<WorldDetailProgress_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldDetailProgress(kWorld, 1, 10, ok, err); });
  // An err of 0 is success throughout these tests. The two assertions stop the test here, since
  // the checks below would make no sense without data.
  ASSERT_EQ(waiting.result.err, 0);
  ASSERT_EQ(waiting.world_detail.total, 3);
  // Has to be a copy. The variable waiting is assigned again further down, and a reference into
  // its data would then dangle while the key is still needed.
  const WorldDetailStructure first = waiting.world_detail.data.at(0);
  EXPECT_EQ(first.nick_nm, "은빛여우");
  EXPECT_EQ(first.catalog_key, 2);
  // Value 0 marks a page that has not been decided yet. After the rejection below the same field
  // reads 2.
  EXPECT_EQ(first.allow_yn, 0);
  // Searches for a fragment instead of comparing the full text, so the rest of the body text may
  // change without breaking the test.
  EXPECT_NE(first.body_type.find("162cm"), std::string::npos);

  // Rejects on purpose, so that the decided list can be checked for 2, the value of a refusal.
  auto submit = Await<WorldDetailSubmit_Ack>([&](auto ok, auto err) {
    WorldManageRequests::ReqWorldDetailSubmit(first.world_list_detail_key, false, ok, err);
  });
  EXPECT_EQ(submit.result.err, 0);
  // Tries the opposite answer, so a backend that overwrote the first decision would be noticed.
  // The exact error number is left open.
  auto again = Await<WorldDetailSubmit_Ack>([&](auto ok, auto err) {
    WorldManageRequests::ReqWorldDetailSubmit(first.world_list_detail_key, true, ok, err);
  });
  EXPECT_NE(again.result.err, 0) << "a page is decided once";

  // Replies are snapshots; the list has to be requested again to show the effect of the decision.
  waiting = Await<WorldDetailProgress_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldDetailProgress(kWorld, 1, 10, ok, err); });
  EXPECT_EQ(waiting.world_detail.total, 2);
  // Asks for two entries per page so that paging can be checked together with the new entry.
  auto decided = Await<WorldDetailCompleted_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldDetailCompleted(kWorld, 1, 2, ok, err); });
  EXPECT_EQ(decided.world_detail.total, 3);
  // Three decided pages at two per page fill one page and half of another, which makes 2 the last
  // page.
  EXPECT_EQ(decided.world_detail.last_page, 2);
  ASSERT_EQ(decided.world_detail.data.size(), 2u);
  // The page decided a moment ago comes first, so new decisions are listed at the front. The size
  // assertion above makes the index valid.
  EXPECT_EQ(decided.world_detail.data[0].world_list_detail_key, first.world_list_detail_key);
  EXPECT_EQ(decided.world_detail.data[0].allow_yn, 2);
  // Checks that a decision time was stored, without naming it, because it depends on when the test
  // runs.
  EXPECT_FALSE(decided.world_detail.data[0].allow_dt.empty());
}

// Steps share one backend state and must keep their order: the first applicant is accepted, the
// second banished, and the later calls check that neither outcome can be undone by asking again.
TEST_F(WorldManageWireReplies, ApplicationsAreDecidedOnceAndABanishedApplicantCannotBeAccepted) {
  SignIn();
  auto waiting = Await<WorldMemberProgress_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberProgress(kWorld, 1, 10, ok, err); });
  // The exact size is asserted because entries 0, 1 and 2 are read below.
  ASSERT_EQ(waiting.worlduser.data.size(), 3u);
  EXPECT_EQ(waiting.worlduser.data[0].nick_nm, "구름정원");
  EXPECT_EQ(waiting.worlduser.data[0].userlv, 5);
  EXPECT_EQ(waiting.worlduser.data[2].user_block_type, 1);
  // Keys are taken from the reply and not written as numbers, so the test does not depend on which
  // keys the backend hands out.
  const int accepted = waiting.worlduser.data[0].world_user_key;
  const int banished = waiting.worlduser.data[1].world_user_key;

  struct Case {
    const char* name;
    int key;
    bool accept;
    int err;
  };
  // The rows run from top to bottom: accepting gives 0 the first time and 46 the second time for
  // the same key, so swapping them would fail both. Key 1 belongs to no application and is
  // answered with 1.
  const Case cases[] = {
      {"accepting a waiting applicant", accepted, true, 0},
      {"accepting them again", accepted, true, 46},
      {"an unknown application", 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Await<WorldMemberSubmit_Ack>(
        [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberSubmit(c.key, c.accept, ok, err); });
    EXPECT_EQ(r.result.err, c.err);
  }
  // Banishes an applicant who is still waiting, so no earlier acceptance is needed for a
  // withdrawal to succeed.
  auto out = Await<WorldMemberWithdraw_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberWithdraw(banished, "운영 정책 위반", ok, err); });
  EXPECT_EQ(out.result.err, 0);
  // The same request again must not succeed quietly. It gives 45, a different number from the 46
  // for a repeated acceptance.
  auto twice = Await<WorldMemberWithdraw_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberWithdraw(banished, "운영 정책 위반", ok, err); });
  EXPECT_EQ(twice.result.err, 45);
  // The application was never accepted, so 46 does not apply. The answer is 60, which tells a
  // banished applicant apart from an already accepted one.
  auto late = Await<WorldMemberSubmit_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberSubmit(banished, true, ok, err); });
  EXPECT_EQ(late.result.err, 60);

  // The acceptance has to appear at the front with allow_yn 1, even though the banishing was done
  // after it.
  auto decided = Await<WorldMemberCompleted_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldMemberCompleted(kWorld, 1, 10, ok, err); });
  ASSERT_FALSE(decided.worlduser.data.empty());
  EXPECT_EQ(decided.worlduser.data[0].world_user_key, accepted);
  EXPECT_EQ(decided.worlduser.data[0].allow_yn, 1);
}

// Covers the content checks of the edit calls and then the state after a delete. The table and the
// last call all act on the same world, so what follows the delete sees it gone.
TEST_F(WorldManageWireReplies, EditsCheckWhatTheySaveAndADeletedWorldIsGone) {
  SignIn();
  // Builds 93 ASCII letters. The name edit below has to refuse them with 5.
  const std::string tooLong(31 * 3, 'a');
  // Send takes both handlers, which lets Await supply its own. The replies are read as Default_Ack
  // since the error number is the one thing compared.
  struct Case {
    const char* name;
    std::function<void(Ok, Err)> send;
    int err;
  };
  // Order matters. Edits need the world to exist, so the delete comes after them, and the two rows
  // behind it expect 44. Refused content gives 5: a title of blanks, tags that are not JSON, a tag
  // without its key. An empty introduction and an empty tag array are accepted, and user 99999 as
  // new owner gives 45.
  const Case cases[] = {
      {"edit", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldEdit(kWorld, "은하 연대기", "소개", "w.png", ok, e); },
       0},
      {"edit with a blank title",
       [&](Ok ok, Err e) { WorldManageRequests::ReqWorldEdit(kWorld, "   ", "소개", "", ok, e); }, 5},
      {"name", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldNameEdit(kWorld, "별의 바다", ok, e); }, 0},
      {"name too long", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldNameEdit(kWorld, tooLong, ok, e); }, 5},
      {"intro", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldIntroEdit(kWorld, "", ok, e); }, 0},
      {"image", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldImageEdit(kWorld, "world/1201.png", ok, e); }, 0},
      {"category image",
       [&](Ok ok, Err e) { WorldManageRequests::ReqWorldListImageEdit(3401, "list/3401.png", ok, e); }, 0},
      {"no tags", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldTagEdit(kWorld, "[]", ok, e); }, 0},
      {"tags that are no JSON array",
       [&](Ok ok, Err e) { WorldManageRequests::ReqWorldTagEdit(kWorld, "판타지,로맨스", ok, e); }, 5},
      {"tag without its key",
       [&](Ok ok, Err e) { WorldManageRequests::ReqWorldTagEdit(kWorld, R"([{"tag_nm":"a"}])", ok, e); }, 5},
      {"hand over to nobody", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldTransfer(kWorld, 99999, ok, e); }, 45},
      {"delete", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldDelete(kWorld, ok, e); }, 0},
      {"delete again", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldDelete(kWorld, ok, e); }, 44},
      {"edit the deleted world", [&](Ok ok, Err e) { WorldManageRequests::ReqWorldNameEdit(kWorld, "유령", ok, e); },
       44},
  };
  // The label goes into the trace, because a failing number alone would not tell which of the many
  // rows it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Await<Default_Ack>(c.send).result.err, c.err);
  }
  // Repeats the edit on the deleted world, this time through its own reply type, to show that
  // WorldEdit_Ack also carries the error.
  auto edit = Await<WorldEdit_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldEdit(kWorld, "유령", "", "", ok, err); });
  EXPECT_EQ(edit.result.err, 44);
}

// Starts with two pages, adds one, moves it to the front, changes its layout and image, removes
// the old first page and compares the final list. The count ends at 2 + 1 - 1 = 2.
TEST_F(WorldManageWireReplies, PagesAddedMovedAndRemovedShowOnTheNextList) {
  SignIn();
  auto list =
      Await<WorldPageList_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldPageList(kWorld, ok, err); });
  ASSERT_EQ(list.worldgbpage.data.size(), 2u);
  EXPECT_EQ(list.worldgbpage.data[0].bg_img_url, "/BG_TABLE_KEY/2000003");
  EXPECT_NE(list.worldgbpage.data[0].position_info.find("widgets"), std::string::npos);
  // Saved as a number because list is assigned again at the end, while this key is needed for the
  // sorting and for both removals.
  const int firstKey = list.worldgbpage.data[0].world_bg_key;

  // Adds the page hidden, with show_yn 0. It still appears in the final list, so the owner's list
  // includes hidden pages.
  auto added = Await<WorldPageAdd_Ack>([&](auto ok, auto err) {
    WorldManageRequests::ReqWorldPageAdd(kWorld, "bg/new.png", R"({"widgets":[]})", false, ok, err);
  });
  ASSERT_EQ(added.result.err, 0);
  // The key is assigned by the backend and returned in the reply; the calls below cannot address
  // the page without it.
  const int newKey = added.world_gbpage.world_bg_key;
  EXPECT_GT(newKey, 0);
  EXPECT_EQ(added.world_gbpage.bg_img_url, "bg/new.png");

  // Builds a plain array of keys in the wanted order, for example "[9,4]" for a new key 9 and a
  // first key 4. The second original page is not named in it.
  const std::string order = "[" + std::to_string(newKey) + "," + std::to_string(firstKey) + "]";
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageSortUpdate(kWorld, order, ok, e);
            }).result.err,
            0);
  // Stores a layout that differs from the one given when adding, so the last check can tell an
  // update from the original value.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageUpdate(kWorld, newKey, R"({"widgets":[{"key":7}]})", ok, e);
            }).result.err,
            0);
  // Replaces "bg/new.png" for the same reason: the final list must show "bg/b.png".
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageBgUpdate(kWorld, newKey, "bg/b.png", ok, e);
            }).result.err,
            0);
  // Takes away the page that was first at the start. The new page's place in the final list then
  // depends on the sorting, as the untouched second page is still there.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageRemove(kWorld, firstKey, ok, e);
            }).result.err,
            0);
  // The key no longer exists, so a second removal reports 1 and does not pass as success.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageRemove(kWorld, firstKey, ok, e);
            }).result.err,
            1);
  // The settings are checked as JSON when saved: text that does not parse is refused with 5.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldPageCommonBgUpdate(kWorld, "not json", ok, e);
            }).result.err,
            5);

  // Fetches the result of all the steps above at once.
  list = Await<WorldPageList_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldPageList(kWorld, ok, err); });
  ASSERT_EQ(list.worldgbpage.data.size(), 2u);
  // The new page was added last but stands ahead of the remaining original page, which shows that
  // the sorting was stored.
  EXPECT_EQ(list.worldgbpage.data[0].world_bg_key, newKey);
  EXPECT_EQ(list.worldgbpage.data[0].bg_img_url, "bg/b.png");
  EXPECT_EQ(list.worldgbpage.data[0].position_info, R"({"widgets":[{"key":7}]})");
}

// Reads a counter, acts twice and reads it again, once for attendance and once for visits.
// Comparing with the first reading keeps the test independent of the totals the backend starts
// with.
TEST_F(WorldManageWireReplies, AttendanceAndVisitsCountOnceADay) {
  SignIn();
  auto before = Await<WorldWidgetCheckAttend_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldCheckAttend(kWorld, true, ok, err); });
  // Zero means the signed-in user has not attended today. This must be read before ReqWorldAttend,
  // or the starting point is lost.
  EXPECT_EQ(before.attendchk, 0);
  const int count = before.attendcnt;
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) { WorldManageRequests::ReqWorldAttend(kWorld, ok, e); }).result.err,
            0);
  // The second attendance on the same day is answered with 2 and must leave the counter alone.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) { WorldManageRequests::ReqWorldAttend(kWorld, ok, e); }).result.err,
            2);
  auto after = Await<WorldWidgetCheckAttend_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldCheckAttend(kWorld, true, ok, err); });
  EXPECT_NE(after.attendchk, 0);
  // Exactly one more than before, although two requests were sent.
  EXPECT_EQ(after.attendcnt, count + 1);
  auto users = Await<WorldWidgetAttendUserList_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldAttendUserList(kWorld, 1, 10, ok, err); });
  // At least one entry is required before the first one is read below. The newest attendance is
  // expected there, hence the nickname set by SignIn.
  ASSERT_FALSE(users.attenduser.data.empty());
  EXPECT_EQ(users.attenduser.data[0].nick_nm, "달빛관리자");
  // The list's total has to agree with the counter, so the two endpoints cannot drift apart
  // unnoticed.
  EXPECT_EQ(users.attenduser.total, count + 1);

  auto visits = Await<WorldVisitorCount_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVisitorCount(kWorld, ok, err); });
  // Today's count starts at 0, while allcnt may hold earlier visits; for that reason the total is
  // compared by difference and today's count by value.
  EXPECT_EQ(visits.todaycnt, 0);
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVisit(kWorld, "device-1", ok, e);
            }).result.err,
            0);
  // The same user on the same device again gives 2, as a repeated attendance does.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVisit(kWorld, "device-1", ok, e);
            }).result.err,
            2);
  auto later = Await<WorldVisitorCount_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVisitorCount(kWorld, ok, err); });
  // Both counters move by one for the two requests, which shows that the refused visit was not
  // counted.
  EXPECT_EQ(later.allcnt, visits.allcnt + 1);
  EXPECT_EQ(later.todaycnt, 1);
}

// SignIn is left out on purpose, so the calls take the guest paths. With no user to count by, the
// visits have to be told apart by the device text.
TEST_F(WorldManageWireReplies, AGuestVisitCountsByDeviceAndAGuestSeesNoOptionAsTheirs) {
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVisit(kWorld, "device-g", ok, e);
            }).result.err,
            0);
  // A second device text without an account is accepted as a separate visitor. The same text again
  // would not show that the device is what counts.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVisit(kWorld, "device-h", ok, e);
            }).result.err,
            0);
  auto visits = Await<WorldVisitorCount_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVisitorCount(kWorld, ok, err); });
  // One visit for each of the two devices.
  EXPECT_EQ(visits.todaycnt, 2);
  // Passes true for the member flag, yet a guest still gets the count without a personal state, so
  // attendchk stays 0.
  auto count = Await<WorldWidgetCheckAttend_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldCheckAttend(kWorld, true, ok, err); });
  EXPECT_EQ(count.attendchk, 0);
  EXPECT_GT(count.attendcnt, 0);
  auto vote =
      Await<WorldVoteInfo_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldVoteInfo(kWorld, 6, ok, err); });
  ASSERT_EQ(vote.world_vote_list.size(), 3u);
  // A user_key of 0 marks an option the caller has not chosen. A guest has no vote, so all three
  // options must carry it.
  for (const auto& option : vote.world_vote_list) EXPECT_EQ(option.user_key, 0);
}

// Takes one vote through its whole life: create, add options, cast, cast again, read, cancel, end,
// cast too late, remove, read again. The steps build on each other, and moving one changes the
// error expected from the next.
TEST_F(WorldManageWireReplies, AVoteIsMadeCastCancelledAndEnded) {
  SignIn();
  // The end time lies far ahead so that the vote is still open when it is cast below. A near date
  // would make the test fail one day.
  auto made = Await<WorldVoteSubjectAdd_Ack>([&](auto ok, auto err) {
    WorldManageRequests::ReqWorldVoteSubjectAdd(kWorld, "주인공의 이름은?", R"({"type":1})", "2099-01-01 12:00:00", ok,
                                                err);
  });
  ASSERT_EQ(made.result.err, 0);
  // Generated by the backend and needed by the later calls that address the whole vote.
  const int voteKey = made.world_vote.world_vote_key;
  EXPECT_EQ(made.world_vote.title, "주인공의 이름은?");
  // The options are added in a second call, as the subject has to exist and have a key first.
  auto items = Await<WorldVoteItemAdd_Ack>([&](auto ok, auto err) {
    WorldManageRequests::ReqWorldVoteItemAdd(kWorld, voteKey,
                                             R"([{"content":"하린","sort":0},{"content":"도윤","sort":1}])", ok, err);
  });
  ASSERT_EQ(items.world_vote_list.size(), 2u);
  EXPECT_EQ(items.world_vote_list[1].content, "도윤");
  EXPECT_EQ(items.world_vote_list[1].sort, 1);
  // Casting and cancelling address an option by its own key, together with the world and not the
  // vote.
  const int option = items.world_vote_list[0].world_vote_list_key;

  auto cast =
      Await<WorldVote_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldVote(kWorld, option, ok, err); });
  EXPECT_EQ(cast.vote_cnt, 1);
  // Voting again for the same option gives 62, so the count cannot be raised by repeating the
  // request.
  EXPECT_EQ(Await<WorldVote_Ack>([&](auto ok, auto err) {
              WorldManageRequests::ReqWorldVote(kWorld, option, ok, err);
            }).result.err,
            62);
  auto info = Await<WorldVoteInfo_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVoteInfo(kWorld, voteKey, ok, err); });
  ASSERT_EQ(info.world_vote_list.size(), 2u);
  // The option the user voted for carries a positive user_key and the other one 0. This is how the
  // reply shows the caller's own choice.
  EXPECT_GT(info.world_vote_list[0].user_key, 0);
  EXPECT_EQ(info.world_vote_list[1].user_key, 0);
  auto voters = Await<WorldVoteUserList_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVoteUserList(voteKey, option, 1, 20, ok, err); });
  // The reply names the option whose voters are listed, so it must be the text of the first option
  // added above.
  EXPECT_EQ(voters.content, "하린");
  EXPECT_EQ(voters.list.total, 1);
  ASSERT_EQ(voters.list.data.size(), 1u);
  EXPECT_EQ(voters.list.data[0].nick_nm, "달빛관리자");
  // Takes the count from 1 back to 0. It also clears the user's vote, so the refusal after the end
  // cannot be the one for voting twice.
  auto cancel = Await<WorldVote_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVoteCancel(kWorld, option, ok, err); });
  EXPECT_EQ(cancel.result.err, 0);
  EXPECT_EQ(cancel.vote_cnt, 0);

  // Closes the vote before its end time is reached.
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVoteEnd(kWorld, voteKey, ok, e);
            }).result.err,
            0);
  // The answer is 61 for a closed vote, not the 62 seen earlier for a repeated one.
  EXPECT_EQ(Await<WorldVote_Ack>([&](auto ok, auto err) {
              WorldManageRequests::ReqWorldVote(kWorld, option, ok, err);
            }).result.err,
            61);
  EXPECT_EQ(Await<Default_Ack>([&](Ok ok, Err e) {
              WorldManageRequests::ReqWorldVoteRemove(kWorld, voteKey, ok, e);
            }).result.err,
            0);
  // After the removal the vote can no longer be read, and the answer is 1, as for other unknown
  // keys.
  EXPECT_EQ(Await<WorldVoteInfo_Ack>([&](auto ok, auto err) {
              WorldManageRequests::ReqWorldVoteInfo(kWorld, voteKey, ok, err);
            }).result.err,
            1);
}

// Asks for one voter per page of an option with two voters. The reply then holds one entry while
// total and last_page are both 2, so total is the number of all voters and not the size of the
// page.
TEST_F(WorldManageWireReplies, TheSampleVoteListsItsVoters) {
  SignIn();
  auto voters = Await<WorldVoteUserList_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldVoteUserList(6, 31, 1, 1, ok, err); });
  EXPECT_EQ(voters.content, "얼음 성");
  EXPECT_EQ(voters.list.total, 2);
  EXPECT_EQ(voters.list.last_page, 2);
  ASSERT_EQ(voters.list.data.size(), 1u);
  EXPECT_EQ(voters.list.data[0].nick_nm, "은빛여우");
  EXPECT_EQ(voters.list.data[0].profile_url, "profile/10031.png");
}

// Follows the balance through the purchases: 500 - 50 = 450 after the widget, then 450 - 300 = 150
// after the package. Refused purchases must not change it, or the next successful row would show a
// different number.
TEST_F(WorldManageWireReplies, BuyingAWorldItemPaysOnceAndListsIt) {
  SignIn();
  // The field coinAfter has a meaning just for rows with err 0; the refused rows fill it with 0
  // and it is not compared.
  struct Case {
    const char* name;
    int itemKey;
    int err;
    int coinAfter;
  };
  // The order is part of the test. Buying 7103 again gives 78, and so does theme 7211 once package
  // 601, which holds it, has been bought. Item 999 does not exist and gives 1.
  const Case cases[] = {
      {"a widget", 7103, 0, 450},     {"the same widget again", 7103, 78, 0},
      {"the package", 601, 0, 150},   {"a theme the package holds", 7211, 78, 0},
      {"an unknown item", 999, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Await<ItemBuy_Ack>(
        [&](auto ok, auto err) { WorldManageRequests::ReqWorldBuyItem(c.itemKey, kWorld, ok, err); });
    EXPECT_EQ(r.result.err, c.err);
    // The balance is compared for successful purchases alone.
    if (c.err == 0) {
      EXPECT_EQ(r.coin, c.coinAfter);
    }
  }
  // Uses another world, 1202. The package bought for 1201 does not count as owned there, so the
  // refusal is 72 for too few coins and not 78.
  auto other = Await<ItemBuy_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldBuyItem(601, 1202, ok, err); });
  EXPECT_EQ(other.result.err, 72) << "150 coins left for a package of 300";

  // Filters by two types in one call. The size is asserted before the entries are read, and the
  // widget bought first leads the list.
  auto bought = Await<BuyItemList_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldBuyItemList("24,21", kWorld, ok, err); });
  ASSERT_EQ(bought.itemList.size(), 2u);
  EXPECT_EQ(bought.itemList[0].item_key, 7103);
  EXPECT_EQ(bought.itemList[0].item_nm, "밤하늘 배경");
  EXPECT_EQ(bought.itemList[1].item_type, 24);
  EXPECT_NE(bought.itemList[1].property.find("\"key\""), std::string::npos);
  // Purchases are kept per world: the refused package left nothing behind in 1202, so its list is
  // empty and not an error.
  auto none =
      Await<BuyItemList_Ack>([&](auto ok, auto err) { WorldManageRequests::ReqWorldBuyItemList("21", 1202, ok, err); });
  EXPECT_TRUE(none.itemList.empty());

  // Lists what package 601 holds, and the order of the contents is checked through the types of
  // the first and the last entry.
  auto inside = Await<BuyItemListInPackage_Ack>(
      [&](auto ok, auto err) { WorldManageRequests::ReqWorldBuyItemListInPackage(601, kWorld, ok, err); });
  ASSERT_EQ(inside.itemList.size(), 3u);
  EXPECT_EQ(inside.itemList[0].item_type, 21);
  EXPECT_EQ(inside.itemList[2].item_type, 23);
}

// A body of the wrong shape makes a reply unreadable; reading it never crashes.
TEST(WorldManageWireShapes, WrongShapesAreUnreadable) {
  // Pairs a type with a reader and one body that is wrong for it. Because hasResult defaults to
  // true, just the two plain records at the end of the table have to set it.
  struct Case {
    const char* type;
    std::function<bool(std::string_view)> read;
    std::string wrongField;  // a body with a field of the wrong kind for this type
    bool hasResult = true;
  };
  // Wraps a record of any of these types into a function from text to success. The inner lambda
  // owns its copy of the record and is mutable because ReadJson writes into it. The same record is
  // reused for all bodies of a row, so the tests look at the success flag and not at the contents.
  auto reader = [](auto record) {
    return [record](std::string_view text) mutable { return msg::ReadJson(text, record).ok(); };
  };
  // The wrong bodies vary in kind and depth: text for a number, an object for an array, a number
  // for an object, some of them inside list entries. position_info is text that holds JSON, so
  // giving it as a real object is wrong too.
  const Case cases[] = {
      {"WorldDetailProgress_Ack", reader(WorldDetailProgress_Ack{}), R"({"world_detail":{"data":[{"lv":"높음"}]}})"},
      {"WorldDetailCompleted_Ack", reader(WorldDetailCompleted_Ack{}), R"({"world_detail":[1]})"},
      {"WorldDetailSubmit_Ack", reader(WorldDetailSubmit_Ack{}), R"({"result":{"err":{}}})"},
      {"WorldMemberProgress_Ack", reader(WorldMemberProgress_Ack{}), R"({"worlduser":{"data":{"a":1}}})"},
      {"WorldMemberCompleted_Ack", reader(WorldMemberCompleted_Ack{}), R"({"worlduser":{"total":[2]}})"},
      {"WorldMemberSubmit_Ack", reader(WorldMemberSubmit_Ack{}), R"({"result":7})"},
      {"WorldMemberWithdraw_Ack", reader(WorldMemberWithdraw_Ack{}), R"({"exception":{"a":1}})"},
      {"WorldEdit_Ack", reader(WorldEdit_Ack{}), R"({"result":"ok"})"},
      {"WorldPageList_Ack", reader(WorldPageList_Ack{}), R"({"worldgbpage":5})"},
      {"WorldPageAdd_Ack", reader(WorldPageAdd_Ack{}), R"({"world_gbpage":{"world_bg_key":[1]}})"},
      {"WorldWidgetCheckAttend_Ack", reader(WorldWidgetCheckAttend_Ack{}), R"({"attendchk":{}})"},
      {"WorldWidgetAttendUserList_Ack", reader(WorldWidgetAttendUserList_Ack{}),
       R"({"attenduser":{"data":[{"role":"관리자"}]}})"},
      {"WorldVisitorCount_Ack", reader(WorldVisitorCount_Ack{}), R"({"allcnt":[1532]})"},
      {"WorldVoteSubjectAdd_Ack", reader(WorldVoteSubjectAdd_Ack{}), R"({"world_vote":"투표"})"},
      {"WorldVoteItemAdd_Ack", reader(WorldVoteItemAdd_Ack{}), R"({"world_vote_list":{"content":"a"}})"},
      {"WorldVoteInfo_Ack", reader(WorldVoteInfo_Ack{}), R"({"world_vote_list":[{"vote_cnt":{}}]})"},
      {"WorldVote_Ack", reader(WorldVote_Ack{}), R"({"vote_cnt":[3]})"},
      {"WorldVoteUserList_Ack", reader(WorldVoteUserList_Ack{}), R"({"list":{"data":[[1]]}})"},
      {"WorldPageStructre", reader(WorldPageStructre{}), R"({"position_info":{"widgets":[]}})", false},
      {"WorldVoteItemStructure", reader(WorldVoteItemStructure{}), R"({"sort":[0]})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A record has no result block, so for it the key names no field and is passed over.
    EXPECT_EQ(c.read(R"({"result":[1]})"), !c.hasResult);
    // The outer shape is valid JSON here, so the failure has to come from the field's type and not
    // from the syntax.
    EXPECT_FALSE(c.read(c.wrongField));
    // Cut off in the middle, as a broken transfer could leave it.
    EXPECT_FALSE(c.read("[1,2"));
    // The length 2 is given explicitly because the first byte is zero. Built from the pointer
    // alone, the view would end there and be empty, and the second byte would never be read.
    EXPECT_FALSE(c.read(std::string_view("\0\xff", 2)));
    // An empty object must still succeed, which separates a missing field from one of the wrong
    // kind.
    EXPECT_TRUE(c.read("{}")) << "every key may be missing";
  }
}

}  // namespace
