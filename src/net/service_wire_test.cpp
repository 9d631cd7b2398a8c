// The customer service, item, notification and my-page endpoints: what each operation puts on the
// wire (against the loopback backend), the irregular requests, and reading every reply.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "net/book_requests.h"
#include "net/service_requests.h"
#include "platform/json/json_reader.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"
#include "testing/wire_check.h"

namespace {

using testhost::TestHost;
using Form = backend::FormFields;
using Done = std::function<void()>;

// Builds an account to sign in with, leaving the fields not named here at their defaults. A
// writerType of 1 is what lets the writer-info request succeed; with the default 0 it is refused.
backend::Account Named(const std::string& nickname, int writerType = 0) {
  backend::Account account;
  account.nickname = nickname;
  account.writerType = writerType;
  return account;
}

// Both handlers of an operation end the wait, whatever the reply type.
using Finish = testhost::EndCall;
using FinishOnError = testhost::EndCall;
using testhost::WireCase;

// The fixture for tests that need a live backend. gtest builds a new fixture object for each test,
// so every test signs in for itself before it sends anything.
class ServiceWireTest : public testhost::WireTest {
 protected:
  // The screens are set up along with the backend because the disposed-receiver test has to load a
  // real page; the other tests need only the backend.
  ServiceWireTest() : WireTest(testhost::WithRealBackend(testhost::WithTestScreens())) {}
};

// ---- every operation on the wire ----------------------------------------------------------------

TEST_F(ServiceWireTest, CustomerServiceItemAndNotificationOperationsSendTheirFieldsInOrder) {
  // A writer account, since this table includes writerinfo.
  SignIn(Named("달빛작가", 1));
  // Read after SignIn, because the expected header holds the token of the account just signed in.
  const std::string t = Bearer();
  // Each row gives a label, the call, the expected path, the expected Authorization value and the
  // fields in wire order. std::nullopt in the fourth place means no header at all, and {} in the
  // last means no fields. Argument order and field order may differ, as with "kr", 50, 1, which
  // must go out as paginate, page, countrycode.
  Check({
      {"cs/inquiryList",
       [](HttpConnector&, Done d) { ServiceRequests::ReqInquiryList("kr", 50, 1, Finish{d}, FinishOnError(d)); },
       "/api/cs/inquiryList",
       t,
       {{"paginate", "50"}, {"page", "1"}, {"countrycode", "kr"}}},
      {"cs/faqList",
       [](HttpConnector&, Done d) { ServiceRequests::ReqFaqList("kr", 50, 2, Finish{d}, FinishOnError(d)); },
       "/api/cs/faqList",
       t,
       {{"paginate", "50"}, {"page", "2"}, {"countrycode", "kr"}}},
      {"writerinfo",
       [](HttpConnector&, Done d) { ServiceRequests::ReqWriterInfo(Finish{d}, FinishOnError(d)); },
       "/api/writerinfo",
       t,
       {}},
      {"item/buylist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqBuyItemList("1,5", Finish{d}, FinishOnError(d)); },
       "/api/item/buylist",
       t,
       {{"item_type", "1,5"}}},
      {"item/buylist/package",
       [](HttpConnector&, Done d) { ServiceRequests::ReqBuyItemListInPackage(2401, Finish{d}, FinishOnError(d)); },
       "/api/item/buylist/package",
       t,
       {{"item_key", "2401"}}},
      {"item/use for the user",
       [](HttpConnector&, Done d) { ServiceRequests::ReqUseItem(9001, 0, Finish{d}, FinishOnError(d)); },
       "/api/item/use",
       t,
       {{"itembuy_key", "9001"}, {"book_key", "0"}}},
      {"item/unuse",
       [](HttpConnector&, Done d) { ServiceRequests::ReqUnuseItem(9001, 5101, Finish{d}, FinishOnError(d)); },
       "/api/item/unuse",
       t,
       {{"itembuy_key", "9001"}, {"book_key", "5101"}}},
      {"devicetoken",
       [](HttpConnector&, Done d) { ServiceRequests::ReqSetDeviceToken("fcm:abc-123", Finish{d}, FinishOnError(d)); },
       "/api/devicetoken",
       t,
       {{"device_token", "fcm:abc-123"}}},
      {"removedevicetoken",
       [](HttpConnector&, Done d) {
         // Registering and removing a token use the same device_token field and differ only in
         // path.
         ServiceRequests::ReqRemoveDeviceToken("fcm:abc-123", Finish{d}, FinishOnError(d));
       },
       "/api/removedevicetoken",
       t,
       {{"device_token", "fcm:abc-123"}}},
      {"newnoti",
       [](HttpConnector&, Done d) { ServiceRequests::ReqNewNoti(Finish{d}, FinishOnError(d)); },
       "/api/newnoti",
       t,
       {}},
      {"getnoti",
       [](HttpConnector&, Done d) { ServiceRequests::ReqGetNoti(Finish{d}, FinishOnError(d)); },
       "/api/getnoti",
       t,
       {}},
      {"getnotisetting",
       [](HttpConnector&, Done d) { ServiceRequests::ReqGetNotiSetting(Finish{d}, FinishOnError(d)); },
       "/api/getnotisetting",
       t,
       {}},
      {"setnotisetting",
       [](HttpConnector&, Done d) { ServiceRequests::ReqSetNotiSetting(11, 0, Finish{d}, FinishOnError(d)); },
       "/api/setnotisetting",
       t,
       {{"category", "11"}, {"status", "0"}}},
      {"onnotisetting",
       [](HttpConnector&, Done d) { ServiceRequests::ReqOnNotiSetting("[11,12]", Finish{d}, FinishOnError(d)); },
       "/api/onnotisetting",
       t,
       {{"categories", "[11,12]"}}},
      {"offnotisetting",
       [](HttpConnector&, Done d) { ServiceRequests::ReqOffNotiSetting("[2]", Finish{d}, FinishOnError(d)); },
       "/api/offnotisetting",
       t,
       {{"categories", "[2]"}}},
      {"getnotisettingwithoutlogin while signed in",
       [](HttpConnector&, Done d) { ServiceRequests::ReqGetNotiSettingWithoutLogin(Finish{d}, FinishOnError(d)); },
       "/api/getnotisettingwithoutlogin",
       std::nullopt,
       {}},
      {"notisubscribe",
       [](HttpConnector&, Done d) { ServiceRequests::ReqNotiSubscribe(true, 300, 1201, Finish{d}, FinishOnError(d)); },
       "/api/notisubscribe",
       t,
       {{"type", "300"}, {"target_key", "1201"}}},
  });
}

// Covers the my-page half of the class with the same row layout. A row that passes the page before
// the page size doesn't prove the wire order by itself, so the expected list spells it out each
// time.
TEST_F(ServiceWireTest, MyPageOperationsSendTheirFieldsInOrder) {
  // No writer type is needed: these rows check what is sent, and none of them calls writerinfo.
  SignIn(Named("책갈피지기"));
  const std::string t = Bearer();
  Check({
      {"myuserinfo",
       [](HttpConnector&, Done d) { ServiceRequests::ReqWriterMyUserInfo(Finish{d}, FinishOnError(d)); },
       "/api/myuserinfo",
       t,
       {}},
      {"myintroupdate",
       [](HttpConnector&, Done d) {
         // The desc argument travels as the field intro. The text mixes Hangul, a comma, a space
         // and a full stop, so an encoding mistake would change the field that the backend
         // receives.
         ServiceRequests::ReqMyIntroUpdate("안녕하세요, 별을 쓰는 사람입니다.", Finish{d}, FinishOnError(d));
       },
       "/api/myintroupdate",
       t,
       {{"intro", "안녕하세요, 별을 쓰는 사람입니다."}}},
      {"myprofileupdate as portrait",
       [](HttpConnector&, Done d) {
         // Same path and field as the "as profile" row further down. Both are kept because they
         // are separate methods with different reply types, and a change to one would not show up
         // in the other's row.
         ServiceRequests::ReqMyPortraitUpdate("profile/77.png", Finish{d}, FinishOnError(d));
       },
       "/api/myprofileupdate",
       t,
       {{"profile_url", "profile/77.png"}}},
      {"mybooklist1",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyMainBookList(true, 1, 30, Finish{d}, FinishOnError(d)); },
       "/api/mybooklist1",
       t,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "0"}}},
      {"mybooklist2",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBranchBookList(false, 2, 5, Finish{d}, FinishOnError(d)); },
       "/api/mybooklist2",
       t,
       {{"page", "2"}, {"paginate", "5"}, {"block_status", "1"}}},
      {"mybookreadtop10",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyRecentBook(Finish{d}, FinishOnError(d)); },
       "/api/mybookreadtop10",
       t,
       {}},
      {"mybookfavoritelist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyFavoriteBook(3, 30, Finish{d}, FinishOnError(d)); },
       "/api/mybookfavoritelist",
       t,
       {{"page", "3"}, {"paginate", "30"}}},
      {"mybookmarkadd",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookMarkAdd(510103, "1520.5", Finish{d}, FinishOnError(d)); },
       "/api/mybookmarkadd",
       t,
       {{"chapter_key", "510103"}, {"pos_y", "1520.5"}}},
      {"mybookmarkdelete",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookMarkDelete(70001, Finish{d}, FinishOnError(d)); },
       "/api/mybookmarkdelete",
       t,
       {{"bookmark_key", "70001"}}},
      {"mybookmarklist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookMarkList("5101", Finish{d}, FinishOnError(d)); },
       "/api/mybookmarklist",
       t,
       {{"book_key", "5101"}}},
      {"mybookmarkbooklist: page size goes first",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookMarkBookList(2, 30, Finish{d}, FinishOnError(d)); },
       "/api/mybookmarkbooklist",
       t,
       {{"paginate", "30"}, {"page", "2"}}},
      {"myworldmakelist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyWorldMakeList(false, 1, 30, Finish{d}, FinishOnError(d)); },
       "/api/myworldmakelist",
       t,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "1"}}},
      {"myworldmemberlist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyWorldMemberList(1, 30, Finish{d}, FinishOnError(d)); },
       "/api/myworldmemberlist",
       t,
       {{"page", "1"}, {"paginate", "30"}}},
      {"myuserlevel",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyUserLevel(Finish{d}, FinishOnError(d)); },
       "/api/myuserlevel",
       t,
       {}},
      {"myworldlevel",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyWorldLevel(2, 10, Finish{d}, FinishOnError(d)); },
       "/api/myworldlevel",
       t,
       {{"page", "2"}, {"paginate", "10"}}},
      {"worlduserlevellist",
       [](HttpConnector&, Done d) { ServiceRequests::ReqWorldUserLevelList(1, Finish{d}, FinishOnError(d)); },
       "/api/worlduserlevellist",
       t,
       {{"lv_type", "1"}}},
      {"myprofileupdate as profile",
       [](HttpConnector&, Done d) {
         // The counterpart of the portrait row; a different file name keeps the two requests apart
         // in a failure message.
         ServiceRequests::ReqMyProfileUpdate("profile/78.png", Finish{d}, FinishOnError(d));
       },
       "/api/myprofileupdate",
       t,
       {{"profile_url", "profile/78.png"}}},
      {"mybookpaidstatus",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookPaidStatus(5101, Finish{d}, FinishOnError(d)); },
       "/api/mybookpaidstatus",
       t,
       {{"book_key", "5101"}}},
      {"mybookpaidstatus_V1",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookPaidStatus_V1(5101, Finish{d}, FinishOnError(d)); },
       "/api/mybookpaidstatus_V1",
       t,
       {{"book_key", "5101"}}},
      {"mybookpaid",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBookPaid(5104, Finish{d}, FinishOnError(d)); },
       "/api/mybookpaid",
       t,
       {{"book_key", "5104"}}},
      {"worldmakelist_user_key",
       [](HttpConnector&, Done d) {
         // The call takes no restricted flag, yet block_status 1 is expected, so the method must
         // add that field itself.
         ServiceRequests::ReqWorldMakeList_UserKey(10002, 1, 5, Finish{d}, FinishOnError(d));
       },
       "/api/worldmakelist_user_key",
       t,
       {{"user_key", "10002"}, {"page", "1"}, {"paginate", "5"}, {"block_status", "1"}}},
      {"worldbuilding/sendnoti",
       [](HttpConnector&, Done d) {
         // Here argument order equals field order. The two keys in "31,32" stay one text field and
         // are not split into repeated fields.
         ServiceRequests::ReqWorldbuildingNoti(510103, "31,32", "달의 정원", 3, 0, Finish{d}, FinishOnError(d),
                                               HttpConnector::Receiver::Other());
       },
       "/api/worldbuilding/sendnoti",
       t,
       {{"chapter_key", "510103"},
        {"world_list_detail_key", "31,32"},
        {"book_nm", "달의 정원"},
        {"chapter_no", "3"},
        {"no_fcm", "0"}}},
  });
}

