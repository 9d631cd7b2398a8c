// What the world home, page and comment board endpoints put on the wire, against the loopback
// backend, and how their replies read.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "net/world_requests.h"
#include "platform/json/json_reader.h"
#include "testing/test_host.h"
#include "testing/wire_check.h"
#include "world/sheets/sheet_codec.h"

namespace {

using testhost::TestHost;
using Form = std::vector<std::pair<std::string, std::string>>;

// SignIn creates the account under this name and looks it up again by it, and the reply tests
// expect it back as nick_nm and mention_nick_nm. Two mentioned replies in the board test write the
// name out inside their text, so a new value here does not reach them.
constexpr const char* kNickname = "별빛여행자";
// Starting balance of the test account. The postbox test adds its reward to it: 100 + 30 = 130
// coins after one confirm.
constexpr int kStartCoins = 100;

using testhost::Auth;

// Fixture for the tests that need a session or its absence. It adds a sign-in with a fixed account
// to WireTest, from which members such as host_ and token_ come. A test has to call SignIn or
// SignOut before its first request, since that state decides which path and Authorization header a
// request gets.
class WorldWireTest : public testhost::WireTest {
 protected:
  // Takes no argument and so hides the base overload that wants an account. Afterwards the
  // client's user record holds the key the backend gave the account, which is what the requests
  // carrying user_key are compared with.
  void SignIn() {
    backend::Account account;
    account.nickname = kNickname;
    account.coins = kStartCoins;
    // The qualifier is needed: the SignIn() of this class hides the base's, so an unqualified call
    // with an argument would not compile.
    WireTest::SignIn(account);
    // The lookup has to follow the base sign-in, which is what makes the account known to the
    // backend. Its result is dereferenced without a check, so a nickname the backend does not hold
    // would crash here instead of failing an expectation.
    user()->user_key = server().FindAccount(kNickname)->userKey;
  }
  // Form fields are compared as text, hence the string. The key is read at the moment of the call,
  // so a table that uses UserKey() must be built after SignIn.
  std::string UserKey() { return std::to_string(user()->user_key); }
};

// ---- every operation, signed in ---------------------------------------------------------------

TEST_F(WorldWireTest, HomeMembershipAndPostboxRequestsCarryTheirFields) {
  // Comes first because the rows expect the member paths. Signed out, the same ReqWorldViewHome
  // call goes to worldpagehome_V1 instead of authworldpagehome_V1, as the guest test shows.
  SignIn();
  // A row holds a label for messages, the call to make, the expected path, the expected
  // authorization and the expected form fields as text. The label is free wording, so two rows can
  // share one path: the second signup row shows that an empty intro is still expected as a field
  // with an empty value. Paths are literals, and the blank that closes the worldlikeclick one is
  // part of the expected text.
  Check({
      {"authworldpagehome_V1",
       [&](HttpConnector&) { WorldRequests::ReqWorldViewHome(1001, end, end); },
       "authworldpagehome_V1",
       Auth::Bearer,
       {{"world_key", "1001"}}},
      {"itemlist",
       [&](HttpConnector&) { WorldRequests::ReqWorldViewCategoryList(1001, end, end); },
       "worldpagehome/itemlist",
       Auth::Bearer,
       {{"world_key", "1001"}}},
      {"role",
       [&](HttpConnector&) { WorldRequests::ReqWorldRole(1001, end, end); },
       "worldpagehome/role",
       Auth::Bearer,
       {{"world_key", "1001"}}},
      {"worldmembercheck",
       [&](HttpConnector&) { WorldRequests::ReqWorldJoinState(1002, end, end); },
       "worldpagehome/worldmembercheck",
       Auth::Bearer,
       {{"world_key", "1002"}}},
      {"members",
       [&](HttpConnector&) { WorldRequests::ReqWorldMembers(1001, 2, 15, end, end); },
       "worldpagehome/members",
       Auth::Bearer,
       {{"world_key", "1001"}, {"page", "2"}, {"paginate", "15"}}},
      {"signup",
       [&](HttpConnector&) { WorldRequests::ReqWorldSignup(1002, "함께 이야기를 만들고 싶어요", end, end); },
       "worldpagehome/signup",
       Auth::Bearer,
       {{"world_key", "1002"}, {"intro", "함께 이야기를 만들고 싶어요"}}},
      {"signup without intro",
       [&](HttpConnector&) { WorldRequests::ReqWorldSignup(1003, "", end, end); },
       "worldpagehome/signup",
       Auth::Bearer,
       {{"world_key", "1003"}, {"intro", ""}}},
      {"withdrawal",
       [&](HttpConnector&) { WorldRequests::ReqWorldWithdraw(1003, end, end); },
       "worldmanagement/withdrawal",
       Auth::Bearer,
       {{"world_key", "1003"}}},
      {"booklist",
       [&](HttpConnector&) { WorldRequests::ReqWorldBookList(1001, 3, 12, end, end); },
       "worldpagehome/booklist",
       Auth::Bearer,
       {{"world_key", "1001"}, {"page", "3"}, {"paginate", "12"}}},
      {"worldlikeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorldLike(1001, end, end); },
       "worldpagehome/worldlikeclick ",
       Auth::Bearer,
       {{"world_key", "1001"}}},
      {"myweekranks",
       [&](HttpConnector&) { WorldRequests::ReqWorldWeeklyMyRank(1001, end, end); },
       "worldpagehome/myweekranks",
       Auth::Bearer,
       {{"world_key", "1001"}}},
      {"weekranks",
       [&](HttpConnector&) { WorldRequests::ReqWorldWeeklyRank(1001, 2, 30, end, end); },
       "worldpagehome/weekranks",
       Auth::Bearer,
       {{"world_key", "1001"}, {"page", "2"}, {"paginate", "30"}}},
      {"postbox/mylist",
       [&](HttpConnector&) { WorldRequests::ReqWorldMailbox(1, 20, end, end); },
       "postbox/mylist",
       Auth::Bearer,
       {{"page", "1"}, {"paginate", "20"}}},
      {"postbox/confirm",
       [&](HttpConnector&) { WorldRequests::ReqWorldMailboxConfirm(-501, end, end); },
       "postbox/confirm",
       Auth::Bearer,
       {{"postbox_key", "-501"}}},
  });
}

// Covers category pages, character sheets and their components. Several calls here take
// neighbouring arguments of the same type, so the table gives title, intro and content different
// texts; a swap inside a request function would show up as a wrong field value.
TEST_F(WorldWireTest, PageAndComponentRequestsCarryTheirFields) {
  SignIn();
  // The second argument selects the path: false sends the record to characterupdate, true to
  // characteradd. The create case is covered by its own test further down.
  WorldCharacterUpdateOrCreate_Req update(token_, false);
  update.world_list_detail_key = 1001201;
  update.catalog_key = 2;
  update.title = "은빛 기사 레아";
  update.intro = "왕국의 마지막 기사";
  update.content = "검을 든 채 잠든 기사";
  update.img_url = "world/page/lea.png";
  // The order, components and components_del fields are JSON documents kept as strings. The row
  // below expects them unchanged as form values, so the connector must not parse or reformat them.
  update.order = R"([{"wc_component_key":7},{"wc_component_key":8}])";
  update.components = R"([{"wc_component_key":7,"content":"[]"}])";
  update.components_del = "[9]";
  // Some rows expect fields the caller did not pass. ReqWorldListDetailTop10 receives just the
  // category key, yet paginate 10, page 1 and sort_type 1 go out with it, and
  // ReqWorldListDetailTop1 adds the signed-in user's key.
  Check({
      {"itemlistdetail_V2",
       [&](HttpConnector&) {
         // Sort orders travel as numbers. In these tables Create is 1, Like and Register are both
         // 2, and Recent is 3, so renumbering the enum would change what the backend is asked for.
         WorldRequests::ReqWorldCategoryDetailList_V2(10011, eListSortType::Recent, 2, 10, end, end);
       },
       "worldpagehome/itemlistdetail_V2",
       Auth::Bearer,
       {{"sort_type", "3"}, {"world_list_key", "10011"}, {"page", "2"}, {"paginate", "10"}}},
      {"itemdetailadd",
       [&](HttpConnector&) {
         // Arguments run title, content, intro, image, and the title travels as list_title.
         // ReqItemDetailUpdate further down takes title, intro, content, image and sends the title
         // as title, so arguments cannot be copied from one call to the other.
         WorldRequests::ReqWorldItemDetailAdd(10011, "은빛 기사단", "기사단의 역사", "왕국을 지키는 이들",
                                              "world/page/a.png", end, end);
       },
       "worldpagehome/itemdetailadd",
       Auth::Bearer,
       {{"world_list_key", "10011"},
        {"list_title", "은빛 기사단"},
        {"content", "기사단의 역사"},
        {"intro", "왕국을 지키는 이들"},
        {"img_url", "world/page/a.png"}}},
      {"itemdetaildel",
       [&](HttpConnector&) { WorldRequests::ReqWorldItemDetailDel(1001103, end, end); },
       "worldpagehome/itemdetaildel ",
       Auth::Bearer,
       {{"world_list_detail_key", "1001103"}}},
      {"itemlistdetailtop1",
       [&](HttpConnector&) { WorldRequests::ReqWorldListDetailTop1(1001101, end, end); },
       "worldpagehome/itemlistdetailtop1",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}, {"user_key", UserKey()}}},
      {"itemlistdetailtop10",
       [&](HttpConnector&) { WorldRequests::ReqWorldListDetailTop10(10011, end, end); },
       "worldpagehome/itemlistdetailtop10",
       Auth::Bearer,
       {{"world_list_key", "10011"}, {"paginate", "10"}, {"page", "1"}, {"sort_type", "1"}}},
      {"charactercheck",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterCheck(10012, 1001201, end, end); },
       "worldpagehome/charactercheck",
       Auth::Bearer,
       {{"world_list_key", "10012"}, {"world_list_detail_key", "1001201"}}},
      {"worldbuildingcheck",
       [&](HttpConnector&) { WorldRequests::ReqWorldBuildingCheck(1001, 10011, 1001101, 1, "세계관 설정", end, end); },
       "worldpagehome/worldbuildingcheck",
       Auth::Bearer,
       {{"world_key", "1001"},
        {"world_list_key", "10011"},
        {"world_list_detail_key", "1001101"},
        {"catalog_key", "1"},
        {"title", "세계관 설정"}}},
      {"characterupdate",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterUpdateOrCreate(update, end, end); },
       "worldpagehome/characterupdate",
       Auth::Bearer,
       {{"world_list_detail_key", "1001201"},
        {"catalog_key", "2"},
        {"title", "은빛 기사 레아"},
        {"intro", "왕국의 마지막 기사"},
        {"content", "검을 든 채 잠든 기사"},
        {"img_url", "world/page/lea.png"},
        {"order", R"([{"wc_component_key":7},{"wc_component_key":8}])"},
        {"components", R"([{"wc_component_key":7,"content":"[]"}])"},
        {"components_del", "[9]"}}},
      {"characterdel",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterDel(1001203, end, end); },
       "worldpagehome/characterdel",
       Auth::Bearer,
       {{"world_list_detail_key", "1001203"}}},
      {"charactercomponent/list",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterComponentList(1001201, end, end); },
       "worldpagehome/charactercomponent/list",
       Auth::Bearer,
       {{"world_list_detail_key", "1001201"}}},
      {"charactercomponent/multilist",
       [&](HttpConnector&) {
         // The keys go out as one comma-separated string under the plural field name
         // world_list_detail_keys. This call also takes a Receiver, which decides whether the
         // answer may still be delivered; a later test covers a receiver that is gone.
         WorldRequests::ReqWorldMultiCharacterComponentList("1001201,1001202", end, end,
                                                            HttpConnector::Receiver::Other());
       },
       "worldpagehome/charactercomponent/multilist",
       Auth::Bearer,
       {{"world_list_detail_keys", "1001201,1001202"}}},
      {"charactercomponent/add",
       [&](HttpConnector&) {
         // The number becomes component_type and the JSON text becomes component, unchanged. The
         // raw string literal keeps the quotes readable and free of escapes.
         WorldRequests::ReqWorldCharacterComponentAdd(1001201, 4, R"([{"key":"키","value":"182cm"}])", end, end);
       },
       "worldpagehome/charactercomponent/add",
       Auth::Bearer,
       {{"world_list_detail_key", "1001201"},
        {"component_type", "4"},
        {"component", R"([{"key":"키","value":"182cm"}])"}}},
      {"charactercomponent/remove",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterComponentRemove(1001201, 77, end, end); },
       "worldpagehome/charactercomponent/remove",
       Auth::Bearer,
       {{"world_list_detail_key", "1001201"}, {"wc_component_key", "77"}}},
      {"likeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryLike(1001101, end, end); },
       "worldpagehome/likeclick",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}}},
      {"worldlistdetailauthget",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryDetail(1001101, end, end); },
       "worldpagehome/worldlistdetailauthget",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}}},
      {"itemdetailsortupdate",
       [&](HttpConnector&) {
         // The sort list is JSON text built by the caller and passed through as it is. The field
         // name sortudpate is a wire literal and has to be spelled this way in the expectation.
         WorldRequests::ReqWorldItemDetailSortUpdate(1001, R"([{"key":10012,"sort":1}])", end, end);
       },
       "worldpagehome/itemdetailsortupdate",
       Auth::Bearer,
       {{"world_key", "1001"}, {"sortudpate", R"([{"key":10012,"sort":1}])"}}},
      {"itemdetailupdate",
       [&](HttpConnector&) {
         // Here the intro comes before the content, the reverse of ReqWorldItemDetailAdd above:
         // the second text is expected as intro and the third as content.
         WorldRequests::ReqItemDetailUpdate(1001102, "왕국 연대기", "천 년의 기록", "첫 왕이 세운 나라",
                                            "world/page/b.png", end, end);
       },
       "worldpagehome/itemdetailupdate",
       Auth::Bearer,
       {{"world_list_detail_key", "1001102"},
        {"title", "왕국 연대기"},
        {"intro", "천 년의 기록"},
        {"content", "첫 왕이 세운 나라"},
        {"img_url", "world/page/b.png"}}},
      {"itemlistdetail_user_key",
       [&](HttpConnector&) {
         // The caller supplies the user key even for its own pages; eMyType::My adds mytype 1
         // beside it and does not replace it. The key is read when the lambda runs, after SignIn
         // has set it.
         WorldRequests::ReqWorldCategoryDetailList_UserKey(eMyType::My, user()->user_key, eListSortType::Like, 1, 20,
                                                           end, end);
       },
       "worldpagehome/itemlistdetail_user_key",
       Auth::Bearer,
       {{"user_key", UserKey()}, {"sort_type", "2"}, {"page", "1"}, {"paginate", "20"}, {"mytype", "1"}}},
      {"itemlistdetail_user_key of another user",
       [&](HttpConnector&) {
         // The same path serves somebody else's pages. What differs is the key, here 10001, and
         // eMyType::Other, which travels as mytype 0.
         WorldRequests::ReqWorldCategoryDetailList_UserKey(eMyType::Other, 10001, eListSortType::Create, 2, 20, end,
                                                           end);
       },
       "worldpagehome/itemlistdetail_user_key",
       Auth::Bearer,
       {{"user_key", "10001"}, {"sort_type", "1"}, {"page", "2"}, {"paginate", "20"}, {"mytype", "0"}}},
  });
}

