// What the search, shop, world list and writer income endpoints put on the wire, against the
// loopback backend, how their replies read, and what the backend keeps between calls.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "net/shop_requests.h"
#include "platform/http/http_client.h"
#include "platform/json/json_reader.h"
#include "testing/test_host.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = std::vector<std::pair<std::string, std::string>>;

// The nickname is how the tests look up their account on the server, and a search for it must find
// exactly one user, so no seeded author may share it.
constexpr const char* kNickname = "코인부자";

using testhost::Auth;

// The fixture gives the tests one account with a known nickname and a chosen number of coins.
// Tests check both sides: the reply a request reads, and through server() the account the backend
// keeps. SignOut and SignInAgain switch between guest and owner within one test without making a
// new account.
class ShopWireTest : public testhost::WireTest {
 protected:
  // Sets the starting balance that later sums count from: SignIn(5) followed by a credit of 32
  // coins is expected to read 37. The default of 0 suits tests that spend nothing.
  void SignIn(int coins = 0) {
    backend::Account account;
    account.nickname = kNickname;
    account.coins = coins;
    // The qualifier is needed: this class's own SignIn(int) hides the base method, so an
    // unqualified call with an Account would not compile.
    WireTest::SignIn(account);
    // Has to follow the base sign-in, because it looks the account up by nickname and uses the
    // result without a null check.
    SignInAgain();
  }
  // The payment page's pay link for the order; its status.
  int PayOnThePage(const std::string& orderId) {
    // A client of its own sends this as a plain GET, since the pay link is opened as a page and is
    // not one of the ShopRequests operations.
    platform::HttpClient http;
    platform::HttpRequest get;
    get.method = "GET";
    get.url = server().baseUrl() + "/toss/result?orderId=" + orderId + "&outcome=pay";
    platform::Task<platform::HttpResponse> answer = http.Send(get);
    // Runs the host until the answer is in. The client and the request are locals, so returning
    // before that would end them while the exchange is still under way.
    EXPECT_TRUE(host_.WaitFor([&] { return answer.IsCompleted(); }));
    // Returns 0 if the wait ran out, which no HTTP status equals, so the caller's comparison fails
    // too and Result() is not touched on an unfinished task. A 200 says only that the page
    // answered, not that the order is paid: a cancelled order gets 200 as well.
    return answer.IsCompleted() ? answer.Result().status : 0;
  }
  // Back to the account signed in last.
  void SignInAgain() {
    // Restores both halves of the session. The token goes into the requests, while the user key
    // must be the one the server gave this nickname. The account must exist by then.
    user()->token = token_;
    user()->user_key = server().FindAccount(kNickname)->userKey;
  }
};

// ---- every operation, as its table row says -------------------------------------------------

TEST_F(ShopWireTest, SearchCoinShopHistoryAndAdRequestsCarryTheirFields) {
  // Signing in comes before the table because its rows expect Auth::Bearer, the header of a
  // signed-in user.
  SignIn();
  // A row holds a label for failures, the call, the expected path, the expected authorization and
  // the form fields. Numbers are written as the text they become on the wire, so ReqOrderID(3)
  // must give coin_key "3". The label equals the path except where a path occurs twice: "energy
  // charges" shares getcoinchargeusehistory with the coin use row and is told apart by
  // charge_type. An empty field list states that the operation sends no fields.
  Check({
      {"searchbooklist",
       [&](HttpConnector&) { ShopRequests::ReqSearchBookList("달빛", "30", "1", end, end); },
       "searchbooklist",
       Auth::Bearer,
       {{"search", "달빛"}, {"paginate", "30"}, {"page", "1"}}},
      {"searchnicknm",
       [&](HttpConnector&) { ShopRequests::ReqSearchNickName("별", "30", "2", end, end); },
       "searchnicknm",
       Auth::Bearer,
       {{"search", "별"}, {"paginate", "30"}, {"page", "2"}}},
      {"searchtag",
       [&](HttpConnector&) { ShopRequests::ReqSearchTag("판타지", "30", "1", end, end); },
       "searchtag",
       Auth::Bearer,
       {{"search", "판타지"}, {"paginate", "30"}, {"page", "1"}}},
      {"searchtag_V1",
       [&](HttpConnector&) { ShopRequests::ReqSearchTag_V1("로맨스", "30", "1", end, end); },
       "searchtag_V1",
       Auth::Bearer,
       {{"search", "로맨스"}, {"paginate", "30"}, {"page", "1"}}},
      {"searchworld",
       [&](HttpConnector&) { ShopRequests::ReqSearchWorld("숲", "30", "1", end, end); },
       "searchworld",
       Auth::Bearer,
       {{"search", "숲"}, {"paginate", "30"}, {"page", "1"}}},
      {"worldtagrecommendlist",
       [&](HttpConnector&) { ShopRequests::ReqWorldTagRecommentList(end, end); },
       "worldtagrecommendlist",
       Auth::Bearer,
       {}},
      {"coinlist", [&](HttpConnector&) { ShopRequests::ReqCoinList(end, end); }, "coinlist", Auth::Bearer, {}},
      {"getorderid",
       [&](HttpConnector&) { ShopRequests::ReqOrderID(3, end, end); },
       "getorderid",
       Auth::Bearer,
       {{"coin_key", "3"}}},
      {"purchase",
       [&](HttpConnector&) { ShopRequests::ReqPurchase("ORD-20260101-7", end, end); },
       "purchase",
       Auth::Bearer,
       {{"orderId", "ORD-20260101-7"}}},
      {"purchasefail",
       [&](HttpConnector&) { ShopRequests::ReqPurchaseFail("ORD-20260101-8", end, end); },
       "purchasefail",
       Auth::Bearer,
       {{"orderId", "ORD-20260101-8"}}},
      {"verifyreceipt",
       [&](HttpConnector&) { ShopRequests::ReqVerifyReceipt(1, "LD5-3", "lumendeck.coin.3", "tok-9", end, end); },
       "verifyreceipt",
       Auth::Bearer,
       {{"os", "1"}, {"orderId", "LD5-3"}, {"itemId", "lumendeck.coin.3"}, {"token", "tok-9"}}},
      {"item/categorylist",
       [&](HttpConnector&) { ShopRequests::ReqShopCategory(end, end); },
       "item/categorylist",
       Auth::Bearer,
       {}},
      {"item/mainlist",
       [&](HttpConnector&) { ShopRequests::ReqShopMainList("22", end, end); },
       "item/mainlist",
       Auth::Bearer,
       {{"item_category_key", "22"}}},
      {"item/sublist",
       [&](HttpConnector&) { ShopRequests::ReqShopSubList(3101, end, end); },
       "item/sublist",
       Auth::Bearer,
       {{"item_key", "3101"}}},
      {"item/buy",
       [&](HttpConnector&) { ShopRequests::ReqShopBuyItem(2101, end, end); },
       "item/buy",
       Auth::Bearer,
       {{"item_key", "2101"}}},
      {"getcoinchargehistory",
       [&](HttpConnector&) { ShopRequests::ReqCoinChargeHistory(50, 1, end, end); },
       "getcoinchargehistory",
       Auth::Bearer,
       {{"page", "1"}, {"paginate", "50"}}},
      {"getcoinchargeusehistory",
       [&](HttpConnector&) { ShopRequests::ReqCoinUseHistory(50, 3, end, end); },
       "getcoinchargeusehistory",
       Auth::Bearer,
       {{"page", "3"}, {"paginate", "50"}}},
      {"energy charges",
       [&](HttpConnector&) { ShopRequests::ReqEnergyChargeHistory(2, 30, end, end); },
       "getcoinchargeusehistory",
       Auth::Bearer,
       {{"charge_type", "41"}, {"page", "2"}, {"paginate", "30"}}},
      {"getenergyusehistory",
       [&](HttpConnector&) { ShopRequests::ReqEnergyUseHistory(1, 30, end, end); },
       "getenergyusehistory ",
       Auth::Bearer,
       {{"page", "1"}, {"paginate", "30"}}},
      {"send-mail",
       [&](HttpConnector&) { ShopRequests::ReqSendParentEmail(1, 7001, end, end); },
       "send-mail",
       Auth::Bearer,
       {{"type", "1"}, {"key", "7001"}}},
      {"ads/watchcount",
       [&](HttpConnector&) { ShopRequests::ReqAdsWatchCount(4101, 0, end, end); },
       "ads/watchcount",
       Auth::Bearer,
       {{"item_key", "4101"}, {"world_key", "0"}}},
      {"ads/watch",
       [&](HttpConnector&) { ShopRequests::ReqAdsWatch(4101, 3002, end, end); },
       "ads/watch",
       Auth::Bearer,
       {{"item_key", "4101"}, {"world_key", "3002"}}},
  });
}