// ---- the irregular requests -----------------------------------------------------------------------

TEST_F(ServiceWireTest, PathsAndFlagsChosenByArguments) {
  // Signs in with the default account; nothing in this table depends on a name or a writer type.
  SignIn();
  const std::string t = Bearer();
  // These rows give the other value of arguments that the two tables above sent once. With
  // ReqMyMainBookList, for example, true gave block_status 0 above and false must give 1 here, so
  // a constant in place of the flag would fail one of the two.
  Check({
      {"unsubscribe goes to its own path with the same fields",
       [](HttpConnector&, Done d) { ServiceRequests::ReqNotiSubscribe(false, 300, 1201, Finish{d}, FinishOnError(d)); },
       "/api/notiunsubscribe",
       t,
       {{"type", "300"}, {"target_key", "1201"}}},
      {"main books without restricted ones",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyMainBookList(false, 1, 30, Finish{d}, FinishOnError(d)); },
       "/api/mybooklist1",
       t,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "1"}}},
      {"branch books with restricted ones",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyBranchBookList(true, 1, 30, Finish{d}, FinishOnError(d)); },
       "/api/mybooklist2",
       t,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "0"}}},
      {"own worlds with restricted ones",
       [](HttpConnector&, Done d) { ServiceRequests::ReqMyWorldMakeList(true, 1, 30, Finish{d}, FinishOnError(d)); },
       "/api/myworldmakelist",
       t,
       {{"page", "1"}, {"paginate", "30"}, {"block_status", "0"}}},
      {"one category to switch on is still a JSON array",
       [](HttpConnector&, Done d) { ServiceRequests::ReqOnNotiSetting("[11]", Finish{d}, FinishOnError(d)); },
       "/api/onnotisetting",
       t,
       {{"categories", "[11]"}}},
      {"one world-building entry is sent alone, no comma",
       [](HttpConnector&, Done d) {
         // The companion of the "31,32" row: a single key must go out as "31", with no separator
         // added.
         ServiceRequests::ReqWorldbuildingNoti(510101, "31", "달의 정원", 1, 0, Finish{d}, FinishOnError(d),
                                               HttpConnector::Receiver::Other());
       },
       "/api/worldbuilding/sendnoti",
       t,
       {{"chapter_key", "510101"},
        {"world_list_detail_key", "31"},
        {"book_nm", "달의 정원"},
        {"chapter_no", "1"},
        {"no_fcm", "0"}}},
      {"several item kinds in one request",
       [](HttpConnector&, Done d) { ServiceRequests::ReqBuyItemList("20,21,22,23,24", Finish{d}, FinishOnError(d)); },
       "/api/item/buylist",
       t,
       {{"item_type", "20,21,22,23,24"}}},
  });
}