// Covers two parallel comment systems, the talk board of a world and the comments under a page.
// Their fields differ: a board comment is named by comment_key, while liking, deleting or
// answering a page comment uses wdetailcomment_key. Replies go by comment2_key in both.
TEST_F(WorldWireTest, TalkBoardAndPageCommentRequestsCarryTheirFields) {
  SignIn();
  // ReqWorldTalk and ReqWorldTalkList share a path: the first names a comment to focus on, such as
  // 55, and the second sends comment_key 0 for none. The page comment pair works the same way with
  // 66 and 0. Reply lists go out with sort_type 0 although their callers pass no sort. A mentioned
  // reply is an ordinary reply plus p_comment2_key, the reply it answers.
  Check({
      {"authcommentlist",
       [&](HttpConnector&) { WorldRequests::ReqWorldTalk(1001, eListSortType::Like, 55, 1, 20, end, end); },
       "worldpagehome/authcommentlist",
       Auth::Bearer,
       {{"world_key", "1001"}, {"page", "1"}, {"paginate", "20"}, {"sort_type", "2"}, {"comment_key", "55"}}},
      {"authcommentlist as list",
       [&](HttpConnector&) { WorldRequests::ReqWorldTalkList(1001, eListSortType::Recent, 2, 20, end, end); },
       "worldpagehome/authcommentlist",
       Auth::Bearer,
       {{"world_key", "1001"}, {"page", "2"}, {"paginate", "20"}, {"sort_type", "3"}, {"comment_key", "0"}}},
      {"commentadd",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddComment(1001, "오늘도 모험을 떠나요", end, end); },
       "worldpagehome/commentadd",
       Auth::Bearer,
       {{"world_key", "1001"}, {"content", "오늘도 모험을 떠나요"}}},
      {"worldcomment/likeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorldLikeComment(55, end, end); },
       "worldcomment/likeclick",
       Auth::Bearer,
       {{"comment_key", "55"}}},
      {"worldcomment/destroy",
       [&](HttpConnector&) { WorldRequests::ReqWorldDeleteComment(56, end, end); },
       "worldcomment/destroy",
       Auth::Bearer,
       {{"comment_key", "56"}}},
      {"world/comment2/list",
       [&](HttpConnector&) { WorldRequests::ReqWorldReplyList(55, 1, 30, end, end); },
       "world/comment2/list",
       Auth::Bearer,
       {{"comment_key", "55"}, {"page", "1"}, {"paginate", "30"}, {"sort_type", "0"}}},
      {"world/comment2/store",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddReply(55, "저도 같이 가요", end, end); },
       "world/comment2/store",
       Auth::Bearer,
       {{"comment_key", "55"}, {"content", "저도 같이 가요"}}},
      {"world/comment2/store mentioned",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddMentionedReply(55, 88, "@달빛 좋아요", end, end); },
       "world/comment2/store",
       Auth::Bearer,
       {{"comment_key", "55"}, {"content", "@달빛 좋아요"}, {"p_comment2_key", "88"}}},
      {"world/comment2/likeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorlLikeReply(88, end, end); },
       "world/comment2/likeclick",
       Auth::Bearer,
       {{"comment2_key", "88"}}},
      {"world/comment2/delete",
       [&](HttpConnector&) { WorldRequests::ReqWorldDeleteReply(89, end, end); },
       "world/comment2/delete",
       Auth::Bearer,
       {{"comment2_key", "89"}}},
      {"comment/index",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryComment(1001101, 66, 1, 10, end, end); },
       "worldpagehome/comment/index",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}, {"page", "1"}, {"paginate", "10"}, {"comment_key", "66"}}},
      {"comment/index as list",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryCommentList(1001101, 2, 10, end, end); },
       "worldpagehome/comment/index",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}, {"page", "2"}, {"paginate", "10"}, {"comment_key", "0"}}},
      {"comment/store",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddCategoryComment(1001101, "멋진 설정이에요", end, end); },
       "worldpagehome/comment/store",
       Auth::Bearer,
       {{"world_list_detail_key", "1001101"}, {"content", "멋진 설정이에요"}}},
      {"comment/likeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorlLikeCategoryComment(66, end, end); },
       "worldpagehome/comment/likeclick",
       Auth::Bearer,
       {{"wdetailcomment_key", "66"}}},
      {"comment/destroy",
       [&](HttpConnector&) { WorldRequests::ReqWorldDeleteCategoryComment(67, end, end); },
       "worldpagehome/comment/destroy",
       Auth::Bearer,
       {{"wdetailcomment_key", "67"}}},
      {"worlddetail/comment2/list",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryReplyList(66, 1, 15, end, end); },
       "worlddetail/comment2/list",
       Auth::Bearer,
       {{"wdetailcomment_key", "66"}, {"page", "1"}, {"paginate", "15"}, {"sort_type", "0"}}},
      {"worlddetail/comment2/store",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddCategoryReply(66, "동의해요", end, end); },
       "worlddetail/comment2/store",
       Auth::Bearer,
       {{"wdetailcomment_key", "66"}, {"content", "동의해요"}}},
      {"worlddetail/comment2/store mentioned",
       [&](HttpConnector&) { WorldRequests::ReqWorldAddCategoryMentionedReply(66, 91, "@하늘 맞아요", end, end); },
       "worlddetail/comment2/store",
       Auth::Bearer,
       {{"wdetailcomment_key", "66"}, {"content", "@하늘 맞아요"}, {"p_comment2_key", "91"}}},
      {"worlddetail/comment2/likeclick",
       [&](HttpConnector&) { WorldRequests::ReqWorldLikeCategoryReply(91, end, end); },
       "worlddetail/comment2/likeclick",
       Auth::Bearer,
       {{"comment2_key", "91"}}},
      {"worlddetail/comment2/delete",
       [&](HttpConnector&) { WorldRequests::ReqWorldDeleteCategoryReply(92, end, end); },
       "worlddetail/comment2/delete",
       Auth::Bearer,
       {{"comment2_key", "92"}}},
  });
}