// Covers the world operations as a signed-in user sees them. The user's sign-in matters for the
// first two rows, whose paths would otherwise be the guest ones.
TEST_F(ShopWireTest, WorldListCreationAndTagRequestsCarryTheirFields) {
  SignIn();
  const std::string userKey = std::to_string(user()->user_key);
  // The include flag turns round on its way out: true becomes block_status "0" and false becomes
  // "1". ReqWorldTagSearch(5, 1, 24) shows the other renaming, with its last argument sent as
  // paginate.
  Check({
      {"worldauthlist",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList(1, true, 2, 20, end, end); },
       "worldauthlist",
       Auth::Bearer,
       {{"original_type", "1"}, {"page", "2"}, {"paginate", "20"}, {"block_status", "0"}}},
      {"worldauthlist_random",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_Random(0, false, end, end); },
       "worldauthlist_random",
       Auth::Bearer,
       {{"original_type", "0"}, {"block_status", "1"}}},
      {"updatebworldlist",
       [&](HttpConnector&) { ShopRequests::ReqUpdatedWorldList(1, 10, end, end); },
       "updatebworldlist",
       Auth::Bearer,
       {{"page", "1"}, {"paginate", "10"}}},
      {"worldadd",
       [&](HttpConnector&) {
         // Three strings in a row cannot be told apart by type, so each has a different text here;
         // a swap inside the method would put one under the wrong field name.
         ShopRequests::ReqWorldAdd("유리 정원", "유리로 된 정원의 이야기", "world/glass.png", end, end);
       },
       "worldadd",
       Auth::Bearer,
       {{"title", "유리 정원"}, {"content", "유리로 된 정원의 이야기"}, {"img_url", "world/glass.png"}}},
      {"worldadd_V1",
       [&](HttpConnector&) {
         // The tag and property arguments are JSON already and must arrive letter for letter.
         // Escaping or encoding them as JSON a second time would break the comparison with the raw
         // strings below.
         ShopRequests::ReqWorldAddV1("안개 항구", "안개 낀 항구 도시", "world/fog.png", 1,
                                     R"([{"c_world_tag_key":5,"tag_nm":"미스터리"}])", R"({"bg":1})", end, end);
       },
       "worldadd_V1",
       Auth::Bearer,
       {{"title", "안개 항구"},
        {"content", "안개 낀 항구 도시"},
        {"img_url", "world/fog.png"},
        {"personal_type", "1"},
        {"tag", R"([{"c_world_tag_key":5,"tag_nm":"미스터리"}])"},
        {"property", R"({"bg":1})"}}},
      {"worldlistadd",
       [&](HttpConnector&) {
         // The world key 3001 belongs to somebody else, which does not matter in this table, as it
         // compares what was sent. The world wizard test below checks the refusal.
         ShopRequests::ReqWorldListAdd(2, 3001, 2, "등장인물", "서고지기", "서고를 지키는 사람",
                                       "world/page/keeper.png", end, end);
       },
       "worldlistadd",
       Auth::Bearer,
       {{"type", "2"},
        {"world_key", "3001"},
        {"catalog_key", "2"},
        {"title", "등장인물"},
        {"list_title", "서고지기"},
        {"content", "서고를 지키는 사람"},
        {"img_url", "world/page/keeper.png"}}},
      {"worldlistadd_V1",
       [&](HttpConnector&) {
         // All five texts differ so that the place of `intro` is pinned: it follows content and
         // precedes img_url.
         ShopRequests::ReqWorldListAdd_V1(1, 3001, 1, "세계관", "서고의 규칙", "해가 지면 문이 열린다", "첫 번째 규칙",
                                          "world/page/rule.png", end, end);
       },
       "worldlistadd_V1",
       Auth::Bearer,
       {{"type", "1"},
        {"world_key", "3001"},
        {"catalog_key", "1"},
        {"title", "세계관"},
        {"list_title", "서고의 규칙"},
        {"content", "해가 지면 문이 열린다"},
        {"intro", "첫 번째 규칙"},
        {"img_url", "world/page/rule.png"}}},
      {"worldopen",
       [&](HttpConnector&) { ShopRequests::ReqWorldOpen(3001, end, end); },
       "worldopen",
       Auth::Bearer,
       {{"world_key", "3001"}}},
      {"worldtitlecheck",
       [&](HttpConnector&) { ShopRequests::ReqWorldTitleCheck("새벽 도서관", end, end); },
       "worldtitlecheck",
       Auth::Bearer,
       {{"title", "새벽 도서관"}}},
      {"worldtagsearch",
       [&](HttpConnector&) { ShopRequests::ReqWorldTagSearch(5, 1, 24, end, end); },
       "worldtagsearch",
       Auth::Bearer,
       {{"c_world_tag_key", "5"}, {"page", "1"}, {"paginate", "24"}}},
      {"worldtaglist",
       [&](HttpConnector&) { ShopRequests::ReqWorldTagList(end, end); },
       "worldtaglist",
       Auth::Bearer,
       {}},
      {"mainworldtagget",
       [&](HttpConnector&) { ShopRequests::ReqMainWorldTag(end, end); },
       "mainworldtagget",
       Auth::Bearer,
       {}},
      {"worldlist_user_key",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_UserKey(9001, 2, true, 1, 30, end, end); },
       "worldlist_user_key",
       Auth::Bearer,
       {{"user_key", "9001"}, {"original_type", "2"}, {"page", "1"}, {"paginate", "30"}, {"block_status", "0"}}},
  });
}

// The writer operations rename several arguments, which the rows pin: the account owner and the
// withdrawal name both become user_nm, and the two number parts become resno1 and resno2.
TEST_F(ShopWireTest, WriterIncomeRequestsCarryTheirFields) {
  SignIn();
  // Blank values are sent, not dropped: a registration without a bank gives bank_key "0" with
  // account_no and user_nm present and empty. In the list rows the size comes before the page, so
  // 20, 2 means paginate "20" and page "2".
  Check({
      {"writerinsert",
       [&](HttpConnector&) { ShopRequests::ReqWriterRegister("writer@lumen.kr", 0, "", "", 1, end, end); },
       "writerinsert",
       Auth::Bearer,
       {{"email", "writer@lumen.kr"}, {"bank_key", "0"}, {"account_no", ""}, {"user_nm", ""}, {"personal_info", "1"}}},
      {"jpwriterinsert",
       [&](HttpConnector&) { ShopRequests::ReqWriterRegister_JP("김하늘", "1995-04-12", 2, end, end); },
       "jpwriterinsert",
       Auth::Bearer,
       {{"user_nm", "김하늘"}, {"birth", "1995-04-12"}, {"gender", "2"}, {"personal_info", "1"}}},
      {"banklist", [&](HttpConnector&) { ShopRequests::ReqBankList(end, end); }, "banklist", Auth::Bearer, {}},
      {"sales/writerwithdraw",
       [&](HttpConnector&) { ShopRequests::ReqWriterWithdraw(end, end); },
       "sales/writerwithdraw",
       Auth::Bearer,
       {}},
      {"sales/monthlyIncome_V1",
       [&](HttpConnector&) { ShopRequests::ReqMonthlyIncome(1, end, end); },
       "sales/monthlyIncome_V1",
       Auth::Bearer,
       {{"type", "1"}}},
      {"sales/monthlyIncomeList_V1",
       [&](HttpConnector&) { ShopRequests::ReqMonthlyIncomeList(0, 150, 1, end, end); },
       "sales/monthlyIncomeList_V1",
       Auth::Bearer,
       {{"type", "0"}, {"paginate", "150"}, {"page", "1"}}},
      {"sales/withdrawrequestList",
       [&](HttpConnector&) { ShopRequests::ReqWithdrawRequestList(20, 2, end, end); },
       "sales/withdrawrequestList",
       Auth::Bearer,
       {{"paginate", "20"}, {"page", "2"}}},
      {"sales/withdrawrequest",
       [&](HttpConnector&) { ShopRequests::ReqWithdrawRequest(15000, "김하늘", "950412", "2345678", end, end); },
       "sales/withdrawrequest",
       Auth::Bearer,
       {{"price", "15000"}, {"user_nm", "김하늘"}, {"resno1", "950412"}, {"resno2", "2345678"}}},
      {"writerebankaccountedit",
       [&](HttpConnector&) { ShopRequests::ReqWriterBankAccountEdit(6, "3333-01-2345678", "김하늘", end, end); },
       "writerebankaccountedit",
       Auth::Bearer,
       {{"bank_key", "6"}, {"account_no", "3333-01-2345678"}, {"user_nm", "김하늘"}}},
      {"writeremailedit",
       [&](HttpConnector&) { ShopRequests::ReqWriterEmailEdit("haneul@lumen.kr", end, end); },
       "writeremailedit",
       Auth::Bearer,
       {{"email", "haneul@lumen.kr"}}},
  });
}