// A guest has an empty token: the token-bearing requests carry "Bearer " and nothing after it,
// the signed-out settings request no header at all. Seen on the scripted transport, since the
// loopback backend answers such requests with a lost sign-in.
TEST(ServiceWireGuest, AGuestSendsBearerWithNothingAfterItOrNoHeader) {
  // A plain host with no SignIn call, so the requests go out as a guest's.
  TestHost host;
  // A generic lambda, so one object can serve as the result handler for any reply type.
  auto noop = [](const auto&) {};
  // Holds the full URL where the tables above hold a path, because the request is compared as the
  // client built it.
  struct Case {
    const char* name;
    std::function<void(HttpConnector&)> call;
    std::string url;
    // Two different states: an empty optional means the header is absent, while "Bearer " means it
    // is present with an empty token. A plain string could not tell an absent header from an empty
    // one.
    std::optional<std::string> authorization;
  };
  // The lambdas hold noop by reference, so it must be declared before this table and live as long.
  // The mybookmarklist row leaves out the error handler and so also covers the nullptr default.
  const std::vector<Case> cases = {
      {"newnoti", [&](HttpConnector&) { ServiceRequests::ReqNewNoti(noop, nullptr); },
       "http://backend.test/api/newnoti", "Bearer "},
      {"mybookmarklist", [&](HttpConnector&) { ServiceRequests::ReqMyBookMarkList("5101", noop); },
       "http://backend.test/api/mybookmarklist", "Bearer "},
      {"getnotisettingwithoutlogin",
       [&](HttpConnector&) { ServiceRequests::ReqGetNotiSettingWithoutLogin(noop, nullptr); },
       "http://backend.test/api/getnotisettingwithoutlogin", std::nullopt},
  };
  // One host serves all rows, so each request is captured and checked before the next is sent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the call and hands back the request it produced, so no reply has to be awaited.
    const WireRequest w = testhost::SentOnScript(host, c.call);
    EXPECT_EQ(w.url, c.url);
    // Compares optional with optional: an empty value is equal only to another empty one, so a
    // header sent by mistake fails the signed-out row even if its text is empty.
    EXPECT_EQ(testhost::HeaderOf(w, "Authorization"), c.authorization);
  }
}