// ---- the irregular cases ----------------------------------------------------------------------

TEST_F(WorldWireTest, AGuestIsSentToTheGuestPaths) {
  // Ends the session before the table runs, so the request functions used by the signed-in tests
  // choose their guest variants here.
  SignOut();
  // Two guest forms of authorization appear. GuestBearer means the header is there with nothing
  // after the scheme, while None means no header at all, which is expected just for
  // worldlistdetailget. Top1 keeps its member path and sends user_key 0 instead of leaving the
  // field out.
  Check({
      {"worldpagehome_V1",
       [&](HttpConnector&) { WorldRequests::ReqWorldViewHome(1001, end, end); },
       "worldpagehome_V1",
       Auth::GuestBearer,
       {{"world_key", "1001"}}},
      {"weekranksnauth",
       [&](HttpConnector&) { WorldRequests::ReqWorldWeeklyRank(1001, 1, 20, end, end); },
       "worldpagehome/weekranksnauth",
       Auth::GuestBearer,
       {{"world_key", "1001"}, {"page", "1"}, {"paginate", "20"}}},
      {"itemlistdetail_nauth",
       [&](HttpConnector&) {
         // The call is the one the signed-in table expects on itemlistdetail_V2. With no session
         // it has to go to itemlistdetail_nauth, carrying the same four fields.
         WorldRequests::ReqWorldCategoryDetailList_V2(10011, eListSortType::Create, 1, 20, end, end);
       },
       "worldpagehome/itemlistdetail_nauth",
       Auth::GuestBearer,
       {{"sort_type", "1"}, {"world_list_key", "10011"}, {"page", "1"}, {"paginate", "20"}}},
      {"worldlistdetailget has no header",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryDetail(1001101, end, end); },
       "worldpagehome/worldlistdetailget",
       Auth::None,
       {{"world_list_detail_key", "1001101"}}},
      {"top1 sends user 0",
       [&](HttpConnector&) { WorldRequests::ReqWorldListDetailTop1(1001101, end, end); },
       "worldpagehome/itemlistdetailtop1",
       Auth::GuestBearer,
       {{"world_list_detail_key", "1001101"}, {"user_key", "0"}}},
      {"commentlist",
       [&](HttpConnector&) { WorldRequests::ReqWorldTalk(1001, eListSortType::Create, 12, 1, 20, end, end); },
       "worldpagehome/commentlist",
       Auth::GuestBearer,
       {{"world_key", "1001"}, {"page", "1"}, {"paginate", "20"}, {"sort_type", "1"}, {"comment_key", "12"}}},
      {"commentlist as list",
       [&](HttpConnector&) { WorldRequests::ReqWorldTalkList(1001, eListSortType::Register, 1, 20, end, end); },
       "worldpagehome/commentlist",
       Auth::GuestBearer,
       {{"world_key", "1001"}, {"page", "1"}, {"paginate", "20"}, {"sort_type", "2"}, {"comment_key", "0"}}},
      {"world/comment2/listnauth",
       [&](HttpConnector&) { WorldRequests::ReqWorldReplyList(55, 1, 30, end, end); },
       "world/comment2/listnauth",
       Auth::GuestBearer,
       {{"comment_key", "55"}, {"page", "1"}, {"paginate", "30"}, {"sort_type", "0"}}},
      {"comment/indexnauth",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryComment(1001101, 0, 1, 10, end, end); },
       "worldpagehome/comment/indexnauth",
       Auth::GuestBearer,
       {{"world_list_detail_key", "1001101"}, {"page", "1"}, {"paginate", "10"}, {"comment_key", "0"}}},
      {"worlddetail/comment2/listnauth",
       [&](HttpConnector&) { WorldRequests::ReqWorldCategoryReplyList(66, 2, 15, end, end); },
       "worlddetail/comment2/listnauth",
       Auth::GuestBearer,
       {{"wdetailcomment_key", "66"}, {"page", "2"}, {"paginate", "15"}, {"sort_type", "0"}}},
      // Reads without a guest twin still go out, with an empty bearer.
      {"itemlist",
       [&](HttpConnector&) { WorldRequests::ReqWorldViewCategoryList(1001, end, end); },
       "worldpagehome/itemlist",
       Auth::GuestBearer,
       {{"world_key", "1001"}}},
      {"itemlistdetailtop10",
       [&](HttpConnector&) { WorldRequests::ReqWorldListDetailTop10(10011, end, end); },
       "worldpagehome/itemlistdetailtop10",
       Auth::GuestBearer,
       {{"world_list_key", "10011"}, {"paginate", "10"}, {"page", "1"}, {"sort_type", "1"}}},
  });
}