// ---- the irregular cases ------------------------------------------------------------------------

TEST_F(ShopWireTest, SignInChoosesTheWorldListPathButNotTheUserList) {
  // Makes the guest state explicit. The rows then expect worldlist where a signed-in user gets
  // worldauthlist, and they leave out the error handler to use its nullptr default.
  SignOut();
  Check({
      {"guest worldlist",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList(0, false, 1, 20, end); },
       "worldlist",
       Auth::GuestBearer,
       {{"original_type", "0"}, {"page", "1"}, {"paginate", "20"}, {"block_status", "1"}}},
      {"guest worldlist_random",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_Random(1, true, end); },
       "worldlist_random",
       Auth::GuestBearer,
       {{"original_type", "1"}, {"block_status", "0"}}},
      {"guest worldlist_user_key",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_UserKey(9001, 0, false, 1, 30, end); },
       "worldlist_user_key",
       Auth::GuestBearer,
       {{"user_key", "9001"}, {"original_type", "0"}, {"page", "1"}, {"paginate", "30"}, {"block_status", "1"}}},
  });
  // The same user list call as in the last guest row is repeated after signing in. Path and fields
  // must stay equal and just the authorization may change.
  SignIn();
  Check({
      {"signed-in worldlist_user_key",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_UserKey(9001, 0, false, 1, 30, end); },
       "worldlist_user_key",
       Auth::Bearer,
       {{"user_key", "9001"}, {"original_type", "0"}, {"page", "1"}, {"paginate", "30"}, {"block_status", "1"}}},
  });
}

// Collects the places where the wire differs from what the signature suggests: an inverted flag, a
// size given before a page, fields added by the method, a path with a trailing blank, and empty
// values that must still be sent.
TEST_F(ShopWireTest, ArgumentsThatAreMappedReorderedOrFixedGoOutAsTheBackendReadsThem) {
  SignIn();
  // Several numbers are chosen unequal so that a mix-up shows. ReqCoinChargeHistory(50, 2) must
  // give page "2" and paginate "50", while ReqEnergyChargeHistory(1, 30) must give page "1" and
  // paginate "30", although the argument orders are opposite. An empty tag list must go out as
  // "[]", not as an empty string, whereas an empty property stays empty.
  Check({
      {"restricted worlds wanted: block_status 0",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList(0, true, 1, 5, end); },
       "worldauthlist",
       Auth::Bearer,
       {{"original_type", "0"}, {"page", "1"}, {"paginate", "5"}, {"block_status", "0"}}},
      {"restricted worlds left out: block_status 1",
       [&](HttpConnector&) { ShopRequests::ReqWorldViewList_UserKey(9002, 0, false, 1, 5, end); },
       "worldlist_user_key",
       Auth::Bearer,
       {{"user_key", "9002"}, {"original_type", "0"}, {"page", "1"}, {"paginate", "5"}, {"block_status", "1"}}},
      {"coin charges take the size first",
       [&](HttpConnector&) { ShopRequests::ReqCoinChargeHistory(50, 2, end, end); },
       "getcoinchargehistory",
       Auth::Bearer,
       {{"page", "2"}, {"paginate", "50"}}},
      {"energy charges add charge_type 41 first",
       [&](HttpConnector&) { ShopRequests::ReqEnergyChargeHistory(1, 30, end); },
       "getcoinchargeusehistory",
       Auth::Bearer,
       {{"charge_type", "41"}, {"page", "1"}, {"paginate", "30"}}},
      {"energy use path keeps its blank",
       [&](HttpConnector&) { ShopRequests::ReqEnergyUseHistory(4, 30, end); },
       "getenergyusehistory ",
       Auth::Bearer,
       {{"page", "4"}, {"paginate", "30"}}},
      {"search pages travel as text",
       [&](HttpConnector&) { ShopRequests::ReqSearchWorld("달빛", "30", "3", end); },
       "searchworld",
       Auth::Bearer,
       {{"search", "달빛"}, {"paginate", "30"}, {"page", "3"}}},
      {"an empty search is an empty field",
       [&](HttpConnector&) { ShopRequests::ReqSearchTag_V1("", "30", "1", end, end); },
       "searchtag_V1",
       Auth::Bearer,
       {{"search", ""}, {"paginate", "30"}, {"page", "1"}}},
      {"tag search count is the page size",
       [&](HttpConnector&) { ShopRequests::ReqWorldTagSearch(9, 2, 12, end); },
       "worldtagsearch",
       Auth::Bearer,
       {{"c_world_tag_key", "9"}, {"page", "2"}, {"paginate", "12"}}},
      {"empty world texts go out empty",
       [&](HttpConnector&) { ShopRequests::ReqWorldAdd("", "", "", end, end); },
       "worldadd",
       Auth::Bearer,
       {{"title", ""}, {"content", ""}, {"img_url", ""}}},
      {"no tags chosen: an empty array",
       [&](HttpConnector&) { ShopRequests::ReqWorldAddV1("빈 태그 세계", "", "", 0, WorldTagsText({}), "", end, end); },
       "worldadd_V1",
       Auth::Bearer,
       {{"title", "빈 태그 세계"},
        {"content", ""},
        {"img_url", ""},
        {"personal_type", "0"},
        {"tag", "[]"},
        {"property", ""}}},
      {"jp registration always declares personal_info 1",
       [&](HttpConnector&) { ShopRequests::ReqWriterRegister_JP("佐藤花子", "2001-12-31", 0, end); },
       "jpwriterinsert",
       Auth::Bearer,
       {{"user_nm", "佐藤花子"}, {"birth", "2001-12-31"}, {"gender", "0"}, {"personal_info", "1"}}},
  });
}

// Stands outside the fixture on purpose: no account or backend is needed to look at the raw
// header, and a server might have trimmed the value before it could be compared.
TEST(ShopWireGuest, AGuestSendsBearerWithNothingAfterIt) {
  TestHost host;  // scripted transport: sees the header exactly as the client wrote it
  // The generic parameter lets one lambda convert to the result handler of whichever record an
  // operation reads.
  auto noop = [](const auto&) {};
  // Captures the request the call writes to the scripted transport, so URL and header can be
  // compared as whole strings.
  const WireRequest w =
      testhost::SentOnScript(host, [&](HttpConnector&) { ShopRequests::ReqWorldViewList(0, false, 1, 20, noop); });
  EXPECT_EQ(w.url, "http://backend.test/api/worldlist");
  // The blank after "Bearer" is part of the expected value. A guest has no token, and the header
  // is sent in this form instead of being left out.
  EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), "Bearer ");
}