// The world-building notice names a receiver: a disposed view gets nothing, and the queue goes on.
TEST_F(ServiceWireTest, WorldbuildingNoticeForADisposedReceiverIsDropped) {
  // Signed in so that the backend accepts the notices; a lost sign-in would keep the handlers
  // silent for another reason and prove nothing about the receiver.
  SignIn();
  // Changing the state is asynchronous. Settle has to finish before the page can be looked up, and
  // the pointer is checked because it is used further down.
  host_.host().ChangeStateAsync<testhost::StateA>();
  ASSERT_TRUE(host_.Settle());
  auto* page = host_.host().GetUILoaded<testhost::PageA>();
  ASSERT_NE(page, nullptr);
  // One flag per request. The two notices are identical apart from the receiver, so any difference
  // between kept and dropped comes from the receiver alone.
  bool kept = false, dropped = false, next = false;
  // The control case: its receiver isn't tied to the page, so its handler must still run after the
  // page is gone.
  ServiceRequests::ReqWorldbuildingNoti(
      510101, "31", "달의 정원", 1, 0, [&](const Default_Ack&) { kept = true; }, nullptr,
      HttpConnector::Receiver::Other());
  // Bound to the page while the page is still alive; the disposal below has to come after this
  // call.
  ServiceRequests::ReqWorldbuildingNoti(
      510101, "31", "달의 정원", 1, 0, [&](const Default_Ack&) { dropped = true; }, nullptr,
      HttpConnector::Receiver::Of(page));
  // Queued last as a marker: once it has been answered, the two notices before it have had their
  // turn.
  ServiceRequests::ReqNewNoti([&](const NewNoti_Ack&) { next = true; }, nullptr);
  // Disposed after the requests are made but before the wait, so the page is already gone when the
  // replies are handled.
  page->Dispose();
  // Waiting for dropped to stay false would need an arbitrary delay. Waiting for the marker gives
  // a definite point at which to check it, and also shows that the dropped reply did not block the
  // queue.
  ASSERT_TRUE(host_.WaitFor([&] { return next; }));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

// ---- replies read from the backend --------------------------------------------------------------

TEST_F(ServiceWireTest, NoticesAndQuestionsPageAndWriterInfoNeedsAWriter) {
  // Needs a writer account for the writer-info part below.
  SignIn(Named("정산작가", 1));
  // Both numbers are 3, page size and page, so this call can't reveal a swap of the two; the wire
  // table above does that with 50 and 1.
  InquiryList_Ack notices =
      Await<InquiryList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqInquiryList("kr", 3, 3, done, fail); });
  EXPECT_EQ(notices.result.err, 0);
  EXPECT_EQ(notices.notice.total, 56);
  // 56 notices in threes: 18 full pages hold 54 and the last two need a 19th.
  EXPECT_EQ(notices.notice.last_page, 19);
  // ASSERT, not EXPECT, because the next lines index into the list and must not run on an empty
  // one.
  ASSERT_EQ(notices.notice.data.size(), 3u);
  EXPECT_EQ(notices.notice.data[0].notice_key, 3101);
  EXPECT_EQ(notices.notice.data[0].title, "루멘덱 정식 서비스 오픈");

  // The second half repeats the request with an empty country code, which must be refused and not
  // answered with an empty list.
  FaqList_Ack faq =
      Await<FaqList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqFaqList("kr", 50, 1, done, fail); });
  ASSERT_FALSE(faq.faq.data.empty());
  EXPECT_EQ(faq.faq.data[0].quest, "코인은 어떻게 충전하나요?");
  EXPECT_NE(
      Await<FaqList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqFaqList("", 50, 1, done, fail); }).result.err,
      0);

  // The user key is looked up by nickname instead of being written as a literal, since the backend
  // hands it out at sign-in.
  WriterInfo_Ack writer =
      Await<WriterInfo_Ack>([&](auto done, auto fail) { ServiceRequests::ReqWriterInfo(done, fail); });
  EXPECT_EQ(writer.result.err, 0);
  EXPECT_EQ(writer.book_writer.user_key, server().FindAccount("정산작가")->userKey);
  EXPECT_EQ(writer.book_writer.bank_nm, "국민은행");
  // A second sign-in in the same test switches the account. This one has writerType 0, so the call
  // that just succeeded must now be refused.
  SignIn(Named("그냥독자"));
  EXPECT_NE(Await<WriterInfo_Ack>([&](auto done, auto fail) { ServiceRequests::ReqWriterInfo(done, fail); }).result.err,
            0);
}

// The steps build on each other: list, apply, list again, be refused, take off, take off again.
// Moving one changes what the later ones should get.
TEST_F(ServiceWireTest, UsingAnItemShowsInTheListAndExpiredOrAppliedOnesAreRefused) {
  SignIn();
  // Blocks until the reply is in, so each call sees the effect of the requests made before it.
  auto list = [&](const std::string& kinds) {
    return Await<BuyItemList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqBuyItemList(kinds, done, fail); });
  };
  // Returns a copy, and a default-built item when the key is missing, so it never fails by itself.
  // Checking the colour of 9001 first shows that the item was really found before its zero status
  // is trusted.
  auto find = [](const BuyItemList_Ack& a, int key) {
    for (const BuyItemStructure& item : a.itemList)
      if (item.itembuy_key == key) return item;
    return BuyItemStructure{};
  };
  // Asks for two kinds at once; the loop below makes sure that no third kind slips in.
  BuyItemList_Ack comments = list("1,5");
  ASSERT_EQ(comments.itemList.size(), 4u);
  for (const BuyItemStructure& item : comments.itemList) EXPECT_TRUE(item.item_type == 1 || item.item_type == 5);
  // The starting point: 9001 is unused with status 0, while 9002 is the comment item in force with
  // equip_type 1.
  EXPECT_EQ(find(comments, 9001).colour, "FFE3E3");
  EXPECT_EQ(find(comments, 9001).status, 0);
  EXPECT_EQ(find(comments, 9002).equip_type, 1);

  // Book key 0 applies the item to the user. The reply repeats the purchase key, so a caller can
  // tell which item it belongs to.
  UseItem_Ack used =
      Await<UseItem_Ack>([&](auto done, auto fail) { ServiceRequests::ReqUseItem(9001, 0, done, fail); });
  EXPECT_EQ(used.result.err, 0);
  EXPECT_EQ(used.itembuy_key, 9001);
  // Fetched again because the first list is a snapshot. Applying 9001 must set its equip_type and
  // status to 1, fill in its end date and switch 9002 off.
  BuyItemList_Ack after = list("1");
  EXPECT_EQ(find(after, 9001).equip_type, 1);
  EXPECT_EQ(find(after, 9001).status, 1);
  EXPECT_FALSE(find(after, 9001).end_dt.empty());
  EXPECT_EQ(find(after, 9002).equip_type, 0);  // one comment colour at a time

  struct Refusal {
    const char* name;
    int itembuyKey;
    int err;
  };
  // 9001 gets 71 only because it was applied above, so this loop can't move ahead of that step.
  // 9003 gets 70 with no preparation.
  for (const Refusal& r : std::vector<Refusal>{{"already applied", 9001, 71}, {"expired", 9003, 70}}) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Await<UseItem_Ack>([&](auto done, auto fail) {
                ServiceRequests::ReqUseItem(r.itembuyKey, 0, done, fail);
              }).result.err,
              r.err);
  }
  // The first removal succeeds and names the item; the second one below finds nothing to remove
  // and answers 1.
  EXPECT_EQ(Await<UnuseItem_Ack>([&](auto done, auto fail) {
              ServiceRequests::ReqUnuseItem(9001, 0, done, fail);
            }).itembuy_key,
            9001);
  // Taking off an item that is not applied answers 1, which callers count as done.
  EXPECT_EQ(Await<UnuseItem_Ack>([&](auto done, auto fail) {
              ServiceRequests::ReqUnuseItem(9001, 0, done, fail);
            }).result.err,
            1);

  // Looks inside item 2401, which is an item key and not one of the purchase keys used above.
  BuyItemListInPackage_Ack package = Await<BuyItemListInPackage_Ack>(
      [&](auto done, auto fail) { ServiceRequests::ReqBuyItemListInPackage(2401, done, fail); });
  ASSERT_EQ(package.itemList.size(), 3u);
  EXPECT_EQ(package.itemList[0].item_type, 20);
  // property is JSON kept as text inside the reply, so the check searches the raw string and
  // depends on there being no space after the colon.
  EXPECT_NE(package.itemList[0].property.find("\"key\":2011"), std::string::npos);
  // Item 101 has no package to open, and this must be an error, not an empty list.
  EXPECT_NE(Await<BuyItemListInPackage_Ack>([&](auto done, auto fail) {
              ServiceRequests::ReqBuyItemListInPackage(101, done, fail);
            }).result.err,
            0);
  // A trailing comma leaves an empty last entry, which the backend refuses instead of skipping.
  EXPECT_NE(list("1,").result.err, 0);
}