// Checks the create side of the character save: the flag given to the record's constructor picks
// characteradd, and fields left alone are sent as empty text instead of being dropped.
TEST_F(WorldWireTest, EditorChoosesCreateOrUpdatePathAndItsRequestGoesOutUnchanged) {
  SignIn();
  // With true the record goes to characteradd. Its world_list_detail_key is not set here and is
  // therefore expected as 0; the reply test sets a key reserved by the backend before it saves.
  WorldCharacterUpdateOrCreate_Req create(token_, true);
  create.catalog_key = 2;
  create.title = "새 인물";
  Check({
      {"characteradd",
       [&](HttpConnector&) { WorldRequests::ReqWorldCharacterUpdateOrCreate(create, end, end); },
       "worldpagehome/characteradd",
       Auth::Bearer,
       {{"world_list_detail_key", "0"},
        {"catalog_key", "2"},
        {"title", "새 인물"},
        {"intro", ""},
        {"content", ""},
        {"img_url", ""},
        {"order", ""},
        {"components", ""},
        {"components_del", ""}}},
  });
}

// A guest has neither role nor membership, so both questions are answered locally. The test shows
// that the handler runs before the request function returns and that nothing is queued or sent.
TEST_F(WorldWireTest, AGuestsRoleAndJoinStateAreAnsweredWithinTheCall) {
  SignOut();
  // Empties the backend's record so that the final Requests().empty() check speaks about the calls
  // made in this test and not about anything recorded earlier.
  server().ClearRequests();
  // Holds what a handler reported. The -100 defaults lie outside the expected answers, so a
  // handler that did not run cannot be mistaken for one that reported 0.
  struct Answer {
    bool called = false;
    int err = -100;
    int value = -100;
  };
  // Both handlers capture these by reference and assign the whole struct, so one call sets called,
  // err and value together.
  Answer role, join;
  WorldRequests::ReqWorldRole(
      1001,
      [&](const WorldRole_Ack& a) {
        // The number checked here is the role itself. Its result code is 0, since having no role
        // is an ordinary answer and not an error.
        role = {true, a.result.err, a.role};
      },
      end);
  WorldRequests::ReqWorldJoinState(
      1001,
      [&](const WorldJoinState_Ack& a) {
        // The join answer carries a non-zero code and still arrives through the first handler, not
        // the failure one. Callers therefore have to look at result.err inside their success
        // handler.
        join = {true, a.result.err, a.allow_yn};
      },
      end);
  // No handler: nothing to answer, nothing sent, nothing breaks.
  WorldRequests::ReqWorldRole(1001, nullptr);
  // With a null handler the local answer has nowhere to go. The request function must notice that
  // before calling it, because invoking an empty std::function throws.
  WorldRequests::ReqWorldJoinState(1001, nullptr);

  // These checks stand before RunFrames on purpose. If the answers were delivered on a later
  // frame, called would still be false at this point.
  EXPECT_TRUE(role.called);
  EXPECT_EQ(role.err, 0);
  EXPECT_EQ(role.value, static_cast<int>(eWorldRole::Not_Joined));
  EXPECT_TRUE(join.called);
  // 46 is also what the backend answers to a signed-in user who has not applied to world 1001, as
  // the home reply test shows. A view can thus treat a guest and a stranger alike.
  EXPECT_EQ(join.err, 46);
  EXPECT_EQ(join.value, 0);
  // An empty queue shows that nothing is waiting now. The frames that follow give anything started
  // in another way a chance to reach the backend before its record is checked.
  EXPECT_EQ(net().QueueLength(), 0u);
  host_.RunFrames(5);
  EXPECT_TRUE(server().Requests().empty());
  EXPECT_FALSE(ended_);
}

// An answer may arrive after the view that asked for it has gone. The test sends one request for a
// dead owner and one for a receiver without an owner, and expects just the second to be delivered.
TEST_F(WorldWireTest, ComponentListsReachOnlyALiveReceiver) {
  SignIn();
  // The kind says that an owner exists, but no owner is ever attached, which is how the connector
  // sees a view that has been destroyed in the meantime.
  HttpConnector::Receiver gone;
  gone.kind = HttpConnector::Receiver::Kind::Owner;  // an owner that no longer exists
  // Success and failure handlers set the same flag. For the dead receiver this means that neither
  // may run; for the live one, either counts as delivery.
  bool goneDelivered = false, liveDelivered = false;
  // Issued before the live request, so waiting for the later one leaves this one time to be
  // answered. Reversing the two would weaken the check that its handlers stay silent.
  WorldRequests::ReqWorldMultiCharacterComponentList(
      "1001201", [&](const WorldMultiCharacterComponents_Ack&) { goneDelivered = true; },
      [&](const Http_Ack_Error&) { goneDelivered = true; }, gone);
  WorldRequests::ReqWorldMultiCharacterComponentList(
      "1001201,1001202,1001203", [&](const WorldMultiCharacterComponents_Ack&) { liveDelivered = true; },
      [&](const Http_Ack_Error&) { liveDelivered = true; }, HttpConnector::Receiver::Other());
  // The wait is an ASSERT because the next check means nothing until traffic has been answered:
  // goneDelivered is also false when no request has come back yet.
  ASSERT_TRUE(host_.WaitFor([&] { return liveDelivered; }));
  EXPECT_FALSE(goneDelivered);
  // The last recorded request has to be the live one, recognised by its three keys. The emptiness
  // check guards back(), which is undefined on an empty vector.
  std::vector<backend::RecordedRequest> sent = server().Requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().Field("world_list_detail_keys"), "1001201,1001202,1001203");
}

// ---- replies ----------------------------------------------------------------------------------