// WorldTagsText builds the value of the `tag` field, so the test checks both its exact text and
// that it can be parsed again.
TEST(ShopWireText, ChosenTagsBecomeAJsonArrayInTheOrderChosen) {
  WorldTagListStructure mystery, quote;
  mystery.c_world_tag_key = 5;
  mystery.tag_nm = "미스터리";
  quote.c_world_tag_key = 12;
  // The raw string holds a double quote and a backslash, the two printable characters JSON
  // requires to be escaped. Joining the names in without escaping would give text that cannot be
  // read back.
  quote.tag_nm = R"(따옴표 "와" 역슬래시 \)";
  EXPECT_EQ(WorldTagsText({}), "[]");
  // Pins the key names, their order and the absence of blanks, since this text travels as it
  // stands inside a form field.
  EXPECT_EQ(WorldTagsText({mystery}), R"([{"c_world_tag_key":5,"tag_nm":"미스터리"}])");
  // The text must read back as the same tags, whatever characters their names hold.
  struct Tags : msg::Record {
    std::vector<WorldTagListStructure> tags;
    // The field list is what ties the member to the JSON key "tags"; the reader fills fields that
    // are named in it.
    LD_FIELDS(msg::Record, tags)
  } back;
  // The array is wrapped in an object because a record is read from an object; a bare array is
  // refused, as the wrong-shape test shows with "[1,2]".
  ASSERT_TRUE(msg::ReadJson(R"({"tags":)" + WorldTagsText({quote, mystery}) + "}", back));
  ASSERT_EQ(back.tags.size(), 2u);
  // Key 12 was passed first and must come back first. Sorting by key would put 5 in front, so this
  // pair tells the chosen order from a sorted one.
  EXPECT_EQ(back.tags[0].c_world_tag_key, 12);
  EXPECT_EQ(back.tags[0].tag_nm, quote.tag_nm);
  EXPECT_EQ(back.tags[1].tag_nm, "미스터리");
}

// ---- replies as the backend gives them ------------------------------------------------------

TEST_F(ShopWireTest, SearchAndShopRepliesReadWithTheirRecords) {
  // The 200 coins pay for the energy option bought further down; the steps before that purchase do
  // not change the balance.
  SignIn(200);
  auto books =
      Await<BookMainInfo_Ack>([&](auto r, auto e) { ShopRequests::ReqSearchBookList("달빛", "30", "1", r, e); });
  // The size checks ahead of an index are ASSERTs, here and below, because an EXPECT would carry
  // on and read past the end of an empty list.
  ASSERT_FALSE(books.booklist.data.empty());
  EXPECT_EQ(books.booklist.data[0].nick_nm, "달빛작가");
  auto authors =
      Await<AuthorInfoList_Ack>([&](auto r, auto e) { ShopRequests::ReqSearchNickName("달빛", "30", "1", r, e); });
  // Part of a nickname is enough for a match: the search text is shorter than the name found at
  // index 1. Two hits at 30 a page make last_page 1.
  ASSERT_EQ(authors.user.data.size(), 2u);
  EXPECT_EQ(authors.user.last_page, 1);
  EXPECT_EQ(authors.user.data[1].nick_nm, "달빛소나타");
  // A user who signed up here is found by the whole nickname.
  auto me =
      Await<AuthorInfoList_Ack>([&](auto r, auto e) { ShopRequests::ReqSearchNickName(kNickname, "30", "1", r, e); });
  ASSERT_EQ(me.user.data.size(), 1u);
  auto oldTags = Await<TagInfoList_Ack>([&](auto r, auto e) { ShopRequests::ReqSearchTag("판타지", "30", "1", r, e); });
  // Just the result code of the older tag search is checked; the contents are checked on the V1
  // reply, where tags come with a c_world_tag_key.
  EXPECT_EQ(oldTags.result.err, 0);
  auto tags =
      Await<TagInfoList_Ack_V1>([&](auto r, auto e) { ShopRequests::ReqSearchTag_V1("판타지", "30", "1", r, e); });
  ASSERT_EQ(tags.tag.data.size(), 2u);
  EXPECT_EQ(tags.tag.data[0].c_world_tag_key, 1);
  auto worlds =
      Await<WorldSearchList_Ack>([&](auto r, auto e) { ShopRequests::ReqSearchWorld("용사의 여정", "30", "1", r, e); });
  // The size asked for is 30 and 30 rows come back, so this shows a page filled to its limit, not
  // the total number of matches.
  ASSERT_EQ(worlds.title.data.size(), 30u) << "a full first page";
  EXPECT_EQ(worlds.title.data[0].title, "용사의 여정 1");
  auto recommended =
      Await<WorldTagRecommendList_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTagRecommentList(r, e); });
  ASSERT_FALSE(recommended.tag.empty());
  EXPECT_EQ(recommended.tag[0].tag_nm, "판타지");

  auto coins = Await<CoinList_Ack>([&](auto r, auto e) { ShopRequests::ReqCoinList(r, e); });
  ASSERT_GE(coins.coinList.size(), 2u);
  // The second product holds 32 coins. The purchase tests rely on the same figure when order key 2
  // takes a balance from 5 to 37.
  EXPECT_EQ(coins.coinList[1].cnt, 32);
  auto categories = Await<CategoryList_Ack>([&](auto r, auto e) { ShopRequests::ReqShopCategory(r, e); });
  ASSERT_FALSE(categories.categoryList.empty());
  // A category carries its own four fields besides its sub-categories.
  ASSERT_GE(categories.categoryList.size(), 2u);
  // The sub-category points back to its parent: p_item_category_key is 2, the same as the key of
  // the category that contains it.
  EXPECT_EQ(categories.categoryList[1].item_category_key, 2);
  EXPECT_EQ(categories.categoryList[1].category_nm, "작가 응원");
  ASSERT_EQ(categories.categoryList[1].sub_category_list.size(), 2u);
  EXPECT_EQ(categories.categoryList[1].sub_category_list[1].p_item_category_key, 2);
  // The widget packages, sold for one world at a time.
  auto packages = Await<ItemMainList_Ack>([&](auto r, auto e) { ShopRequests::ReqShopMainList("22", r, e); });
  ASSERT_EQ(packages.itemList.size(), 5u);
  EXPECT_EQ(packages.itemList[0].item_type, 24);
  EXPECT_EQ(packages.itemList[0].item_nm, "봄날 위젯 패키지");
  BuyItemProperty property;
  // The property of an item is JSON kept as a string inside the JSON reply, so it takes a second
  // ReadJson to get at the discount.
  ASSERT_TRUE(msg::ReadJson(packages.itemList[0].property, property));
  EXPECT_EQ(property.discount, 20);
  // Item 1301 is the parent and its options are separate items. The purchase below names an
  // option's key, 1312, instead of 1301.
  auto options = Await<ItemSubList_Ack>([&](auto r, auto e) { ShopRequests::ReqShopSubList(1301, r, e); });
  ASSERT_EQ(options.itemList.size(), 3u);
  EXPECT_EQ(options.itemList[1].item_nm, "에너지 30개");
  auto bought = Await<ItemBuy_Ack>([&](auto r, auto e) { ShopRequests::ReqShopBuyItem(1312, r, e); });
  // 200 coins less the price of 27 leaves 173, so the reply's coin is the balance after the
  // purchase and not the amount spent.
  EXPECT_EQ(bought.coin, 173);
  EXPECT_EQ(bought.energy, 30);
  auto count = Await<AdsWatchCount_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatchCount(4101, 0, r, e); });
  // ad_count is how many ads the reward asks for and view_cnt how many were watched; the first
  // watch below therefore answers 1 while this stays 3.
  EXPECT_EQ(count.ad_count, 3);
  auto watched = Await<AdsWatch_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatch(4101, 0, r, e); });
  EXPECT_EQ(watched.view_cnt, 1);
}