// The first half follows the unread flag through two fetches; the second half changes switches and
// reads them back. Both depend on the order of the calls.
TEST_F(ServiceWireTest, NotificationsAreReadOnceAndSwitchesAreKept) {
  SignIn();
  auto newNoti = [&] {
    return Await<NewNoti_Ack>([&](auto done, auto fail) { ServiceRequests::ReqNewNoti(done, fail); });
  };
  // Must come before the first ReqGetNoti, since that fetch turns the flag off.
  EXPECT_TRUE(newNoti().new_notif);
  NotiRequestList_Ack list =
      Await<NotiRequestList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqGetNoti(done, fail); });
  ASSERT_EQ(list.notif.size(), 4u);
  EXPECT_EQ(list.notif[0].send_type, 0);
  // content is also JSON inside a string, here searched for its click entry.
  EXPECT_NE(list.notif[0].content.find("\"click\":\"achievement\""), std::string::npos);
  // No separate mark-as-read request was sent, so the fetch alone cleared the flag.
  EXPECT_FALSE(newNoti().new_notif);
  // The second fetch still returns all four notices; what changes is send_type, 0 on the first
  // notice before and 1 on all of them now.
  NotiRequestList_Ack again =
      Await<NotiRequestList_Ack>([&](auto done, auto fail) { ServiceRequests::ReqGetNoti(done, fail); });
  ASSERT_EQ(again.notif.size(), 4u);
  for (const NotiRequestStruct& n : again.notif) EXPECT_EQ(n.send_type, 1);

  // Gives -1 for a missing category, a value no check below expects, so an absent entry can't pass
  // for one that is switched off.
  auto statusOf = [](const NotiSetting_Ack& a, int key) {
    for (const NotiSettingStructure& s : a.setting)
      if (s.nfcategory_key == key) return s.status;
    return -1;
  };
  // Uses all three ways to change a switch: several off at once, one set by value, one on through
  // a list. The default of category 2 is 0, so reading 1 later shows that the change took hold.
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqOffNotiSetting("[11,12]", d, f); }).result.err,
            0);
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqSetNotiSetting(2, 1, d, f); }).result.err, 0);
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqOnNotiSetting("[21]", d, f); }).result.err, 0);
  NotiSetting_Ack mine = Await<NotiSetting_Ack>([&](auto d, auto f) { ServiceRequests::ReqGetNotiSetting(d, f); });
  EXPECT_EQ(statusOf(mine, 11), 0);
  EXPECT_EQ(statusOf(mine, 12), 0);
  // Category 13 was not touched and must keep its 1, which shows that switching off 11 and 12 did
  // not reach their neighbour.
  EXPECT_EQ(statusOf(mine, 13), 1);
  EXPECT_EQ(statusOf(mine, 2), 1);
  EXPECT_EQ(statusOf(mine, 21), 1);
  // The signed-out reply must still show the defaults, 11 on and 2 off, the opposite of what this
  // account now has; the account's changes must not leak into it.
  NotiSetting_Ack defaults =
      Await<NotiSetting_Ack>([&](auto d, auto f) { ServiceRequests::ReqGetNotiSettingWithoutLogin(d, f); });
  EXPECT_EQ(statusOf(defaults, 11), 1);
  EXPECT_EQ(statusOf(defaults, 2), 0);
  EXPECT_EQ(defaults.setting[4].topics, "marketing");

  // send has the shape that Await expects, so calls with different arguments can share one loop.
  struct Refused {
    const char* name;
    std::function<void(std::function<void(const Default_Ack&)>, HttpConnector::ErrorHandler)> send;
  };
  // One row per rule: the list must be a JSON array, its categories must exist, and a status must
  // be 0 or 1.
  const std::vector<Refused> refused = {
      {"a bare number", [&](auto d, auto f) { ServiceRequests::ReqOnNotiSetting("11", d, f); }},
      {"an unknown category", [&](auto d, auto f) { ServiceRequests::ReqOffNotiSetting("[999]", d, f); }},
      {"a status other than 0 or 1", [&](auto d, auto f) { ServiceRequests::ReqSetNotiSetting(11, 2, d, f); }},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_NE(Await<Default_Ack>(r.send).result.err, 0);
  }
  // The same token is registered here and removed below, with a refused empty token in between
  // that must not disturb it.
  EXPECT_EQ(
      Await<SetDeviceToken_Ack>([&](auto d, auto f) { ServiceRequests::ReqSetDeviceToken("fcm:1", d, f); }).result.err,
      0);
  EXPECT_NE(Await<SetDeviceToken_Ack>([&](auto d, auto f) { ServiceRequests::ReqSetDeviceToken("", d, f); }).result.err,
            0);
  EXPECT_EQ(Await<RemoveDeviceToken_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqRemoveDeviceToken("fcm:1", d, f);
            }).result.err,
            0);
  // Subscribed first and then unsubscribed with the same type and target, so the second call has
  // something to undo.
  EXPECT_EQ(
      Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqNotiSubscribe(true, 300, 1201, d, f); }).result.err,
      0);
  EXPECT_EQ(
      Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqNotiSubscribe(false, 300, 1201, d, f); }).result.err,
      0);
}

// Each value is read back through a different request from the one that wrote it, so a reply that
// merely repeats its input would not pass.
TEST_F(ServiceWireTest, ProfileAndIntroductionReadBack) {
  // Level and experience have no request to set them here, so they are put into the account before
  // signing in.
  backend::Account leveled = Named("소개하는작가");
  leveled.level = 4;
  leveled.exp = 320;
  SignIn(leveled);
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqMyIntroUpdate("달을 좋아합니다", d, f);
            }).result.err,
            0);
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqMyPortraitUpdate("profile/1.png", d, f);
            }).result.err,
            0);
  // One reply must hold both updates together, so the second update must not have erased the
  // introduction.
  MyUserInfo_Ack me = Await<MyUserInfo_Ack>([&](auto d, auto f) { ServiceRequests::ReqWriterMyUserInfo(d, f); });
  EXPECT_EQ(me.result.err, 0);
  EXPECT_EQ(me.nick_nm, "소개하는작가");
  EXPECT_EQ(me.intro, "달을 좋아합니다");
  EXPECT_EQ(me.profile_url, "profile/1.png");
  EXPECT_EQ(me.lv, 4);
  // Overwrites the portrait through the other method. Reading profile/2.png afterwards shows that
  // both methods write the same stored value.
  WorldUserLevelInfo_Ack profile = Await<WorldUserLevelInfo_Ack>(
      [&](auto d, auto f) { ServiceRequests::ReqMyProfileUpdate("profile/2.png", d, f); });
  EXPECT_EQ(profile.result.err, 0);
  EXPECT_EQ(Await<MyUserInfo_Ack>([&](auto d, auto f) { ServiceRequests::ReqWriterMyUserInfo(d, f); }).profile_url,
            "profile/2.png");
  // The level arrives here under userlist, which is a single record and not a list; 4 and 320 are
  // the values set at the top.
  MyUserLevel_Ack level = Await<MyUserLevel_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyUserLevel(d, f); });
  EXPECT_EQ(level.userlist.lv, 4);
  EXPECT_EQ(level.userlist.exp, 320);
}