TEST_F(WorldWireTest, HomeMembershipRankAndPostboxRepliesReadAndKeepWhatChanged) {
  // The steps below share one backend and change its state, so their order matters: applying comes
  // before the pending answer, joining before the member list, and leaving before the role falls
  // back to 0.
  SignIn();
  using C = HttpConnector;
  // The lambda receives a connector it does not need and the two handlers, which it hands to the
  // request function; the ack comes back as a value. A refusal arrives the same way with a
  // non-zero result.err, which is why later lines can read the error straight from the returned
  // record.
  auto home = Await<WorldViewHome_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldViewHome(1001, ok, fail); });
  EXPECT_EQ(home.result.err, 0);
  // Size checks that guard an index are ASSERTs: they stop the test before it reads past the end
  // of a list that came back short.
  ASSERT_EQ(home.worldlist.size(), 1u);
  EXPECT_EQ(home.worldlist[0].world_key, 1001);
  EXPECT_EQ(home.worldlist[0].title, "고양이 마법학교");
  // Baseline for the like steps further down, where the same field is read again after the click
  // and must have become 1.
  EXPECT_EQ(home.worldlist[0].world_like_status, 0);
  ASSERT_EQ(home.worldtag.size(), 3u);
  EXPECT_EQ(home.worldtag[0].tag, "판타지");
  EXPECT_EQ(
      Await<WorldViewHome_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldViewHome(0, ok, fail); }).result.err,
      1);

  // The categories of world 1001. Their world_list_key values, 10012 for the characters here, are
  // what the page tests pass to list, add and check pages.
  auto categories = Await<WorldViewCategoryList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldViewCategoryList(1001, ok, fail); });
  ASSERT_EQ(categories.worldlist.size(), 4u);
  EXPECT_EQ(categories.worldlist[1].world_list_key, 10012);
  EXPECT_EQ(categories.worldlist[1].catalog_key, 2);
  EXPECT_EQ(categories.worldlist[1].title, "등장인물");

  // A shared world takes an application; asking twice is refused.
  EXPECT_EQ(Await<WorldJoinState_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldJoinState(1001, ok, fail);
            }).result.err,
            46);
  EXPECT_EQ(Await<WorldSignup_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldSignup(1001, "함께해요", ok, fail);
            }).result.err,
            0);
  // Join state has three outcomes in this test: err 46 before applying, err 0 with allow_yn 0
  // while the application waits, and err 1 once the user is a member, which world 1003 shows
  // below.
  auto pending =
      Await<WorldJoinState_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldJoinState(1001, ok, fail); });
  EXPECT_EQ(pending.result.err, 0);
  EXPECT_EQ(pending.allow_yn, 0);
  // Signup reuses 46 for an application that is already waiting. The code has to be read together
  // with the request it answers, since the join-state call gives it to a user who has not applied.
  EXPECT_EQ(Await<WorldSignup_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldSignup(1001, "다시", ok, fail);
            }).result.err,
            46);

  // An original world takes the user at once; leaving undoes it.
  EXPECT_EQ(Await<WorldSignup_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldSignup(1003, "", ok, fail);
            }).result.err,
            0);
  // Joining world 1003 grants the Creator role directly, with no pending step in between. The
  // Owner role belongs to the record in worldowner, checked a few lines down.
  EXPECT_EQ(Await<WorldRole_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldRole(1003, ok, fail); }).role,
            static_cast<int>(eWorldRole::Creator));
  EXPECT_EQ(Await<WorldJoinState_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldJoinState(1003, ok, fail);
            }).result.err,
            1);
  // The owner comes in a field of its own and the user is the last of the five in worlduser. That
  // agrees with the ranking below, which counts six people.
  auto members =
      Await<WorldMembers_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldMembers(1003, 1, 20, ok, fail); });
  EXPECT_EQ(members.worldowner.role, static_cast<int>(eWorldRole::Owner));
  EXPECT_EQ(members.worldowner.nick_nm, "초록물결");
  EXPECT_EQ(members.worlduser.total, 5);
  ASSERT_EQ(members.worlduser.data.size(), 5u);
  EXPECT_EQ(members.worlduser.data.back().nick_nm, kNickname);
  auto mine =
      Await<WorldWeeklyMyRank_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldWeeklyMyRank(1003, ok, fail); });
  EXPECT_EQ(mine.result.err, 0);
  // Sixth of six: the user has just joined and comes last. The paged ranking that follows must
  // place the same nickname in the same position.
  EXPECT_EQ(mine.rank, 6);
  EXPECT_EQ(mine.myworldweekranks.nick_nm, kNickname);
  // Six people at four to a page give two pages, and the second holds 6 - 4 = 2 entries. These are
  // ranks five and six, so the user sits at index 1.
  auto ranks = Await<WorldWeeklyRankList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldWeeklyRank(1003, 2, 4, ok, fail); });
  EXPECT_EQ(ranks.worldweekrank.total, 6);
  EXPECT_EQ(ranks.worldweekrank.last_page, 2);
  ASSERT_EQ(ranks.worldweekrank.data.size(), 2u);
  EXPECT_EQ(ranks.worldweekrank.data[0].nick_nm, "구름고래");  // most experience first
  EXPECT_EQ(ranks.worldweekrank.data[1].nick_nm, kNickname);
  // Leaving world 1003 has to undo what joining gave. The role goes back to 0 and the personal
  // rank is refused with a non-zero code instead of coming back empty.
  EXPECT_EQ(Await<WorldWithdraw_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldWithdraw(1003, ok, fail);
            }).result.err,
            0);
  EXPECT_EQ(Await<WorldRole_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldRole(1003, ok, fail); }).role, 0);
  EXPECT_NE(Await<WorldWeeklyMyRank_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldWeeklyMyRank(1003, ok, fail);
            }).result.err,
            0);

  // The like call is a toggle with no direction in its arguments. The world starts at 41, the
  // first click gives status 1 and 42, and the second gives status 0 and 41 again.
  auto like = Await<WorldLike_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldLike(1001, ok, fail); });
  EXPECT_EQ(like.status, 1);
  EXPECT_EQ(like.like_cnt, 42);
  // Reads the home page again to show that the backend kept the like: both the user's status and
  // the count must agree with the click's own answer.
  home = Await<WorldViewHome_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldViewHome(1001, ok, fail); });
  ASSERT_EQ(home.worldlist.size(), 1u);
  EXPECT_EQ(home.worldlist[0].world_like_status, 1);
  EXPECT_EQ(home.worldlist[0].world_like_cnt, 42);
  like = Await<WorldLike_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldLike(1001, ok, fail); });
  EXPECT_EQ(like.status, 0);
  EXPECT_EQ(like.like_cnt, 41);

  // Three books at two to a page make two pages, of which the first is full.
  auto books =
      Await<WorldBookList_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldBookList(1001, 1, 2, ok, fail); });
  EXPECT_EQ(books.booklist.total, 3);
  EXPECT_EQ(books.booklist.last_page, 2);
  ASSERT_EQ(books.booklist.data.size(), 2u);
  // The world's books of the library, newest first.
  EXPECT_EQ(books.booklist.data[0].book_nm, "구름 위의 항해사");

  auto box =
      Await<WorldMailboxList_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldMailbox(1, 20, ok, fail); });
  // A full first page is required here, because the next lines read entries 0, 1 and 2 without
  // further checks.
  ASSERT_EQ(box.postbox.data.size(), 20u);
  EXPECT_EQ(box.postbox.data[0].send_type, 1);  // newest first
  EXPECT_EQ(box.postbox.data[0].target_key, 4102);
  // Taken by value. The variable box is assigned again below, and a reference into its list would
  // then point at replaced data while the postbox key is still needed for the second confirm.
  const WorldMailboxStructure reward = box.postbox.data[1];
  const WorldMailboxStructure expired = box.postbox.data[2];
  // The literal is a backslash followed by the letter n, two characters and not a line break.
  // Message text reaches the client with the escape still in it, so turning it into a new line is
  // left to whoever shows the message.
  EXPECT_NE(reward.content.find("\\n"), std::string::npos);
  // Confirming pays out the reward, and the ack reports the new balance, not the amount: 100 + 30
  // coins. The returned message carries agree_gb 1 as the sign that it has been taken.
  auto confirm = Await<WorldMailboxConfirm_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldMailboxConfirm(reward.postbox_key, ok, fail); });
  EXPECT_EQ(confirm.result.err, 0);
  EXPECT_EQ(confirm.coin, kStartCoins + 30);
  EXPECT_EQ(confirm.energy, 0);
  EXPECT_EQ(confirm.postbox.agree_gb, 1);
  box = Await<WorldMailboxList_Ack>([](C&, auto ok, auto fail) { WorldRequests::ReqWorldMailbox(1, 1, ok, fail); });
  // With one message to a page, last_page equals the number of messages, so this reads as 25
  // messages in the box.
  EXPECT_EQ(box.postbox.last_page, 25);
  // A second confirm of the same message is refused with 78, which keeps the reward from being
  // paid twice.
  EXPECT_EQ(Await<WorldMailboxConfirm_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldMailboxConfirm(reward.postbox_key, ok, fail);
            }).result.err,
            78);
  // An expired message has its own code, 74, and brings a text in result.msg. The check asks just
  // that the text is present and leaves its wording open.
  auto late = Await<WorldMailboxConfirm_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldMailboxConfirm(expired.postbox_key, ok, fail); });
  EXPECT_EQ(late.result.err, 74);
  EXPECT_FALSE(late.result.msg.empty());
}