// Reads the seeded worlds through each list operation, comparing titles at fixed positions, so the
// order the backend lists them in is part of what is checked.
TEST_F(ShopWireTest, WorldRepliesReadWithTheirRecords) {
  SignIn();
  // Six worlds at four a page make two pages: total is 6, last_page is 2, and the first page holds
  // the full four.
  auto list = Await<WorldViewList_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldViewList(0, true, 1, 4, r, e); });
  EXPECT_EQ(list.worldlist.total, 6);
  EXPECT_EQ(list.worldlist.last_page, 2);
  ASSERT_EQ(list.worldlist.data.size(), 4u);
  EXPECT_EQ(list.worldlist.data[0].title, "달빛 서고");
  EXPECT_EQ(list.worldlist.data[1].logo_img_url, "writer/logo/3.png");
  // Restricted worlds are left out when not asked for.
  auto open = Await<WorldViewList_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldViewList(0, false, 1, 30, r, e); });
  // The same list without restricted worlds has a total of 5, one fewer. The size of 30 is larger
  // than either total, so paging cannot explain the difference.
  EXPECT_EQ(open.worldlist.total, 5);
  auto random =
      Await<WorldViewList_Random_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldViewList_Random(1, false, r, e); });
  // original_type repeats the type asked for, and worldlist is one world here, so its fields are
  // read without an index.
  EXPECT_EQ(random.worldlist.original_type, 1);
  EXPECT_EQ(random.worldlist.title, "달빛 서고");
  auto updated = Await<WorldViewList_Ack>([&](auto r, auto e) { ShopRequests::ReqUpdatedWorldList(1, 2, r, e); });
  // With a size of 2 exactly two rows are expected, and the first of them is the world the backend
  // ranks as updated most recently.
  ASSERT_EQ(updated.worldlist.data.size(), 2u);
  EXPECT_EQ(updated.worldlist.data[0].title, "나의 작은 정원");
  auto byTag = Await<WorldTagSearch_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTagSearch(1, 1, 10, r, e); });
  ASSERT_EQ(byTag.worlduser.data.size(), 3u);
  EXPECT_EQ(byTag.worlduser.data[0].nick_nm, "달빛작가");
  // The tag search reply has its own record under worlduser, which joins the writer's nickname and
  // the like count to the world.
  EXPECT_EQ(byTag.worlduser.data[0].world_like_cnt, 342);
  auto tags = Await<WorldTagList_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTagList(r, e); });
  ASSERT_GE(tags.tag_list.size(), 5u);
  EXPECT_EQ(tags.tag_list[4].tag_nm, "미스터리");
  auto main = Await<MainWorldTag_Ack>([&](auto r, auto e) { ShopRequests::ReqMainWorldTag(r, e); });
  EXPECT_EQ(main.result.err, 0);
  auto owners = Await<WorldViewList_Ack>(
      [&](auto r, auto e) { ShopRequests::ReqWorldViewList_UserKey(9003, 0, true, 1, 10, r, e); });
  ASSERT_EQ(owners.worldlist.data.size(), 2u);
  // The owner's second world is a restricted one, marked by block_type 1. It appears because the
  // call asks for restricted worlds with true.
  EXPECT_EQ(owners.worldlist.data[1].block_type, 1);
}

// The steps run in order on one account: it has to become a writer before the balance and income
// calls have anything to answer.
TEST_F(ShopWireTest, WriterRepliesReadWithTheirRecords) {
  SignIn();
  auto banks = Await<BankList_Ack>([&](auto r, auto e) { ShopRequests::ReqBankList(r, e); });
  ASSERT_FALSE(banks.bank_list.empty());
  EXPECT_EQ(banks.bank_list[0].bank_nm, "국민은행");
  // Registers without bank details, using key 0 and empty texts. That is enough to become a
  // writer, though a withdrawal later asks for a saved account.
  auto registered =
      Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWriterRegister("moon@lumen.kr", 0, "", "", 1, r, e); });
  EXPECT_EQ(registered.result.err, 0);
  // Looks at the server's own record, since a Default_Ack carries a result and nothing about the
  // change it caused.
  EXPECT_EQ(server().FindAccount(kNickname)->writerType, 1);
  auto balance = Await<WriterWithdraw_Ack>([&](auto r, auto e) { ShopRequests::ReqWriterWithdraw(r, e); });
  // 47600 is the amount the withdrawal test starts from as well. allow 1 says a withdrawal may be
  // requested; it turns to 0 after one has been made.
  EXPECT_EQ(balance.withdraw, 47600);
  EXPECT_EQ(balance.allow, 1);
  auto lastMonth = Await<MonthlyIncome_Ack>([&](auto r, auto e) { ShopRequests::ReqMonthlyIncome(2, r, e); });
  EXPECT_EQ(lastMonth.monthlyIncome, 26100);
  auto entries =
      Await<MonthlyIncomeList_Ack>([&](auto r, auto e) { ShopRequests::ReqMonthlyIncomeList(1, 150, 1, r, e); });
  // A size of 150 comes back full and last_page is 2, so there are between 151 and 300 entries.
  ASSERT_EQ(entries.IncomeList.data.size(), 150u);
  EXPECT_EQ(entries.IncomeList.last_page, 2);
  EXPECT_EQ(entries.IncomeList.data[0].title, "후원");
  EXPECT_EQ(entries.IncomeList.data[0].price, 3000);
  auto requests =
      Await<WithdrawRequestList_Ack>([&](auto r, auto e) { ShopRequests::ReqWithdrawRequestList(20, 1, r, e); });
  // No withdrawal has been requested on this new account, so the list is empty and its sum is 0
  // instead of being an error.
  EXPECT_TRUE(requests.withdrawrequest.data.empty());
  EXPECT_EQ(requests.sum_price, 0);
}

// ---- state the backend keeps ------------------------------------------------------------------

TEST_F(ShopWireTest, ACoinPurchaseIsCreditedOnceAndShowsInTheHistory) {
  // The sum to follow is 5 coins at the start plus 32 from the product with key 2, which makes 37.
  SignIn(5);
  auto order = Await<OrderID_Ack>([&](auto r, auto e) { ShopRequests::ReqOrderID(2, r, e); });
  ASSERT_FALSE(order.orderId.empty());
  // Not paid on the payment page yet: nothing to credit.
  EXPECT_NE(Await<Purchase_Ack>([&](auto r, auto e) { ShopRequests::ReqPurchase(order.orderId, r, e); }).result.err, 0);
  // An ASSERT, because each check after it depends on the order being paid. The purchase just
  // refused is then accepted for the same order id, so the early attempt did not spoil the order.
  ASSERT_EQ(PayOnThePage(order.orderId), 200);
  // The credit happens in this call, not when the page is paid. The reply gives the new balance,
  // 37, and the price of the product, 3300.
  auto paid = Await<Purchase_Ack>([&](auto r, auto e) { ShopRequests::ReqPurchase(order.orderId, r, e); });
  EXPECT_EQ(paid.coin, 37);
  EXPECT_EQ(paid.coin_charge_price, 3300);
  // A repeat, as after a lost answer, answers the same credit and credits nothing more.
  auto again = Await<Purchase_Ack>([&](auto r, auto e) { ShopRequests::ReqPurchase(order.orderId, r, e); });
  EXPECT_EQ(again.result.err, 0);
  EXPECT_EQ(again.coin, 37);
  // The same charge key shows that the repeat found the first credit and did not make another with
  // an equal balance.
  EXPECT_EQ(again.coin_charge_key, paid.coin_charge_key);
  // Checks the balance on the server, as a reply could repeat 37 while the account was credited
  // twice and stood at 69.
  EXPECT_EQ(server().FindAccount(kNickname)->coins, 37);
  auto history =
      Await<CoinChargeHistoryList_Ack>([&](auto r, auto e) { ShopRequests::ReqCoinChargeHistory(50, 1, r, e); });
  // Three purchase calls were made for this order, one refused and two answered, yet the history
  // has one entry. Its coin is the 32 credited, not the balance of 37.
  ASSERT_EQ(history.historyList.data.size(), 1u);
  EXPECT_EQ(history.historyList.data[0].coin, 32);
  auto mail =
      Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqSendParentEmail(1, paid.coin_charge_key, r, e); });
  EXPECT_EQ(mail.result.err, 0);
  // A cancelled order can no longer be paid.
  auto second = Await<OrderID_Ack>([&](auto r, auto e) { ShopRequests::ReqOrderID(1, r, e); });
  auto cancelled =
      Await<PurchaseFail_Ack>([&](auto r, auto e) { ShopRequests::ReqPurchaseFail(second.orderId, r, e); });
  EXPECT_EQ(cancelled.result.err, 0);
  // The page still answers 200 for the cancelled order, so the proof that nothing was paid is the
  // refused purchase on the next line.
  EXPECT_EQ(PayOnThePage(second.orderId), 200);
  EXPECT_NE(Await<Purchase_Ack>([&](auto r, auto e) { ShopRequests::ReqPurchase(second.orderId, r, e); }).result.err,
            0);
  // No product has key 99. The reply must carry both an error and an empty order id, so that a
  // caller cannot go on with an id left over.
  auto unknown = Await<OrderID_Ack>([&](auto r, auto e) { ShopRequests::ReqOrderID(99, r, e); });
  EXPECT_NE(unknown.result.err, 0);
  EXPECT_TRUE(unknown.orderId.empty());
}