// The main list holds the books the writer made, none restricted; the branch list the samples, one of them restricted.
TEST_F(ServiceWireTest, BookListsLeaveOutRestrictedBooksWhenAsked) {
  SignIn(Named("목록작가"));
  // The main list starts without books for this account, so the two made here account for the
  // exact count of 2 below.
  for (const char* name : {"목록의 첫 책", "목록의 둘째 책"}) {
    BookInsert_Ack made = Await<BookInsert_Ack>([&](auto d, auto f) {
      BookRequests::ReqBookInsert(0, 1, "", name, "", "", "", "[]", false, d, f, HttpConnector::Receiver::Other());
    });
    // Stops at the first failed insert, since the counts below would otherwise fail for a
    // misleading reason.
    ASSERT_EQ(made.result.err, 0);
  }
  struct Case {
    const char* name;
    bool branch;
    bool includeRestricted;
    size_t count;
  };
  // The main list gives 2 either way because neither book is restricted. The branch list drops
  // from 2 to 1, and that row shows the filter at work.
  const std::vector<Case> cases = {{"main, all", false, true, 2},
                                   {"main, unrestricted", false, false, 2},
                                   {"branch, all", true, true, 2},
                                   {"branch, unrestricted", true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyBookList_Ack a = Await<MyBookList_Ack>([&](auto d, auto f) {
      if (c.branch)
        ServiceRequests::ReqMyBranchBookList(c.includeRestricted, 1, 30, d, f);
      else
        ServiceRequests::ReqMyMainBookList(c.includeRestricted, 1, 30, d, f);
    });
    EXPECT_EQ(a.result.err, 0);
    // Checked with ASSERT because the next line reads the first entry. No row expects an empty
    // list.
    ASSERT_EQ(a.booklist.data.size(), c.count);
    EXPECT_EQ(a.booklist.data[0].nick_nm, "목록작가");
  }
  // Fetched with restricted books included, so the first entry is taken from the full list of two.
  MyBookList_Ack branch =
      Await<MyBookList_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBranchBookList(true, 1, 30, d, f); });
  EXPECT_EQ(branch.booklist.data[0].p_book_nm, "달의 정원");
  EXPECT_EQ(branch.booklist.data[0].p_chapter_no, 12);

  // Takes no page arguments, and its booklist is a bare array without the data and last_page of
  // the paged replies.
  MyRecentBook_Ack recent = Await<MyRecentBook_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyRecentBook(d, f); });
  ASSERT_EQ(recent.booklist.size(), 3u);
  EXPECT_EQ(recent.booklist[0].book_nm, "별을 삼킨 고래");
  // Five favourites in pages of two make three pages, 2 + 2 + 1, and page 1 is a full one. Asking
  // for page 0 below is refused, so counting starts at 1.
  MyFavoriteBook_Ack favourites =
      Await<MyFavoriteBook_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyFavoriteBook(1, 2, d, f); });
  EXPECT_EQ(favourites.bookfavorite.last_page, 3);
  EXPECT_EQ(favourites.bookfavorite.total, 5);
  EXPECT_EQ(favourites.bookfavorite.data.size(), 2u);
  EXPECT_NE(
      Await<MyFavoriteBook_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyFavoriteBook(0, 30, d, f); }).result.err,
      0);
}

// Follows one bookmark from creation to deletion, using the key the backend gave it throughout.
TEST_F(ServiceWireTest, ABookmarkIsListedWithItsBookUntilDeleted) {
  SignIn();
  MyBookMarkAdd_Ack added =
      Await<MyBookMarkAdd_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookMarkAdd(510103, "1520.5", d, f); });
  // The key is needed for the later steps, so a failed or empty reply ends the test here.
  ASSERT_EQ(added.result.err, 0);
  ASSERT_GT(added.bookmark_key, 0);
  // Added by chapter but listed by book: chapter 510103 must turn up under book 5101 as chapter
  // number 3. The position comes back as the same text, not as a rounded number.
  MyBookMark_Ack marks =
      Await<MyBookMark_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookMarkList("5101", d, f); });
  ASSERT_EQ(marks.bookmark.size(), 1u);
  EXPECT_EQ(marks.bookmark[0].bookmark_key, added.bookmark_key);
  EXPECT_EQ(marks.bookmark[0].chapter_no, 3);
  EXPECT_EQ(marks.bookmark[0].position, "1520.5");
  // The control case: a book without bookmarks answers with an empty list.
  EXPECT_TRUE(Await<MyBookMark_Ack>([&](auto d, auto f) {
                ServiceRequests::ReqMyBookMarkList("5102", d, f);
              }).bookmark.empty());

  // Lists books that hold a bookmark, not the bookmarks themselves. The arguments are page 1, then
  // page size 30.
  BookMainInfo_Ack books =
      Await<BookMainInfo_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookMarkBookList(1, 30, d, f); });
  ASSERT_EQ(books.booklist.data.size(), 1u);
  EXPECT_EQ(books.booklist.data[0].book_key, 5101);
  EXPECT_EQ(books.booklist.data[0].book_nm, "달의 정원");

  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqMyBookMarkDelete(added.bookmark_key, d, f);
            }).result.err,
            0);
  // After the deletion the list is empty, but deleting the same key again below is an error, so
  // the second call is not silently accepted.
  EXPECT_TRUE(Await<MyBookMark_Ack>([&](auto d, auto f) {
                ServiceRequests::ReqMyBookMarkList("5101", d, f);
              }).bookmark.empty());
  EXPECT_NE(Await<Default_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqMyBookMarkDelete(added.bookmark_key, d, f);
            }).result.err,
            0);
  // The key is passed as text, so a comma-joined pair can be sent, and the backend must refuse it.
  EXPECT_NE(
      Await<MyBookMark_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookMarkList("5101,5102", d, f); }).result.err,
      0);
}