// Follows a page and then a character sheet through their whole life: create, read, change, like
// and delete. Keys returned by one step feed the next, so the steps cannot be reordered or cut out
// singly.
TEST_F(WorldWireTest, PageAndComponentRepliesReadAndKeepWhatChanged) {
  SignIn();
  using C = HttpConnector;
  auto list = Await<WorldCategoryDetailList_Ack>([](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldCategoryDetailList_V2(10012, eListSortType::Create, 1, 20, ok, fail);
  });
  EXPECT_EQ(list.world_detail.total, 2);
  ASSERT_EQ(list.world_detail.data.size(), 2u);
  EXPECT_EQ(list.world_detail.data[0].title, "레아 벨몬트");
  EXPECT_EQ(list.world_detail.data[0].listTitle, "등장인물");
  EXPECT_EQ(list.world_detail.data[0].catalog_key, 2);
  auto page = Await<WorldCategoryDetail_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldCategoryDetail(1001201, ok, fail); });
  EXPECT_EQ(page.world_detail.nbti, "ISTJ");
  EXPECT_FALSE(page.world_detail.body_type.empty());
  // The index is a client-side field, and -1 is its starting value. It must still be -1 after a
  // page has been read from a reply, since 0 would be a usable index.
  EXPECT_EQ(page.world_detail.editModeSelectIndex, -1);
  // Top1 fills the same ack type as the detail request, so both can feed the same view; the title
  // is compared to show that it is the same page.
  EXPECT_EQ(Await<WorldCategoryDetail_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldListDetailTop1(1001201, ok, fail);
            }).world_detail.title,
            "레아 벨몬트");
  auto top10 = Await<WorldCategoryDetailSimpleList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldListDetailTop10(10012, ok, fail); });
  ASSERT_EQ(top10.world_detail.data.size(), 2u);
  EXPECT_EQ(top10.world_detail.data[1].title, "칼릭스");
  EXPECT_EQ(top10.world_detail.data[1].listTitle, "등장인물");

  // Declared before listening on purpose. Locals are destroyed in reverse order, so the Lifetime
  // that holds the subscription ends before the variable its handler writes to.
  int exp = 0;
  platform::Lifetime listening;
  // Experience gained by an action is announced through OnExp and not read from the ack. The
  // subscription must exist before the page is added, or the announcement would be missed.
  net().OnExp().Subscribe(listening, [&](const Default_With_EXP_Ack& a) { exp = a.user_exp; });
  auto add = Await<WorldItemDetailAdd_Ack>([](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldItemDetailAdd(10011, "은빛 기사단", "기사단의 역사", "왕국을 지키는 이들", "", ok, fail);
  });
  EXPECT_EQ(add.result.err, 0);
  // Checked without further waiting: by the time Await returns the ack, the experience event must
  // have been raised as well.
  EXPECT_GT(exp, 0);
  // The same title in the same category, this time with empty content and intro, is answered with
  // 2. The list that follows has three entries, so the refused call stored nothing.
  EXPECT_EQ(Await<WorldItemDetailAdd_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldItemDetailAdd(10011, "은빛 기사단", "", "", "", ok, fail);
            }).result.err,
            2);
  list = Await<WorldCategoryDetailList_Ack>([](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldCategoryDetailList_V2(10011, eListSortType::Recent, 1, 20, ok, fail);
  });
  ASSERT_EQ(list.world_detail.data.size(), 3u);
  // Recent order puts the page just created at the front. Its key is not taken from the add reply
  // but from here, and it drives the update, like and delete steps below.
  const WorldCategoryDetailStructure added = list.world_detail.data[0];
  EXPECT_EQ(added.title, "은빛 기사단");
  EXPECT_EQ(added.nick_nm, kNickname);
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqItemDetailUpdate(added.world_list_detail_key, "은빛 기사단 연대기", "소개", "본문", "",
                                                 ok, fail);
            }).result.err,
            0);
  auto like = Await<WorldCategoryLike_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldCategoryLike(added.world_list_detail_key, ok, fail); });
  EXPECT_EQ(like.status, 1);
  EXPECT_EQ(like.like_cnt, 1);
  // Reads the page back by key to show that the new title and the like were both kept, and not
  // merely acknowledged.
  page = Await<WorldCategoryDetail_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldCategoryDetail(added.world_list_detail_key, ok, fail); });
  EXPECT_EQ(page.world_detail.title, "은빛 기사단 연대기");
  EXPECT_EQ(page.world_detail.like_status, 1);
  // Deleting a page has three outcomes here: 48 for a sample page this test did not create, 0 for
  // its own page, and 50 when that same key is deleted once more.
  EXPECT_EQ(Await<Default_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldItemDetailDel(1001101, ok, fail);
            }).result.err,
            48);
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldItemDetailDel(added.world_list_detail_key, ok, fail);
            }).result.err,
            0);
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldItemDetailDel(added.world_list_detail_key, ok, fail);
            }).result.err,
            50);

  auto sheet = Await<WorldCharacterComponents_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldCharacterCheck(10012, 1001201, ok, fail); });
  EXPECT_EQ(sheet.world_list_detail.title, "레아 벨몬트");
  // The sample character 1001201 has 13 components. The same number must come back when the sheet
  // is fetched together with others in the multi-list call below.
  ASSERT_EQ(sheet.components.size(), 13u);  // a character of every kind
  // The title on the wire is a text key and not a finished caption, so it has to be looked up
  // before it is shown.
  EXPECT_EQ(sheet.components[1].title, "Component_Title_Name");
  // Detail key 0 asks for a blank sheet. The answer has no components but already names a
  // catalog_key and a fresh detail key, which the save below must send back.
  auto blank = Await<WorldCharacterComponents_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldCharacterCheck(10012, 0, ok, fail); });
  EXPECT_EQ(blank.world_list_detail.catalog_key, 2);
  EXPECT_NE(blank.world_list_detail.world_list_detail_key, 0);  // reserved for the new page
  EXPECT_TRUE(blank.components.empty());
  EXPECT_EQ(Await<WorldCharacterComponents_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldBuildingCheck(1001, 10011, 0, 1, "세계관 설정", ok, fail);
            }).world_list_detail.world_list_key,
            10011);

  // True sends the save to characteradd even though the record carries a non-zero key: that key is
  // merely reserved, and the flag, not the key, decides between create and update.
  WorldCharacterUpdateOrCreate_Req create(token_, true);
  create.world_list_detail_key = blank.world_list_detail.world_list_detail_key;
  create.catalog_key = 2;
  create.title = "칼릭스의 누이";
  // A minimal sheet: one component of type 2 with a single name entry. The entry is pushed before
  // EncodeSave runs, because the encoder reads the component through the pointer it is given and
  // later changes would not be in the request.
  WorldCharacterComponent sister;
  sister.component_type = 2;
  WorldCharacterComponentContent name;
  name.key = "name";
  name.value = "칼릭스의 누이";
  sister.contentList.push_back(name);
  // Writes the components into the request record as the text fields it sends. The call receives
  // the address of sister, so that object has to be alive here. It must come before the save,
  // which sends the record as it stands.
  SheetCodec::EncodeSave({{&sister, true}}, {}, false, create);
  auto saved = Await<WorldCharacter_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldCharacterUpdateOrCreate(create, ok, fail); });
  EXPECT_EQ(saved.result.err, 0);
  // One component went in and one comes back, now with a key given by the backend. Until this
  // reply the client has no key with which to remove or reorder it.
  ASSERT_EQ(saved.components.size(), 1u);
  EXPECT_NE(saved.components[0].wc_component_key, 0);
  // The layout arrives as JSON text, an object whose property names are component keys. For a
  // component with key 7 the expected string would be {"7":2}.
  EXPECT_EQ(saved.position_info, "{\"" + std::to_string(saved.components[0].wc_component_key) + "\":2}");
  const int key = saved.world_list_detail_key;
  EXPECT_EQ(Await<WorldCharacterComponentAdd_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCharacterComponentAdd(key, 4, R"({"title":"키","content":"[]"})", ok, fail);
            }).result.err,
            0);
  // Three keys go in and three wrappers come back in the order asked. The new page has its saved
  // component plus the one just added, the sample character has 13, and the key 42 gives an empty
  // list instead of being left out, so results can be matched to keys by position.
  auto multi = Await<WorldMultiCharacterComponents_Ack>([&](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldMultiCharacterComponentList(std::to_string(key) + ",1001201,42", ok, fail,
                                                       C::Receiver::Other());
  });
  ASSERT_EQ(multi.componentList.size(), 3u);
  ASSERT_EQ(multi.componentList[0].components.size(), 2u);
  EXPECT_EQ(multi.componentList[0].components[1].component_type, 4);
  EXPECT_EQ(multi.componentList[1].components.size(), 13u);
  EXPECT_TRUE(multi.componentList[2].components.empty());
  // Removes the component that came with the save. The one added afterwards must remain, which is
  // why the next list has exactly one entry.
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCharacterComponentRemove(key, saved.components[0].wc_component_key, ok, fail);
            }).result.err,
            0);
  EXPECT_EQ(Await<WorldCharacterComponents_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCharacterComponentList(key, ok, fail);
            }).components.size(),
            1u);
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCharacterDel(key, ok, fail);
            }).result.err,
            0);
  // After the deletion the detail request for that key must fail. Any non-zero code will do here,
  // as the test does not fix which one.
  EXPECT_NE(Await<WorldCategoryDetail_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCategoryDetail(key, ok, fail);
            }).result.err,
            0);
  EXPECT_NE(Await<Default_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldItemDetailSortUpdate(1001, R"([{"world_list_key":10012,"sort":1}])", ok, fail);
            }).result.err,
            0);  // only the owner orders the categories

  // This ack names its page worlddetail, without the underscore used by world_detail in the other
  // page acks, and its entries also carry the world's name in worldnm.
  auto theirs = Await<HomeModuleWorldDetailList_Ack>([](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldCategoryDetailList_UserKey(eMyType::Other, 10072, eListSortType::Create, 1, 20, ok, fail);
  });
  EXPECT_EQ(theirs.worlddetail.total, 6);  // two pages in each sample world
  ASSERT_FALSE(theirs.worlddetail.data.empty());
  EXPECT_EQ(theirs.worlddetail.data[0].nick_nm, "하늘정원사");
  EXPECT_FALSE(theirs.worlddetail.data[0].worldnm.empty());
}