// Follows one balance through several store purchases: 5, then 37 after 32 coins, 47 and 57 after
// 10 each. Repeats, a closed order and refused receipts in between must leave it as it was.
TEST_F(ShopWireTest, AStorePurchaseIsCreditedOnceWhateverBecameOfItsOrder) {
  SignIn(5);
  // Fixes the platform argument at 1 and leaves the three values that vary between the cases:
  // order, item and token.
  auto verify = [&](const std::string& order, const std::string& item, const std::string& token) {
    return Await<VerifyReceipt_Ack>(
        [&](auto r, auto e) { ShopRequests::ReqVerifyReceipt(1, order, item, token, r, e); });
  };
  // The token names its item in the middle part, and the last part makes it a purchase of its own.
  // The refusals below depend on that item matching the one in the call.
  const std::string token = "ldstore:lumendeck.coin.2:first";
  auto order = Await<OrderID_Ack>([&](auto r, auto e) { ShopRequests::ReqOrderID(2, r, e); });
  auto credited = verify(order.orderId, "lumendeck.coin.2", token);
  EXPECT_EQ(credited.result.err, 0);
  // payStatus 4 goes with a credited purchase; the closed order further down answers 3.
  EXPECT_EQ(credited.payStatus, 4);
  EXPECT_EQ(credited.coin, 37);
  EXPECT_EQ(credited.coin_charge_price, 3300);
  // Reported again, with its order, without it, or after a restart: the same credit.
  for (const std::string& again : {order.orderId, std::string()}) {
    auto repeat = verify(again, "lumendeck.coin.2", token);
    EXPECT_EQ(repeat.result.err, 0);
    EXPECT_EQ(repeat.payStatus, 4);
    EXPECT_EQ(repeat.coin, 37);
  }
  // A purchase the store held from an earlier run, without its order: credited once.
  EXPECT_EQ(verify("", "lumendeck.coin.1", "ldstore:lumendeck.coin.1:held").coin, 47);
  // An ended store purchase closes its order; a closed order still takes its store purchase once.
  auto cancelled = Await<OrderID_Ack>([&](auto r, auto e) { ShopRequests::ReqOrderID(1, r, e); });
  // An empty token reports that the store purchase ended without success. The call itself succeeds
  // with err 0, the order is closed, and the balance stays at 47.
  auto closed = verify(cancelled.orderId, "lumendeck.coin.1", "");
  EXPECT_EQ(closed.result.err, 0);
  EXPECT_EQ(closed.payStatus, 3);
  EXPECT_EQ(closed.coin, 47);
  // The order was closed a moment ago, but a token arriving late still credits its 10 coins, so
  // money taken by the store is not lost to the user.
  EXPECT_EQ(verify(cancelled.orderId, "lumendeck.coin.1", "ldstore:lumendeck.coin.1:late").coin, 57);
  // No purchase of the store stands behind these.
  EXPECT_NE(verify("", "lumendeck.coin.1", "forged-token").result.err, 0);
  // A well-formed token is refused when it names another item than the call: product 2 in the
  // token, product 1 in the request.
  EXPECT_NE(verify("", "lumendeck.coin.1", "ldstore:lumendeck.coin.2:other").result.err, 0);
  // Here token and item agree, but the order was made for product 2, so the receipt does not fit
  // its order. The last case fails because "x" is no product.
  EXPECT_NE(verify(order.orderId, "lumendeck.coin.1", "ldstore:lumendeck.coin.1:mismatch").result.err, 0);
  EXPECT_NE(verify("", "lumendeck.coin.x", "ldstore:lumendeck.coin.x:bad").result.err, 0);
  // The four refusals changed nothing: 5 + 32 + 10 + 10 is still 57.
  EXPECT_EQ(server().FindAccount(kNickname)->coins, 57);
}

TEST_F(ShopWireTest, BuyingAnItemAnswersWithTheCodesTheShopTellsApart) {
  // The balance is chosen to run out along the table: 40, then 10 after the first purchase, then 0
  // after the last.
  SignIn(40);
  // One line per purchase attempt. `coin` is the value in the reply, which reads 0 in the refused
  // cases even while 10 coins remain on the account.
  struct Case {
    const char* name;
    int itemKey;
    int err;
    int coin;
  } cases[] = {
      {"first purchase", 1121, 0, 10},
      {"bought already", 1121, 78, 0},
      {"not enough coins", 4203, 72, 0},
      {"no such item", 999, 1, 0},
      {"an item with options is bought through them", 1101, 1, 0},
      {"ad reward before the ads", 4101, 1031, 0},
      {"an energy option may be bought again", 1311, 0, 0},
  };
  // The cases share one account and must keep their order. Item 1121 has to be bought before
  // "bought already" can answer 78, and it must have used up 30 coins before item 4203 is too
  // expensive and answers 72.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = Await<ItemBuy_Ack>([&](auto r, auto e) { ShopRequests::ReqShopBuyItem(c.itemKey, r, e); });
    EXPECT_EQ(a.result.err, c.err);
    EXPECT_EQ(a.coin, c.coin);
  }
  auto uses = Await<CoinUseHistoryList_Ack>([&](auto r, auto e) { ShopRequests::ReqCoinUseHistory(50, 1, r, e); });
  // Two of the seven attempts went through, and the refused ones leave no entry in the use
  // history.
  ASSERT_EQ(uses.historyList.data.size(), 2u);
  // The newest entry comes first, so index 1 is the earlier purchase, whose 30 coins took the
  // balance from 40 to 10.
  EXPECT_EQ(uses.historyList.data[1].coin, 30);
  auto charges =
      Await<CoinUseHistoryList_Ack>([&](auto r, auto e) { ShopRequests::ReqEnergyChargeHistory(1, 30, r, e); });
  // The bought energy stands in front of the welcome energy each new account receives, which is
  // why a fresh account already has one charge.
  ASSERT_EQ(charges.historyList.data.size(), 2u);
  EXPECT_EQ(charges.historyList.data[0].charge_type, 41);
  EXPECT_EQ(charges.historyList.data[0].energy, 10);
  EXPECT_EQ(charges.historyList.data[1].content, "가입 축하 에너지");
  auto spent = Await<CoinUseHistoryList_Ack>([&](auto r, auto e) { ShopRequests::ReqEnergyUseHistory(1, 30, r, e); });
  EXPECT_EQ(spent.result.err, 0);
}

// The purchase test shows item 4101 refused with 1031 while no ad has been watched; this one shows
// the other half, that three views open it.
TEST_F(ShopWireTest, TheAdRewardIsTakenOnceItsAdsWereWatched) {
  SignIn();
  for (int i = 1; i <= 3; ++i) {
    // Each watch answers the count so far: 1, 2, 3. Three is the ad_count the shop test reads for
    // this item.
    EXPECT_EQ(Await<AdsWatch_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatch(4101, 0, r, e); }).view_cnt, i);
  }
  // Views in a world count for that world only.
  EXPECT_EQ(
      Await<AdsWatchCount_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatchCount(4101, 3001, r, e); }).view_cnt, 0);
  EXPECT_EQ(Await<ItemBuy_Ack>([&](auto r, auto e) { ShopRequests::ReqShopBuyItem(4101, r, e); }).result.err, 0);
  auto count = Await<AdsWatchCount_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatchCount(4101, 0, r, e); });
  // status becomes 1 once the reward has been taken, while the three views stay counted; taking
  // the reward does not start the count again.
  EXPECT_EQ(count.status, 1);
  EXPECT_EQ(count.view_cnt, 3);
  // Item 2101 is no ad reward, so watching an ad for it answers 1030 instead of counting a view.
  EXPECT_EQ(Await<AdsWatch_Ack>([&](auto r, auto e) { ShopRequests::ReqAdsWatch(2101, 0, r, e); }).result.err, 1030);
}