TEST_F(ServiceWireTest, WorldsAndLevelsReadTheirRecords) {
  SignIn();
  // Asked for with and without restricted worlds. The counts 3 and 2 show that exactly one world
  // is held back.
  MyWorldMakeList_Ack all =
      Await<MyWorldMakeList_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyWorldMakeList(true, 1, 30, d, f); });
  MyWorldMakeList_Ack open =
      Await<MyWorldMakeList_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyWorldMakeList(false, 1, 30, d, f); });
  // EXPECT is enough here because only the open list is indexed afterwards.
  EXPECT_EQ(all.worldlist.data.size(), 3u);
  ASSERT_EQ(open.worldlist.data.size(), 2u);
  EXPECT_EQ(open.worldlist.data[0].title, "푸른 달의 왕국");
  EXPECT_EQ(open.worldlist.data[0].usercnt, 37);
  // Another user's worlds: the request sends block_status 1 by itself, so each entry must be
  // unrestricted.
  MyWorldMakeList_Ack others =
      Await<MyWorldMakeList_Ack>([&](auto d, auto f) { ServiceRequests::ReqWorldMakeList_UserKey(10002, 1, 5, d, f); });
  ASSERT_EQ(others.worldlist.data.size(), 2u);
  for (const WorldViewStructure& w : others.worldlist.data) EXPECT_EQ(w.block_type, 0);

  // The joined worlds include one with allow_yn 0, so the reply is not limited to entries whose
  // allow_yn is set.
  MyWorldMemberList_Ack joins =
      Await<MyWorldMemberList_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyWorldMemberList(1, 30, d, f); });
  ASSERT_EQ(joins.worldlist.data.size(), 3u);
  EXPECT_EQ(joins.worldlist.data[1].allow_yn, 0);
  EXPECT_EQ(joins.worldlist.data[1].title, "오후의 마법학교");
  MyWorldLevel_Ack levels =
      Await<MyWorldLevel_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyWorldLevel(1, 30, d, f); });
  ASSERT_FALSE(levels.worldlist.data.empty());
  EXPECT_EQ(levels.worldlist.data[0].lv, 4);
  WorldUserLevelInfo_Ack table =
      Await<WorldUserLevelInfo_Ack>([&](auto d, auto f) { ServiceRequests::ReqWorldUserLevelList(1, d, f); });
  // Every level a world can reach, 1 to 100.
  ASSERT_EQ(table.level.size(), 100u);
  EXPECT_EQ(table.level.back().lv, 100);
  // Rows are in level order from 1, so level n is at index n - 1: index 3 is level 4, with its 50
  // members.
  EXPECT_EQ(table.level[3].lv, 4);
  EXPECT_EQ(table.level[3].membercnt, 50);
  // Only the level type matters here: 1 returned the table above and 2 is refused.
  EXPECT_NE(Await<WorldUserLevelInfo_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqWorldUserLevelList(2, d, f);
            }).result.err,
            0);
}

// Reads the status before and after the application, then applies again to show that a second one
// is refused.
TEST_F(ServiceWireTest, ApplyingForPaidSerialisationShowsInTheStatusOnce) {
  SignIn();
  // Uses the V1 request; the older one is compared once, after the application.
  auto status = [&](int book) {
    return Await<MyBookPaidStatus_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaidStatus_V1(book, d, f); });
  };
  // The status must start at 0, or the change to 1 below would prove nothing.
  MyBookPaidStatus_Ack before = status(5104);
  EXPECT_EQ(before.book.book_status, 0);
  EXPECT_EQ(before.book.paid_chapter, 10);
  EXPECT_EQ(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaid(5104, d, f); }).result.err, 0);
  // A fresh read: the status goes from 0 to 1 and the date is filled in.
  MyBookPaidStatus_Ack after = status(5104);
  EXPECT_EQ(after.book.book_status, 1);
  EXPECT_FALSE(after.book.status_dt.empty());
  // Both status requests must agree on the same stored application although they use different
  // paths.
  EXPECT_EQ(Await<MyBookPaidStatus_Ack>([&](auto d, auto f) {
              ServiceRequests::ReqMyBookPaidStatus(5104, d, f);
            }).book.book_status,
            1);
  // The first application is still in place, so the same request that returned 0 above must now
  // fail.
  EXPECT_NE(Await<Default_Ack>([&](auto d, auto f) { ServiceRequests::ReqMyBookPaid(5104, d, f); }).result.err, 0);
  EXPECT_NE(status(6101).result.err, 0);  // somebody else's book
}

// Sends the same notice with only the key list changed, so the outcome depends on its form alone.
TEST_F(ServiceWireTest, WorldbuildingNoticeRefusesMalformedEntryLists) {
  SignIn();
  struct Case {
    const char* keys;
    bool accepted;
  };
  // Accepted are one key or several joined by bare commas. A trailing comma, a space after a comma
  // and an empty list are each refused.
  for (const Case& c :
       std::vector<Case>{{"31", true}, {"31,32,40", true}, {"31,", false}, {"31, 32", false}, {"", false}}) {
    SCOPED_TRACE(c.keys);
    // A chapter of the fixed library, which every signed-in user may change.
    Default_Ack a = Await<Default_Ack>([&](auto d, auto f) {
      ServiceRequests::ReqWorldbuildingNoti(5001, c.keys, "달의 정원", 1, 0, d, f, HttpConnector::Receiver::Other());
    });
    // Reduces the result code to accepted or not, so the test doesn't depend on which error code a
    // refusal carries.
    EXPECT_EQ(a.result.err == 0, c.accepted);
  }
}

// ---- replies of the wrong shape -----------------------------------------------------------------

template <class T>
bool Reads(std::string_view body) {
  // Starts from a new record for each body, so nothing left over from an earlier parse can affect
  // the next one.
  T record;
  return msg::ReadJson(body, record).ok();
}