// Walks through the talk board and then the page comments: post, like, reply, mention, delete.
// Both halves clean up their own post, and the second compares its totals to prove it.
TEST_F(WorldWireTest, BoardRepliesReadAndKeepWhatChanged) {
  SignIn();
  using C = HttpConnector;
  // World 1003 takes members at once; only members post on its board.
  constexpr int kWorld = 1003;
  // An ASSERT, because the posts and replies below depend on the membership it creates. The lambda
  // can name kWorld without capturing it since it is a compile-time constant.
  ASSERT_EQ(Await<WorldSignup_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldSignup(kWorld, "안녕하세요", ok, fail);
            }).result.err,
            0);
  auto talk = Await<WorldCommentList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldTalkList(kWorld, eListSortType::Create, 1, 20, ok, fail); });
  EXPECT_GT(talk.world_comment.total, 20);
  ASSERT_EQ(talk.world_comment.data.size(), 20u);
  EXPECT_LT(talk.world_comment.data[0].fix_sort, 99);  // pinned first
  // The count shown on the post has to agree with the reply list fetched for it below, whose total
  // is 2 as well.
  EXPECT_EQ(talk.world_comment.data[0].comment2_cnt, 2);
  // Both keys are copied out because talk is assigned again later: pinned is used for the refused
  // delete near the end of this half, oldest for the focused request just below.
  const int pinned = talk.world_comment.data[0].comment_key;
  const int oldest = talk.world_comment.data[19].comment_key;
  EXPECT_EQ(Await<WorldReplyList_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldReplyList(pinned, 1, 30, ok, fail);
            }).world_comment2.total,
            2);
  // Naming a comment moves it to the front of the page. The size is still 20, so the focused post
  // takes up one of the places and does not come as a 21st entry.
  auto focused = Await<WorldCommentList_Ack>([&](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldTalk(kWorld, eListSortType::Create, oldest, 1, 20, ok, fail);
  });
  ASSERT_EQ(focused.world_comment.data.size(), 20u);
  EXPECT_EQ(focused.world_comment.data[0].comment_key, oldest);  // the named post before the pins

  auto post = Await<WorldAddComment_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldAddComment(kWorld, "새로운 모험 이야기", ok, fail); });
  EXPECT_EQ(post.result.err, 0);
  EXPECT_NE(post.comment_key, 0);
  auto like = Await<WorldLikeComment_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldLikeComment(post.comment_key, ok, fail); });
  EXPECT_EQ(like.status, 1);
  EXPECT_EQ(like.like_cnt, 1);
  // A reply ack carries two keys: comment_key repeats the post that was answered and comment_key2
  // is the reply itself. Likes, deletes and mentions of the reply need the second one.
  auto reply = Await<WorldAddComment_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldAddReply(post.comment_key, "첫 답글", ok, fail); });
  EXPECT_EQ(reply.comment_key, post.comment_key);
  EXPECT_NE(reply.comment_key2, 0);
  EXPECT_EQ(Await<WorldAddComment_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldAddMentionedReply(post.comment_key, reply.comment_key2, "@별빛여행자 맞아요", ok,
                                                       fail);
            }).result.err,
            0);
  // Replies come oldest first, so the mentioned one is at index 1. The backend fills
  // mention_nick_nm from the reply that was answered, which the test user wrote, hence the user's
  // own nickname.
  auto replies = Await<WorldReplyList_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldReplyList(post.comment_key, 1, 30, ok, fail); });
  ASSERT_EQ(replies.world_comment2.data.size(), 2u);
  EXPECT_EQ(replies.world_comment2.data[1].p_comment2_key, reply.comment_key2);
  EXPECT_EQ(replies.world_comment2.data[1].mention_nick_nm, kNickname);
  EXPECT_EQ(Await<WorldLikeComment_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorlLikeReply(reply.comment_key2, ok, fail);
            }).status,
            1);
  // Deletes the reply that the other one mentions. The mentioning reply stays, so the post's count
  // goes from 2 to 1, as checked below.
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldDeleteReply(reply.comment_key2, ok, fail);
            }).result.err,
            0);
  talk = Await<WorldCommentList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldTalkList(kWorld, eListSortType::Recent, 1, 20, ok, fail); });
  ASSERT_EQ(talk.world_comment.data.size(), 20u);
  EXPECT_EQ(talk.world_comment.data[3].comment_key, post.comment_key);  // newest after the three pinned
  EXPECT_EQ(talk.world_comment.data[3].comment2_cnt, 1);
  EXPECT_EQ(talk.world_comment.data[3].like_status, 1);
  // The same call with the key of a pinned post must be refused, while the user's own post right
  // after it is deleted with 0.
  EXPECT_NE(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldDeleteComment(pinned, ok, fail);
            }).result.err,
            0);  // somebody else's post
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldDeleteComment(post.comment_key, ok, fail);
            }).result.err,
            0);

  auto comments = Await<WorldCategoryCommentList_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldCategoryCommentList(1001101, 1, 30, ok, fail); });
  // Baseline for the end of the test. The two checks below put it between 21 and 30: it is over
  // 20, and everything must fit on the one page of 30 asked for.
  const int sampleComments = comments.comment.total;
  EXPECT_GT(sampleComments, 20);
  ASSERT_EQ(comments.comment.data.size(), static_cast<size_t>(sampleComments));
  EXPECT_EQ(comments.comment.data[1].nick_nm, "구름고래");    // the pins first
  EXPECT_EQ(comments.comment.data[3].nick_nm, "하늘정원사");  // then newest first
  EXPECT_EQ(comments.comment.data[3].create_dt, "2025-10-17 20:40:00");
  // The sample data holds an end date that cannot be parsed. Reading must keep it as plain text,
  // so code that turns end_dt into a time has to cope with such a value.
  EXPECT_TRUE(std::any_of(comments.comment.data.begin(), comments.comment.data.end(),
                          [](const WorldCategoryCommentStructure& c) { return c.end_dt == "not a date"; }));
  const int older = comments.comment.data[0].wdetailcomment_key;
  EXPECT_EQ(Await<WorldCategoryReplyList_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCategoryReplyList(older, 1, 15, ok, fail);
            }).world_comment2.total,
            1);
  EXPECT_EQ(Await<WorldCategoryCommentList_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCategoryComment(1001101, older, 1, 10, ok, fail);
            })
                .comment.data[0]
                .wdetailcomment_key,
            older);

  // The same arrangement as in the page test: the variable outlives the Lifetime, and the
  // subscription is in place before the comment that earns the experience.
  int exp = 0;
  platform::Lifetime listening;
  net().OnExp().Subscribe(listening, [&](const Default_With_EXP_Ack& a) { exp = a.user_exp; });
  auto added = Await<WorldAddCategoryComment_Ack>(
      [](C&, auto ok, auto fail) { WorldRequests::ReqWorldAddCategoryComment(1001101, "멋진 설정이에요", ok, fail); });
  EXPECT_EQ(added.result.err, 0);
  EXPECT_GT(exp, 0);
  EXPECT_EQ(Await<WorldLikeComment_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorlLikeCategoryComment(added.comment_key, ok, fail);
            }).like_cnt,
            1);
  // As on the board, the reply's ack names the answered comment in comment_key and the new reply
  // in comment_key2, which the mention, like and delete steps use.
  auto pageReply = Await<WorldAddCategoryComment_Ack>([&](C&, auto ok, auto fail) {
    WorldRequests::ReqWorldAddCategoryReply(added.comment_key, "고마워요", ok, fail);
  });
  EXPECT_EQ(pageReply.comment_key, added.comment_key);
  EXPECT_EQ(Await<WorldAddCategoryComment_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldAddCategoryMentionedReply(added.comment_key, pageReply.comment_key2,
                                                               "@별빛여행자 네", ok, fail);
            }).result.err,
            0);
  auto pageReplies = Await<WorldCategoryReplyList_Ack>(
      [&](C&, auto ok, auto fail) { WorldRequests::ReqWorldCategoryReplyList(added.comment_key, 1, 15, ok, fail); });
  ASSERT_EQ(pageReplies.world_comment2.data.size(), 2u);
  EXPECT_EQ(pageReplies.world_comment2.data[1].p_comment2_key, pageReply.comment_key2);
  EXPECT_EQ(Await<WorldLikeComment_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldLikeCategoryReply(pageReply.comment_key2, ok, fail);
            }).status,
            1);
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldDeleteCategoryReply(pageReply.comment_key2, ok, fail);
            }).result.err,
            0);
  // The comment is deleted while the mentioning reply still hangs under it, and this must succeed.
  EXPECT_EQ(Await<Default_Ack>([&](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldDeleteCategoryComment(added.comment_key, ok, fail);
            }).result.err,
            0);
  // The total is back at the baseline, so the added comment is gone and its reply was not counted
  // as a comment. The page size of 10 has no influence on total.
  EXPECT_EQ(Await<WorldCategoryCommentList_Ack>([](C&, auto ok, auto fail) {
              WorldRequests::ReqWorldCategoryCommentList(1001101, 1, 10, ok, fail);
            }).comment.total,
            sampleComments);
}

// Parses a body into a fresh T and reports just whether that worked; the record is thrown away.
// Being a template of one fixed signature, its instances for different reply types fit in one
// table of function pointers.
template <class T>
bool Reads(std::string_view body) {
  T record;
  return msg::ReadJson(body, record).ok();
}