// Walks the whole path of a new world: check the title, create it with a tag, add a category, open
// it. The guest list is read before and after opening, as the owner's own view would not prove
// what others can see.
TEST_F(ShopWireTest, AWorldFromTheWizardIsListedOnceOpened) {
  SignIn();
  // Reads the list as a guest and signs in again before returning, so the calls after it act as
  // the owner. The page of 30 is larger than the seeded list, so a new world would be on it.
  auto guestTitles = [&] {
    SignOut();
    auto list =
        Await<WorldViewList_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldViewList(0, false, 1, 30, r, e); });
    SignInAgain();
    std::vector<std::string> titles;
    for (const WorldViewStructure& w : list.worldlist.data) titles.push_back(w.title);
    return titles;
  };
  EXPECT_EQ(Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTitleCheck("달빛 서고", r, e); }).result.err,
            2);
  EXPECT_EQ(
      Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTitleCheck("새벽 도서관", r, e); }).result.err, 0);
  // Remembers the total for tag 5 before the world exists. The later check asks for one more than
  // this, and does not depend on how many worlds the backend was seeded with.
  auto taggedBefore =
      Await<WorldTagSearch_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTagSearch(5, 1, 30, r, e); });
  WorldTagListStructure tag;
  tag.c_world_tag_key = 5;
  tag.tag_nm = "미스터리";
  auto added = Await<WorldAdd_Ack>([&](auto r, auto e) {
    ShopRequests::ReqWorldAddV1("새벽 도서관", "새벽에만 문을 여는 도서관", "world/dawn.png", 0, WorldTagsText({tag}),
                                "{}", r, e);
  });
  // The steps below all work on the returned world_key, so the test stops here if the world was
  // not created or has no positive key.
  ASSERT_EQ(added.result.err, 0);
  ASSERT_GT(added.world_key, 0);
  // The category goes into the still unopened world, so entries can be prepared before anybody
  // else sees it.
  auto category = Await<WorldListAdd_Ack>([&](auto r, auto e) {
    ShopRequests::ReqWorldListAdd_V1(1, added.world_key, 2, "등장인물", "사서", "새벽의 사서", "말이 없는 사서", "", r,
                                     e);
  });
  EXPECT_EQ(category.result.err, 0);
  std::vector<std::string> hidden = guestTitles();
  // A count of 0 is the point of this step: creating the world does not publish it.
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), "새벽 도서관"), 0);
  EXPECT_EQ(Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldOpen(added.world_key, r, e); }).result.err,
            0);
  std::vector<std::string> shown = guestTitles();
  // back() on an empty vector is undefined, so an empty list has to end the test first. The new
  // world is expected in last place.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "새벽 도서관");
  auto tagged = Await<WorldTagSearch_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTagSearch(5, 1, 30, r, e); });
  // Compares totals and not rows, so the page size has no influence on the result.
  EXPECT_EQ(tagged.worlduser.total, taggedBefore.worlduser.total + 1);
  // The title that was free with 0 at the start is now taken and answers 2, even for the user who
  // owns it.
  EXPECT_EQ(
      Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldTitleCheck("새벽 도서관", r, e); }).result.err, 2);
  // Another user's world takes no category from this one, and is not this one's to open.
  EXPECT_EQ(Await<WorldListAdd_Ack>([&](auto r, auto e) {
              // World 3001 is not this user's. The backend must check the owner of the key it is
              // given, so both this call and the opening below answer 3.
              ShopRequests::ReqWorldListAdd(2, 3001, 2, "등장인물", "침입자", "", "", r, e);
            }).result.err,
            3);
  EXPECT_EQ(Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWorldOpen(3001, r, e); }).result.err, 3);
}

// Each attempt is built to pass the earlier conditions and fail the next, which makes the order of
// the steps part of the test. The codes met on the way are 901, 904, 900, 902, 905 and 906, then
// success and 903.
TEST_F(ShopWireTest, AWithdrawalNeedsTheSavedAccountAndIsListedAfterwards) {
  SignIn();
  ASSERT_EQ(Await<Default_Ack>([&](auto r, auto e) {
              ShopRequests::ReqWriterRegister("dawn@lumen.kr", 0, "", "", 1, r, e);
            }).result.err,
            0);
  // Varies amount, holder name and the second number part, and keeps the first part at 950412. It
  // returns the bare result code, so each attempt below reads as one comparison.
  auto withdraw = [&](int price, const char* holder, const char* rrn2) {
    return Await<Default_Ack>(
               [&](auto r, auto e) { ShopRequests::ReqWithdrawRequest(price, holder, "950412", rrn2, r, e); })
        .result.err;
  };
  // 950412-2345671 passes its check digit; 2345678 does not.
  EXPECT_EQ(withdraw(15000, "김하늘", "2345671"), 901) << "not verified";
  // The identity is set directly on the server, standing in for a verification that is not among
  // these requests. After it the same call moves on from 901 to 904, as no bank account is saved
  // yet.
  ASSERT_TRUE(server().SetIdentity(kNickname, "di-dawn"));
  EXPECT_EQ(withdraw(15000, "김하늘", "2345671"), 904);
  ASSERT_EQ(Await<Default_Ack>([&](auto r, auto e) {
              ShopRequests::ReqWriterBankAccountEdit(6, "3333-01-2345678", "김하늘", r, e);
            }).result.err,
            0);
  // One below 15000 and one above 2000000 are refused with 900, while 15000 itself is accepted
  // further down.
  EXPECT_EQ(withdraw(14999, "김하늘", "2345671"), 900);
  EXPECT_EQ(withdraw(2000001, "김하늘", "2345671"), 900);
  // 900000 lies within the limits but exceeds the 47600 available, which has a code of its own,
  // 902.
  EXPECT_EQ(withdraw(900000, "김하늘", "2345671"), 902);
  EXPECT_EQ(withdraw(15000, "김하늘", "23456"), 905);
  // The first part and 234567 with the weights 2 to 9 and then 2 to 5 add up to 198. 198 mod 11 is
  // 0, and (11 - 0) mod 10 gives 1, so the last digit has to be 1 and 8 fails. The line before
  // fails on its length.
  EXPECT_EQ(withdraw(15000, "김하늘", "2345678"), 905);
  // The number is right here but the holder differs from the name saved with the bank account, so
  // the answer is 906.
  EXPECT_EQ(withdraw(15000, "박하늘", "2345671"), 906);
  // The failed attempts above did not use up the monthly withdrawal; this first valid one
  // succeeds, and the identical call after it is refused.
  EXPECT_EQ(withdraw(15000, "김하늘", "2345671"), 0);
  EXPECT_EQ(withdraw(15000, "김하늘", "2345671"), 903) << "one a month";
  auto list =
      Await<WithdrawRequestList_Ack>([&](auto r, auto e) { ShopRequests::ReqWithdrawRequestList(20, 1, r, e); });
  // One entry for ten attempts: refused requests are not listed, and sum_price counts the accepted
  // 15000 once.
  ASSERT_EQ(list.withdrawrequest.data.size(), 1u);
  EXPECT_EQ(list.withdrawrequest.data[0].price, 15000);
  EXPECT_EQ(list.sum_price, 15000);
  auto balance = Await<WriterWithdraw_Ack>([&](auto r, auto e) { ShopRequests::ReqWriterWithdraw(r, e); });
  // The amount leaves the balance at the request, giving 32600, and allow drops to 0 because this
  // month's withdrawal is used.
  EXPECT_EQ(balance.withdraw, 47600 - 15000);
  EXPECT_EQ(balance.allow, 0);
  EXPECT_EQ(
      Await<Default_Ack>([&](auto r, auto e) { ShopRequests::ReqWriterEmailEdit("dawn2@lumen.kr", r, e); }).result.err,
      0);
  // The account became a writer at the start of the test, so registering again, even by the other
  // registration, answers 24.
  EXPECT_EQ(Await<Default_Ack>([&](auto r, auto e) {
              ShopRequests::ReqWriterRegister_JP("김하늘", "1995-04-12", 2, r, e);
            }).result.err,
            24);
}

// ---- replies of the wrong shape -------------------------------------------------------------

template <class T>
bool Reads(std::string_view text) {
  // A new record for each call keeps values of an earlier read from hiding a failure. Being a
  // template with one signature, Reads<T> also fits a plain function pointer, so the table can
  // hold different record types.
  T record;
  return msg::ReadJson(text, record).ok();
}