// Guards the reading step of each reply type without a backend: a wrong shape has to be reported
// as a failure and not turned into a half-filled record.
TEST(ServiceWireReplies, EveryReplyOfTheWrongShapeIsUnreadable) {
  struct Case {
    const char* name;
    std::function<bool(std::string_view)> read;
    std::string wrongField;  // a body whose own field has the wrong type
  };
  // Naming the template instance gives each row a reader of its own type behind one common
  // signature. The body next to it breaks a field of that type, sometimes deep inside, such as a
  // status within a list entry.
  const std::vector<Case> cases = {
      {"InquiryList_Ack", Reads<InquiryList_Ack>, R"({"notice":7})"},
      {"FaqList_Ack", Reads<FaqList_Ack>, R"({"faq":{"data":{"quest":"x"}}})"},
      {"WriterInfo_Ack", Reads<WriterInfo_Ack>, R"({"book_writer":[1]})"},
      {"BuyItemList_Ack", Reads<BuyItemList_Ack>, R"({"itemList":{"itembuy_key":1}})"},
      {"BuyItemListInPackage_Ack", Reads<BuyItemListInPackage_Ack>, R"({"itemList":[5]})"},
      {"UseItem_Ack", Reads<UseItem_Ack>, R"({"itembuy_key":{"a":1}})"},
      {"UnuseItem_Ack", Reads<UnuseItem_Ack>, R"({"itembuy_key":[1]})"},
      {"SetDeviceToken_Ack", Reads<SetDeviceToken_Ack>, R"({"result":{"err":[0]}})"},
      {"RemoveDeviceToken_Ack", Reads<RemoveDeviceToken_Ack>, R"({"result":{"msg":{}}})"},
      {"NewNoti_Ack", Reads<NewNoti_Ack>, R"({"new_notif":{"a":true}})"},
      {"NotiRequestList_Ack", Reads<NotiRequestList_Ack>, R"({"notif":"none"})"},
      {"NotiSetting_Ack", Reads<NotiSetting_Ack>, R"({"setting":[{"status":[1]}]})"},
      {"MyUserInfo_Ack", Reads<MyUserInfo_Ack>, R"({"intro":{"text":"x"}})"},
      {"MyBookList_Ack", Reads<MyBookList_Ack>, R"({"booklist":{"data":7}})"},
      {"MyRecentBook_Ack", Reads<MyRecentBook_Ack>, R"({"booklist":{"data":[]}})"},
      {"MyFavoriteBook_Ack", Reads<MyFavoriteBook_Ack>, R"({"bookfavorite":[]})"},
      {"MyBookMark_Ack", Reads<MyBookMark_Ack>, R"({"bookmark":[{"position":[1]}]})"},
      {"BookMainInfo_Ack", Reads<BookMainInfo_Ack>, R"({"booklist":{"data":[{"book_key":{}}]}})"},
      {"MyWorldMakeList_Ack", Reads<MyWorldMakeList_Ack>, R"({"worldlist":{"data":[[1]]}})"},
      {"MyWorldMemberList_Ack", Reads<MyWorldMemberList_Ack>, R"({"worldlist":5})"},
      {"MyUserLevel_Ack", Reads<MyUserLevel_Ack>, R"({"userlist":[{"lv":1}]})"},
      {"MyWorldLevel_Ack", Reads<MyWorldLevel_Ack>, R"({"worldlist":{"last_page":[2]}})"},
      {"WorldUserLevelInfo_Ack", Reads<WorldUserLevelInfo_Ack>, R"({"level":{"lv":1}})"},
      {"MyBookPaidStatus_Ack", Reads<MyBookPaidStatus_Ack>, R"({"book":"approved"})"},
      {"MyBookMarkAdd_Ack", Reads<MyBookMarkAdd_Ack>, R"({"bookmark_key":[70001]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Five bodies per type: result as an array, result as a number, an array in place of the
    // object, text that is cut off, and the type's own wrong field. The first two fail only if the
    // type really reads the shared result.
    for (std::string_view body :
         {std::string_view(R"({"result":[1]})"), std::string_view(R"({"result":5})"), std::string_view("[1,2]"),
          std::string_view("{\"result\":{\"err\":"), std::string_view(c.wrongField)}) {
      // Nested in the trace above, so a failure names both the reply type and the exact body.
      SCOPED_TRACE(body);
      EXPECT_FALSE(c.read(body));
    }
    // The same reply with every field absent still reads, with a result of 0.
    EXPECT_TRUE(c.read(R"({"unknown":[1,{"a":2}]})"));
  }
}

// The sample replies the backend serves read into their types with the values they hold.
TEST(ServiceWireReplies, SampleBuyItemCarriesEveryFieldButTheClientOnlyOnes) {
  // The body holds every awkward case at once: JSON inside a string, a date that isn't one, and
  // values for endTime and createTime, the latter even of the wrong type.
  BuyItemStructure item;
  ASSERT_TRUE(msg::ReadJson(
      R"({"itembuy_key":9002,"item_key":102,"colour":"DDEBFF","book_nm":"","thumbnail_url":"item/comment_sky.png",
          "coin":30,"item_nm":"하늘 댓글 배경","item_type":1,"status":1,"equip_type":1,"period":30,
          "start_dt":"2024-06-02 09:00:00","end_dt":"not a date","create_dt":"2024-06-02 08:59:00",
          "property":"{\"key\":0}","endTime":"2024-01-01","createTime":5})",
      item));
  EXPECT_EQ(item.item_nm, "하늘 댓글 배경");
  // The date stays plain text when it is read, so an invalid one is kept as it came and does not
  // fail the whole reply.
  EXPECT_EQ(item.end_dt, "not a date");
  // One level of escaping is removed: the field holds the inner JSON as text, still unparsed.
  EXPECT_EQ(item.property, R"({"key":0})");
  // Client-only fields are never read from a reply nor written back.
  EXPECT_EQ(item.endTime.year, 1);
  // The body gave createTime the number 5. That neither fails the read nor changes the field,
  // which keeps its starting year of 1.
  EXPECT_EQ(item.createTime.year, 1);
  EXPECT_EQ(msg::WriteJson(item).find("endTime"), std::string::npos);
  // The same rule for an item inside a package: the body offers 7 for table_key_Mod, and the field
  // must stay 0.
  BuyItemInPackageStructure packaged;
  ASSERT_TRUE(msg::ReadJson(R"({"item_type":24,"property":"{}","table_key_Mod":7})", packaged));
  EXPECT_EQ(packaged.table_key_Mod, 0);
}

// Checks the conversion from a full book record to the form used in lists: what is copied, and
// what is left at its default.
TEST(ServiceWireReplies, BookToListFormCarriesItsTextsButNotTheBlockMark) {
  BookStructure book;
  ASSERT_TRUE(msg::ReadJson(
      R"({"book_key":5101,"title":"푸른 달의 왕국","nick_nm":"달빛작가","lv":5,"book_nm":"달의 정원","read_cnt":1520,
          "link_url":"","adult_type":1,"user_block_type":1,"block_type":2,"book_status":3})",
      book));
  // The source has non-zero values for the fields checked as copied, so a forgotten one would show
  // up as 0 or as empty text.
  BookMainStructure main = book.ToBookMainStructure();
  EXPECT_EQ(main.book_key, 5101);
  EXPECT_EQ(main.book_nm, "달의 정원");
  EXPECT_EQ(main.title, "푸른 달의 왕국");
  EXPECT_EQ(main.read_cnt, 1520);
  EXPECT_EQ(main.book_status, 3);
  EXPECT_EQ(main.adult_type, 1);
  // The source has 1 here and the list form must have 0, so this mark is deliberately tested as
  // not carried over, unlike adult_type above, where 1 stays 1.
  EXPECT_EQ(main.user_block_type, 0);
  EXPECT_EQ(main.original_type, 0);
  // No such field is in the body; a converted book must start with this flag off.
  EXPECT_FALSE(main.isFromWorkroom);
}

}  // namespace