// Malformed replies must be reported as unreadable instead of leaving a half-filled record that
// looks valid. The first half checks the shared result part for a list of acks, the second checks
// fields particular to one ack.
TEST(WorldWireReplies, BodiesOfTheWrongShapeAreUnreadable) {
  using Reader = bool (*)(std::string_view);
  // Reply types to run through the shared bodies below. A new ack has to be listed here by hand,
  // as nothing collects the types automatically.
  const Reader everyReply[] = {
      Reads<WorldViewHome_Ack>,
      Reads<WorldViewCategoryList_Ack>,
      Reads<WorldRole_Ack>,
      Reads<WorldJoinState_Ack>,
      Reads<WorldMembers_Ack>,
      Reads<WorldSignup_Ack>,
      Reads<WorldWithdraw_Ack>,
      Reads<WorldBookList_Ack>,
      Reads<WorldLike_Ack>,
      Reads<WorldWeeklyMyRank_Ack>,
      Reads<WorldWeeklyRankList_Ack>,
      Reads<WorldMailboxList_Ack>,
      Reads<WorldMailboxConfirm_Ack>,
      Reads<WorldCategoryDetailList_Ack>,
      Reads<WorldCategoryDetail_Ack>,
      Reads<WorldCategoryDetailSimpleList_Ack>,
      Reads<WorldItemDetailAdd_Ack>,
      Reads<WorldCategoryLike_Ack>,
      Reads<WorldCharacterComponents_Ack>,
      Reads<WorldMultiCharacterComponents_Ack>,
      Reads<WorldCharacter_Ack>,
      Reads<WorldCharacterComponentAdd_Ack>,
      Reads<WorldCommentList_Ack>,
      Reads<WorldReplyList_Ack>,
      Reads<WorldAddComment_Ack>,
      Reads<WorldLikeComment_Ack>,
      Reads<WorldCategoryCommentList_Ack>,
      Reads<WorldCategoryReplyList_Ack>,
      Reads<WorldAddCategoryComment_Ack>,
  };
  for (Reader read : everyReply) {
    // The four bodies cover a result that is a list, an err that is text, an object whose last
    // brace is missing, and a sound result beside an unknown key. The last must read well: extra
    // fields are skipped and absent ones tolerated, so a backend can add fields without breaking
    // the client.
    EXPECT_FALSE(read(R"({"result":[1]})"));
    EXPECT_FALSE(read(R"({"result":{"err":"x"}})"));
    EXPECT_FALSE(read("{\"result\":{\"err\":0}"));
    EXPECT_TRUE(read(R"({"result":{"err":0},"unknown":[{"deep":true}]})"));
  }
  // One wrongly shaped body for one reply type. The name appears in the failure message, as the
  // rows share a single expectation.
  struct Case {
    const char* name;
    Reader read;
    const char* body;
  };
  // The wrong value sits at different depths: directly in the ack, inside a page, or inside an
  // item of a list, as with the colour of a post in world_comment.data. A reader that checks just
  // the outer level would pass the first kind and miss the others.
  const Case shapes[] = {
      {"worldlist as a number", Reads<WorldViewHome_Ack>, R"({"worldlist":5})"},
      {"a world record as text", Reads<WorldViewHome_Ack>, R"({"worldlist":["별빛"]})"},
      {"tag key as an object", Reads<WorldViewHome_Ack>, R"({"worldtag":[{"c_world_tag_key":{}}]})"},
      {"owner as an array", Reads<WorldMembers_Ack>, R"({"worldowner":[]})"},
      {"member page data as an object", Reads<WorldMembers_Ack>, R"({"worlduser":{"data":{}}})"},
      {"rank line as a number", Reads<WorldWeeklyMyRank_Ack>, R"({"myworldweekranks":3})"},
      {"postbox message as an array", Reads<WorldMailboxConfirm_Ack>, R"({"postbox":[]})"},
      {"coin as an object", Reads<WorldMailboxConfirm_Ack>, R"({"coin":{"n":1}})"},
      {"page as text", Reads<WorldCategoryDetail_Ack>, R"({"world_detail":"페이지"})"},
      {"page flag as an array", Reads<WorldCategoryDetail_Ack>, R"({"world_detail":{"isReported":[]}})"},
      {"components as an object", Reads<WorldCharacterComponents_Ack>, R"({"components":{}})"},
      {"wrapper components as a number", Reads<WorldMultiCharacterComponents_Ack>,
       R"({"componentList":[{"components":1}]})"},
      {"talk page as a number", Reads<WorldCommentList_Ack>, R"({"world_comment":7})"},
      {"post colour as an array", Reads<WorldCommentList_Ack>, R"({"world_comment":{"data":[{"colour":[]}]}})"},
      {"page comments as text", Reads<WorldCategoryCommentList_Ack>, R"({"comment":"없음"})"},
      {"experience as text", Reads<WorldAddCategoryComment_Ack>, R"({"user_exp":{"a":1}})"},
      {"user pages as a number", Reads<HomeModuleWorldDetailList_Ack>, R"({"worlddetail":1})"},
  };
  for (const Case& c : shapes) EXPECT_FALSE(c.read(c.body)) << c.name;
}

// What a guest's request carries before any transport touches it.
TEST(WorldWireGuestHeader, AGuestsBearerHasNothingAfterTheBlankAndThePageReadHasNone) {
  // Uses a bare TestHost instead of the fixture, because the request is examined as built and no
  // backend has to answer.
  TestHost host;
  // An empty token is what makes the user a guest for the request functions. It has to be cleared
  // before the cases run, since they choose path and header from it.
  host.host().GetWorld<IWorldUser>()->User()->token.clear();
  // The name does double duty as label and as expected path, so it has to match the end of the URL
  // exactly. An authorization of nullopt means that the header must be absent, which differs from
  // one that is present and ends after the blank.
  struct Case {
    const char* name;
    std::function<void(HttpConnector&)> call;
    std::optional<std::string> authorization;
  };
  // The handlers are null because no reply is awaited. These calls must build and send their
  // request even so, unlike the guest's role and join questions, which are answered locally.
  const Case cases[] = {
      {"worldpagehome_V1", [](HttpConnector&) { WorldRequests::ReqWorldViewHome(1001, nullptr); }, "Bearer "},
      {"world/comment2/listnauth", [](HttpConnector&) { WorldRequests::ReqWorldReplyList(55, 1, 30, nullptr); },
       "Bearer "},
      {"worldpagehome/worldlistdetailget",
       [](HttpConnector&) { WorldRequests::ReqWorldCategoryDetail(1001101, nullptr); }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One host serves all cases, and the helper returns the request that the given call produced.
    // SCOPED_TRACE above adds the case name to a failure in either check.
    const WireRequest w = testhost::SentOnScript(host, c.call);
    EXPECT_EQ(w.url, std::string("http://backend.test/api/") + c.name);
    EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), c.authorization);
  }
}

// Records mix wire fields with state the views keep for themselves. The test feeds values for both
// and expects the view state to stay at its defaults, so a reply cannot switch on an edit or
// delete mode.
TEST(WorldWireRecords, ClientOnlyFieldsStartAsTheViewsExpectAndNeverTravel) {
  WorldCategoryDetailStructure page;
  EXPECT_EQ(page.editModeSelectIndex, -1);
  // Each property here differs from the default of its field, so an unwanted read would be
  // visible. Reading still succeeds, because names the record does not map are skipped.
  const char* body =
      R"({"editModeSelectIndex":4,"isOwner":true,"isDeleteMode":true,"categoryKey":9,"editMode":true,"isReported":true})";
  ASSERT_TRUE(msg::ReadJson(body, page));
  EXPECT_EQ(page.editModeSelectIndex, -1);
  EXPECT_FALSE(page.isOwner);
  EXPECT_FALSE(page.isDeleteMode);
  EXPECT_EQ(page.categoryKey, 0);
  // These two are read from the reply although they look like view flags beside isDeleteMode.
  // Dropping them from the mapping would lose what the backend says.
  EXPECT_TRUE(page.editMode);
  EXPECT_TRUE(page.isReported);

  // The body holds both color and colour; just the second is a wire field, and its text is kept as
  // it came. The ownership and reply flags and the owner's name must stay unset for the board to
  // fill in.
  WorldCommentStructure post;
  ASSERT_TRUE(
      msg::ReadJson(R"({"isMyself":true,"ownerName":"주인","isReply":true,"color":"x","colour":"ff8800"})", post));
  EXPECT_FALSE(post.isMyself);
  EXPECT_TRUE(post.ownerName.empty());
  EXPECT_FALSE(post.isReply);
  EXPECT_EQ(post.colour, "ff8800");
  EXPECT_EQ(post.endTime.year, 1);  // the minimum date-time until a board parses end_dt

  // The role comes from the wire, while rank_Mod and isManage keep their defaults even when a body
  // names them.
  WorldMemberStructure member;
  ASSERT_TRUE(msg::ReadJson(R"({"rank_Mod":3,"isManage":true,"role":1})", member));
  EXPECT_EQ(member.rank_Mod, 0);
  EXPECT_FALSE(member.isManage);
  EXPECT_EQ(member.role, 1);

  // Clone must carry over isBanished together with the key. A copy that lost the flag would show a
  // banished comment as an ordinary one.
  WorldCategoryCommentStructure comment;
  comment.wdetailcomment_key = 5;
  comment.isBanished = true;
  WorldCategoryCommentStructure copy = comment.Clone();
  EXPECT_EQ(copy.wdetailcomment_key, 5);
  EXPECT_TRUE(copy.isBanished);
}

}  // namespace