// Runs the same five bodies through the reply records, so that a malformed answer ends as a read
// failure and not as a record half filled with defaults.
TEST(ShopWireReplies, EveryReplyOfTheWrongShapeIsUnreadable) {
  struct Case {
    const char* name;
    // Points to the Reads instance for the row's record. A new reply type is covered by adding a
    // row with its name, its reader and one body of the wrong kind.
    bool (*read)(std::string_view);
    const char* wrongBody;  // the reply's own record or list key holding the wrong kind
    bool isReply = true;    // records inside replies have no result block
  } cases[] = {
      {"AuthorInfoList_Ack", Reads<AuthorInfoList_Ack>, R"({"user":5})"},
      {"TagInfoList_Ack", Reads<TagInfoList_Ack>, R"({"result":[1]})"},
      {"TagInfoList_Ack_V1", Reads<TagInfoList_Ack_V1>, R"({"tag":{"data":{"tag":"x"}}})"},
      {"WorldTagRecommendList_Ack", Reads<WorldTagRecommendList_Ack>, R"({"tag":{"c_world_tag_key":1}})"},
      {"CoinList_Ack", Reads<CoinList_Ack>, R"({"coinList":[{"cnt":{}}]})"},
      {"VerifyReceipt_Ack", Reads<VerifyReceipt_Ack>, R"({"payStatus":[4]})"},
      {"OrderID_Ack", Reads<OrderID_Ack>, R"({"orderId":{"id":1}})"},
      {"Purchase_Ack", Reads<Purchase_Ack>, R"({"coin":[1]})"},
      {"PurchaseFail_Ack", Reads<PurchaseFail_Ack>, R"({"result":"실패"})"},
      {"ShopWebveiwRes_Ack", Reads<ShopWebveiwRes_Ack>, R"({"result":[1]})"},
      {"CategoryList_Ack", Reads<CategoryList_Ack>, R"({"categoryList":[{"sub_category_list":3}]})"},
      {"ItemMainList_Ack", Reads<ItemMainList_Ack>, R"({"itemList":[{"property":{"key":1}}]})"},
      {"ItemSubList_Ack", Reads<ItemSubList_Ack>, R"({"itemList":"없음"})"},
      {"ItemBuy_Ack", Reads<ItemBuy_Ack>, R"({"energy":true})"},
      {"BuyItemProperty", Reads<BuyItemProperty>, R"({"key":[]})", false},
      {"CoinChargeHistoryList_Ack", Reads<CoinChargeHistoryList_Ack>, R"({"historyList":[]})"},
      {"CoinUseHistoryList_Ack", Reads<CoinUseHistoryList_Ack>, R"({"historyList":{"data":[7]}})"},
      {"AdsWatchCount_Ack", Reads<AdsWatchCount_Ack>, R"({"view_cnt":{}})"},
      {"AdsWatch_Ack", Reads<AdsWatch_Ack>, R"({"result":[1]})"},
      {"WorldViewList_Ack", Reads<WorldViewList_Ack>, R"({"worldlist":5})"},
      {"WorldViewList_Random_Ack", Reads<WorldViewList_Random_Ack>, R"({"worldlist":[{"world_key":1}]})"},
      {"WorldSearchList_Ack", Reads<WorldSearchList_Ack>, R"({"title":"달빛"})"},
      {"WorldAdd_Ack", Reads<WorldAdd_Ack>, R"({"world_key":{"key":1}})"},
      {"WorldListAdd_Ack", Reads<WorldListAdd_Ack>, R"({"result":[1]})"},
      {"WorldTagSearch_Ack", Reads<WorldTagSearch_Ack>, R"({"worlduser":{"data":{"world_key":1}}})"},
      {"WorldTagList_Ack", Reads<WorldTagList_Ack>, R"({"tag_list":[1,2]})"},
      {"MainWorldTag_Ack", Reads<MainWorldTag_Ack>, R"({"result":7})"},
      {"WorldViewHomeStructure", Reads<WorldViewHomeStructure>, R"({"property":{"bg":1}})", false},
      {"BankList_Ack", Reads<BankList_Ack>, R"({"bank_list":{"bank_key":1}})"},
      {"WriterWithdraw_Ack", Reads<WriterWithdraw_Ack>, R"({"withdraw":[1000]})"},
      {"MonthlyIncome_Ack", Reads<MonthlyIncome_Ack>, R"({"monthlyIncome":{}})"},
      {"MonthlyIncomeList_Ack", Reads<MonthlyIncomeList_Ack>, R"({"IncomeList":[]})"},
      {"WithdrawRequestList_Ack", Reads<WithdrawRequestList_Ack>, R"({"withdrawrequest":1,"sum_price":0})"},
  };
  // Some wrong bodies are near misses: an empty array where a page object belongs, true where a
  // number belongs, and an object where property must be text. None of them may be converted
  // silently.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A body with nothing but a good result must be readable for each type, so absent fields keep
    // their defaults and are no error.
    EXPECT_TRUE(c.read(R"({"result":{"err":0,"msg":""}})"));
    EXPECT_FALSE(c.read(c.wrongBody));
    // A reply must refuse an array as its result, so reading gives false and isReply is true. A
    // record without a result block ignores that key, so reading gives true and isReply is false.
    // In both cases the two values differ, hence the single EXPECT_NE.
    EXPECT_NE(c.read(R"({"result":[1]})"), c.isReply);
    EXPECT_FALSE(c.read("[1,2]"));
    // The text lacks its last closing brace, as when an answer is cut off; the complete result
    // inside it must not be enough.
    EXPECT_FALSE(c.read(R"({"result":{"err":0})"));
  }
}

// Pins the JSON key under which each page or record travels, since a key spelled differently is
// ignored and would leave an empty list without any error.
TEST(ShopWireReplies, KeysReadLetterForLetter) {
  // The income page travels under a capital letter; the lower-case key is someone else's.
  MonthlyIncomeList_Ack income;
  // Both spellings are present with different totals, 9 and 2. Reading 2 together with the row
  // priced 500 shows the values came from the capitalised key.
  ASSERT_TRUE(msg::ReadJson(R"({"incomeList":{"total":9},"IncomeList":{"total":2,"data":[{"price":500}]}})", income));
  EXPECT_EQ(income.IncomeList.total, 2);
  ASSERT_EQ(income.IncomeList.data.size(), 1u);
  EXPECT_EQ(income.IncomeList.data[0].price, 500);
  // The world search's page travels under "title", one random world under "worldlist".
  WorldSearchList_Ack search;
  // "title" occurs twice with different meanings: outside it is the page of results, and inside a
  // row it is the world's name as text.
  ASSERT_TRUE(msg::ReadJson(R"({"title":{"last_page":3,"data":[{"world_key":7,"title":"달빛 서고"}]}})", search));
  EXPECT_EQ(search.title.last_page, 3);
  EXPECT_EQ(search.title.data[0].title, "달빛 서고");
  WorldViewList_Random_Ack random;
  // The object under worldlist is the world itself. The other list replies have a page with a data
  // array under the same key.
  ASSERT_TRUE(msg::ReadJson(R"({"worldlist":{"world_key":7,"personal_type":1}})", random));
  EXPECT_EQ(random.worldlist.personal_type, 1);
}

// Members ending in _Mod hold what the client works out for itself, so they must neither be filled
// from a reply nor written into JSON.
TEST(ShopWireReplies, ClientOnlyFieldsNeverTravel) {
  ItemStructure item;
  // The body offers values for two such members. The read succeeds, item_key is taken, and the
  // others are passed over like unknown keys.
  ASSERT_TRUE(msg::ReadJson(R"({"item_key":5,"isPaid_Mod":true,"property_Mod":{"key":3}})", item));
  EXPECT_EQ(item.item_key, 5);
  EXPECT_FALSE(item.isPaid_Mod);
  EXPECT_EQ(item.property_Mod.key, 0);
  // Set before writing so that a writer that included the member would have a non-default value to
  // show.
  item.isPaid_Mod = true;
  // Searches for the suffix instead of a full name, which covers each such member of the record in
  // one check.
  EXPECT_EQ(msg::WriteJson(item).find("_Mod"), std::string::npos);
  SubItemStructure option;
  ASSERT_TRUE(msg::ReadJson(R"({"period":7,"table_key_Mod":12})", option));
  EXPECT_EQ(option.period, 7);
  // 12 was in the text but the member keeps its default 0, while period beside it was read as 7.
  EXPECT_EQ(option.table_key_Mod, 0);

  WorldViewHomeStructure home;
  home.world_key = 3;
  home.property = R"({"bg":2})";
  // Clone is checked on a number and on a text, with values other than the defaults, so a copy
  // that left either out would be noticed.
  WorldViewHomeStructure copy = home.Clone();
  EXPECT_EQ(copy.world_key, 3);
  EXPECT_EQ(copy.property, home.property);
}

}  // namespace
