/*
 * Exercises sending a support to a writer: listing the unspent items, composing in the popup, and
 * what happens after the server accepts, refuses or delays it. Each test starts from a buyer with
 * no coins and a seeded writer account, and opens the screen with either a made-up item list or
 * the server's own. Made-up lists are good for checking the display, while tests that spend an
 * item for real use the sample heart and emoticon. Replaced replies stay in force until they are
 * cleared, so loops that reopen the screen clear them and go back to the main screen between
 * cases.
 */
#include "economy/support/state_support_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/support/ui_contents_unit_my_items_use_support.h"
#include "economy/support/ui_contents_unit_my_items_use_support_pair.h"
#include "economy/support/ui_contents_unit_support_preview_fmeticon.h"
#include "economy/support/ui_contents_unit_support_preview_textbox.h"
#include "economy/support/ui_page_support_item_list.h"
#include "economy/support/ui_popup_use_support_item.h"
#include "net/home_requests.h"
#include "net/service_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateSupportWriter;
using UI::UI_ContentsUnit_MyItems_Use_Support_Pair;
using UI::UI_Page_SupportItem_List;
using UI::UI_Popup_Use_SupportItem;

constexpr const char* kBuyList = "/api/item/buylist";
constexpr const char* kSupport = "/api/item/support";
constexpr const char* kWriter = "응원받는작가";
// The sample heart (100 coins) and emoticon every account holds unspent.
constexpr int kSampleHeart = 9005;
constexpr int kSampleEmoticon = 9006;

// Builds one bought item as JSON; buy key 11 gives item_key 3011. The property is itself JSON held
// in a string, so its quotes are escaped: {"key":1} is embedded as {\"key\":1}. Quotes are the one
// thing escaped, so a property passed in must not contain backslashes or line breaks.
std::string Item(int buyKey, int type, int status, int coin, const std::string& property = "") {
  std::string quoted;
  for (char c : property) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  return "{\"itembuy_key\":" + std::to_string(buyKey) + ",\"item_key\":" + std::to_string(3000 + buyKey) +
         ",\"item_nm\":\"응원" + std::to_string(buyKey) + "\",\"item_type\":" + std::to_string(type) +
         ",\"status\":" + std::to_string(status) + ",\"coin\":" + std::to_string(coin) +
         ",\"thumbnail_url\":\"\",\"property\":\"" + quoted + "\"}";
}
backend::Fault FaultOf(backend::Fault::Kind kind) {
  backend::Fault fault;
  fault.kind = kind;
  return fault;
}
// Joins the items with a comma before each but the first inside a successful reply, so no items
// give an empty itemList.
std::string List(const std::vector<std::string>& items) {
  std::string body = R"({"result":{"err":0,"msg":""},"itemList":[)";
  for (size_t i = 0; i < items.size(); ++i) body += (i ? "," : "") + items[i];
  return body + "]}";
}

class SupportWriterTest : public testhost::ShopFixture {
 protected:
  // The buyer is the signed-in account, and the writer merely exists on the server. Its userKey is
  // read back after seeding because the server's copy holds the key used as receiver.
  void SetUp() override {
    BootWithCoins(0);
    backend::Account writer;
    writer.nickname = kWriter;
    server().SeedAccount(writer);
    writerKey_ = server().FindAccount(kWriter)->userKey;
  }
  // With the default argument the server's own list is used. A given answer replaces the buylist
  // reply for later fetches too, reloads included, until the faults are changed or cleared.
  bool OpenSupport(const std::string& answer = "") {
    if (!answer.empty()) server().SetFault(kBuyList, testhost::Replying(answer));
    auto param = std::make_shared<SupportWriterStateParam>();
    param->writerUserKey = writerKey_;
    param->writerName = kWriter;
    return Open("StateSupportWriter", param) && Entered("StateSupportWriter", "the support items");
  }
  UI_Page_SupportItem_List* Page() {
    auto* state = Current<StateSupportWriter>();
    return state ? state->uiItemList() : nullptr;
  }
  // Keeps the page's item order, so comparisons with a vector of keys check order as well as
  // content.
  std::vector<int> Keys() {
    std::vector<int> keys;
    for (const BuyItemStructure& item : Page()->Items()) keys.push_back(item.itembuy_key);
    return keys;
  }
  // The shown half that holds the item.
  UI::UI_ContentsUnit_MyItems_Use_Support* Unit(int buyKey) {
    // A row holds up to two items, so both halves are compared. Inactive rows are passed over, and
    // a half without data is skipped before its key is read.
    platform::GameObject* content = Page()->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* pair = content->child(i)->GetComponent<UI_ContentsUnit_MyItems_Use_Support_Pair>();
      if (!pair || !pair->gameObject().activeSelf()) continue;
      if (pair->leftData && pair->leftData->itembuy_key == buyKey) return pair->leftUnit;
      if (pair->rightData && pair->rightData->itembuy_key == buyKey) return pair->rightUnit;
    }
    return nullptr;
  }
  // Opens the popup for an item by tapping its half of the row. It gives null when the item is not
  // shown, the tap fails or the popup is not active once the slide is over.
  UI_Popup_Use_SupportItem* Choose(int buyKey) {
    auto* unit = Unit(buyKey);
    if (!unit || !Tap(unit->btnMain->gameObject().Path())) return nullptr;
    AdvanceSeconds(kSlideSeconds);
    auto* popup = gm().GetUILoaded<UI_Popup_Use_SupportItem>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  std::string Counter(UI_Popup_Use_SupportItem* popup) { return popup->heartUnit->textMessageLength->text; }
  // Sending counts as enabled only if the button reacts and its two backgrounds agree with it: the
  // on image shown and the off image hidden.
  bool SendEnabled(UI_Popup_Use_SupportItem* popup) {
    return popup->btnSend->interactable && popup->objSendBgOn->activeSelf() && !popup->objSendBgOff->activeSelf();
  }
  // The common popup that reports a result, or null when none is visible.
  UI::UI_Popup_Common_A* Told() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  std::string InputPath(UI_Popup_Use_SupportItem* popup) { return popup->heartUnit->inputMessage->gameObject().Path(); }

  int writerKey_ = 0;
};

TEST_F(SupportWriterTest, UnspentItemsFillPairsAndNoneShowsTheEmptyNotice) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::vector<int> keys;
    size_t rows;
  };
  // Five items need three rows of two, with the last half empty. Of statuses 1, 0 and 99 only the
  // item with 0 stays, so the second case keeps key 7 and one row.
  const Case cases[] = {
      {"five unspent",
       {Item(1, 3, 0, 100), Item(2, 4, 0, 50), Item(3, 3, 0, 100), Item(4, 4, 0, 50), Item(5, 3, 0, 10)},
       {1, 2, 3, 4, 5},
       3},
      {"spent ones left out", {Item(6, 3, 1, 100), Item(7, 4, 0, 50), Item(8, 3, 99, 100)}, {7}, 1},
      {"only spent ones", {Item(9, 3, 1, 100)}, {}, 0},
      {"none", {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenSupport(List(c.items)));
    // The filter in the request covers both support item types, 3 for hearts and 4 for emoticons.
    EXPECT_EQ(Field(kBuyList, "item_type"), "3,4");
    EXPECT_EQ(Keys(), c.keys);
    EXPECT_EQ(Page()->scrollView->Datas().size(), c.rows);
    EXPECT_EQ(Page()->objEmpty->activeSelf(), c.keys.empty());
    EXPECT_EQ(Page()->scrollView->gameObject().activeSelf(), !c.keys.empty());
    if (c.rows == 3) {
      auto* last = dynamic_cast<BgItemPairCellData*>(Page()->scrollView->Datas()[2].get());
      ASSERT_NE(last, nullptr);
      // Datas()[2] is the third pair: item 5 sits on its left, and the right side must be unset,
      // not a default item.
      EXPECT_TRUE(last->data1.has_value());
      EXPECT_FALSE(last->data2.has_value());
    }
    // The shop button has to work for the empty lists as well, so it is tapped in every case.
    ASSERT_TRUE(Tap(Page()->btnShop->gameObject().Path()));
    EXPECT_TRUE(WaitForState("StateShop"));
    server().ClearFaults();
    ForgetRequests();
    ASSERT_TRUE(GoToMain());
  }
}

TEST_F(SupportWriterTest, TheHeartsPriceBuysItsMessageLength) {
  struct Case {
    int coin;
    const char* typed;
    std::string counter;
    bool enabled;
  };
  // The limit is the price divided by ten, rounded down: 100 gives 10, 95 gives 9, and 9 gives 0,
  // which here means no limit, so three letters count as 3/0 and can be sent. An emoji takes two
  // units, making two letters and one emoji 4. Eleven typed letters are cut to ten.
  const Case cases[] = {
      {100, "", "0/10", false},     {100, "abc", "3/10", true}, {95, "abc", "3/9", true},
      {100, "하트😀", "4/10", true}, {9, "무제한", "3/0", true}, {100, "가나다라마바사아자차카", "10/10", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(OpenSupport(List({Item(11, 3, 0, c.coin)})));
    UI_Popup_Use_SupportItem* popup = Choose(11);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->heartUnit->gameObject().activeSelf());
    EXPECT_FALSE(popup->fmeticonUnit->gameObject().activeSelf());
    EXPECT_EQ(popup->heartUnit->textTo->text, std::string("To. ") + kWriter);
    EXPECT_EQ(popup->heartUnit->textFrom->text, std::string("From. ") + kBuyer);
    EXPECT_EQ(popup->heartUnit->CharacterLimit, c.coin / 10);
    // The case without text leaves the field untouched and so checks the popup's opening state, in
    // which sending is disabled.
    if (*c.typed) {
      ASSERT_TRUE(Type(InputPath(popup), c.typed));
    }
    EXPECT_EQ(Counter(popup), c.counter);
    EXPECT_EQ(SendEnabled(popup), c.enabled);
    server().ClearFaults();
    // Leaving the screen takes its open popup with it.
    ASSERT_TRUE(GoToMain());
    EXPECT_EQ(gm().GetUILoaded<UI_Popup_Use_SupportItem>(), nullptr);
  }
}

TEST_F(SupportWriterTest, DeletingTheMessageDisablesSendingAgain) {
  ASSERT_TRUE(OpenSupport(List({Item(12, 3, 0, 100)})));
  UI_Popup_Use_SupportItem* popup = Choose(12);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Type(InputPath(popup), "응원"));
  EXPECT_TRUE(SendEnabled(popup));
  // Empties the field through SetText; the counter and the button must follow this change just as
  // they follow typing.
  popup->heartUnit->inputMessage->SetText("", true);
  EXPECT_EQ(Counter(popup), "0/10");
  EXPECT_FALSE(SendEnabled(popup));
}

TEST_F(SupportWriterTest, AnEmoticonIsSentAtOnceWithAnEmptyMessage) {
  // Type 4 brings up the emoticon block, whose description comes from desc in the property and
  // whose price is shown with a thousands separator.
  ASSERT_TRUE(OpenSupport(List({Item(13, 4, 0, 1500, R"({"key":0,"desc":"고양이가 춤춰요"})")})));
  UI_Popup_Use_SupportItem* popup = Choose(13);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->heartUnit->gameObject().activeSelf());
  EXPECT_EQ(popup->fmeticonUnit->textDesc->text, "고양이가 춤춰요");
  EXPECT_EQ(popup->fmeticonUnit->textPrice->text, "1,500");
  EXPECT_EQ(popup->fmeticonUnit->textTo->text, std::string("To. <U>") + kWriter);
  // Unlike a heart, an emoticon needs no text, so sending is enabled as soon as the popup is open.
  EXPECT_TRUE(SendEnabled(popup));
  ForgetRequests();
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  ASSERT_TRUE(WaitForRequest(kSupport).has_value());
  EXPECT_EQ(Field(kSupport, "message"), "");
  EXPECT_EQ(Field(kSupport, "itembuy_key"), "13");
  EXPECT_EQ(Field(kSupport, "wuser_key"), std::to_string(writerKey_));
}

TEST_F(SupportWriterTest, ADescriptionIsReadOnlyFromAPropertyObject) {
  struct Case {
    const char* property;
    const char* desc;
  };
  // Just the object with a desc gives a description. An object without one, text that is not JSON
  // and a JSON array each give an empty text and no failure.
  const Case cases[] = {
      {R"({"desc":"설명"})", "설명"}, {R"({"key":1})", ""}, {"not json", ""}, {"[1,2]", ""}, {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    EXPECT_EQ(UI::UI_ContentsUnit_Support_Preview_Fmeticon::DescriptionOf(c.property), c.desc);
  }
}

TEST_F(SupportWriterTest, ATakenSupportIsConfirmedClosesAndRefetchesTheList) {
  ASSERT_TRUE(OpenSupport());
  UI_Popup_Use_SupportItem* popup = Choose(kSampleHeart);
  ASSERT_NE(popup, nullptr);
  // The list page is hidden while the popup is open, so a refresh message arriving now would be
  // kept in needRefresh until the page shows again.
  EXPECT_FALSE(Page()->gameObject().activeSelf());
  ASSERT_TRUE(Type(InputPath(popup), "힘내세요"));
  ForgetRequests();
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  // A second tap, while the support is out or once it is taken, sends nothing.
  popup->OnButtonClickAction("힘내세요");
  ASSERT_TRUE(WaitForQuietWire("the support"));
  EXPECT_EQ(RequestsTo(kSupport).size(), 1u);
  EXPECT_EQ(Field(kSupport, "message"), "힘내세요");
  UI::UI_Popup_Common_A* told = Told();
  ASSERT_NE(told, nullptr);
  // The result popup has to be confirmed before the support popup closes and the list is fetched
  // again.
  ASSERT_TRUE(Tap(told->btnConfirm->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the list again"));
  AdvanceSeconds(kSlideSeconds);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Use_SupportItem>(), nullptr);
  EXPECT_TRUE(Page()->gameObject().activeInHierarchy());
  // Requests were forgotten just before sending, so this one fetch is the reload and not the
  // opening load.
  EXPECT_EQ(RequestsTo(kBuyList).size(), 1u);
}

TEST_F(SupportWriterTest, ARefusedSupportKeepsThePopupAndItsMessage) {
  ASSERT_TRUE(OpenSupport(List({Item(15, 3, 0, 100)})));
  UI_Popup_Use_SupportItem* popup = Choose(15);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Type(InputPath(popup), "응원해요"));
  // The reply arrives intact but carries a non-zero err, so this covers a refusal by the server
  // and not a broken connection.
  server().SetFault(kSupport, testhost::Replying(R"({"result":{"err":52,"msg":"no"}})"));
  ForgetRequests();
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the refused support"));
  AdvanceSeconds(kSlideSeconds);
  // Comparing with the earlier pointer shows that the same popup stayed open, not that a new one
  // replaced it.
  ASSERT_EQ(gm().GetUILoaded<UI_Popup_Use_SupportItem>(), popup);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_EQ(popup->heartUnit->inputMessage->Text(), "응원해요");
  EXPECT_TRUE(RequestsTo(kBuyList).empty());
  // The refusal is told, and sending again goes out again.
  UI::UI_Popup_Common_A* told = Told();
  ASSERT_NE(told, nullptr);
  EXPECT_NE(told->gameObject().Path(), "");
  ASSERT_TRUE(Tap(told->btnConfirm->gameObject().Path()));
  // The refused request is forgotten so that the count below stands for the second try alone,
  // which shows that the guard against double sending was lifted.
  ForgetRequests();
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the second try"));
  EXPECT_EQ(RequestsTo(kSupport).size(), 1u);
}

TEST_F(SupportWriterTest, EscapeOrTheCloseButtonTakesThePopupDown) {
  // Both ways of closing must end in the same place, so one body runs for each of them.
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "escape" : "close button");
    ASSERT_TRUE(OpenSupport(List({Item(16, 3, 0, 100)})));
    UI_Popup_Use_SupportItem* popup = Choose(16);
    ASSERT_NE(popup, nullptr);
    if (escape)
      host().PressBack();
    else
      ASSERT_TRUE(Tap(popup->topBar->btnClose->gameObject().Path()));
    AdvanceSeconds(kSlideSeconds);
    EXPECT_EQ(gm().GetUILoaded<UI_Popup_Use_SupportItem>(), nullptr);
    // The press that closed the popup must not also leave the screen beneath it.
    EXPECT_EQ(CurrentStateName(), "StateSupportWriter");
    EXPECT_TRUE(Page()->gameObject().activeInHierarchy());
    server().ClearFaults();
    ASSERT_TRUE(GoToMain());
  }
}

TEST_F(SupportWriterTest, APurchaseInTheShopOpenedHereReloadsTheListOnce) {
  ASSERT_TRUE(OpenSupport(List({Item(17, 3, 0, 100)})));
  ASSERT_TRUE(Tap(Page()->btnShop->gameObject().Path()));
  ASSERT_TRUE(WaitForState("StateShop"));
  ASSERT_TRUE(WaitForQuietWire("the shop"));
  ForgetRequests();
  // As the purchase popup tells the screens under the shop.
  gm().SendMessage(RefreshMessage(eRefreshType::SupportItemList), false);
  // Two messages stand for two purchases. They set the same needRefresh flag, so a single fetch is
  // expected later.
  gm().SendMessage(RefreshMessage(eRefreshType::SupportItemList), false);
  // The support page is covered by the shop, so the messages must not cause a request yet.
  EXPECT_TRUE(RequestsTo(kBuyList).empty());
  // The new list is put in place before going back, since the resume starts the reload by itself.
  server().SetFault(kBuyList, testhost::Replying(List({Item(17, 3, 0, 100), Item(18, 4, 0, 50)})));
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateSupportWriter"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  EXPECT_EQ(RequestsTo(kBuyList).size(), 1u);
  EXPECT_EQ(Keys(), (std::vector<int>{17, 18}));
}

TEST_F(SupportWriterTest, ASpentItemLeavesTheListTheWriterReceivesItAndTheSenderSeesItSent) {
  ASSERT_TRUE(OpenSupport());
  // Without a made-up reply the list holds the two sample items, the heart before the emoticon.
  EXPECT_EQ(Keys(), (std::vector<int>{kSampleHeart, kSampleEmoticon}));
  UI_Popup_Use_SupportItem* popup = Choose(kSampleEmoticon);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->fmeticonUnit->textDesc->text, "꼬리를 흔드는 고양이로 마음을 전해요");
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the support"));
  UI::UI_Popup_Common_A* told = Told();
  ASSERT_NE(told, nullptr);
  ASSERT_TRUE(Tap(told->btnConfirm->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the list again"));
  AdvanceSeconds(kSlideSeconds);
  EXPECT_EQ(Keys(), (std::vector<int>{kSampleHeart}));

  // Asks the server directly, so this checks what was stored for the sender and not what a page
  // shows.
  const GetSendHeartList_Ack sent = Call(&HomeRequests::ReqGetSendHeartList, 1, 30);
  ASSERT_EQ(sent.heartlist.data.size(), 1u);
  EXPECT_EQ(sent.heartlist.data[0].nick_nm, kWriter);
  EXPECT_EQ(sent.heartlist.data[0].item_type, 4);
  // An answer state of 0 means that the writer has not answered yet; it turns to 1 below.
  EXPECT_EQ(sent.heartlist.data[0].accetp_type, 0);

  std::optional<int> signedIn;
  // Signs in as the writer to see the same support from the receiving side. The callback merely
  // stores its result, so the test has to run the loop until a value is there before reading it.
  world().Login(kWriter, [&signedIn](int r) { signedIn = r; });
  ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }, "the writer's sign-in"));
  ASSERT_EQ(*signedIn, 0);
  const GetReceiveHeartList_Ack received = Call(&HomeRequests::ReqGetReciveHeartList, 1, 30);
  ASSERT_FALSE(received.heartlist.data.empty());
  // The support just sent is expected at the front of the received list, and the sender's name
  // below confirms that it is the right one.
  const HeartListStructure& newest = received.heartlist.data[0];
  EXPECT_EQ(newest.nick_nm, kBuyer);
  EXPECT_EQ(newest.message, "");
  bool blockedSender = false;
  for (const HeartListStructure& h : received.heartlist.data) blockedSender = blockedSender || h.user_block_type != 0;
  EXPECT_TRUE(blockedSender);
  // The writer answers with emoticon 2, the value the sender must find at the end of this test.
  EXPECT_EQ(Call(&HomeRequests::ReqSubmitHeart, newest.support_key, 2).result.err, 0);

  // Cleared before the second sign-in; otherwise the old result would satisfy the wait at once.
  signedIn.reset();
  world().Login(kBuyer, [&signedIn](int r) { signedIn = r; });
  ASSERT_TRUE(RunUntil([&] { return signedIn.has_value(); }, "the sender's sign-in"));
  const GetSendHeartList_Ack answered = Call(&HomeRequests::ReqGetSendHeartList, 1, 30);
  ASSERT_EQ(answered.heartlist.data.size(), 1u);
  EXPECT_EQ(answered.heartlist.data[0].accetp_type, 1);
  EXPECT_EQ(answered.heartlist.data[0].emoticon, 2);
}

TEST_F(SupportWriterTest, TheServerSpendsOnlyTheSendersOwnUnspentItemWithinItsLength) {
  struct Case {
    const char* what;
    int itemBuyKey;
    bool toSelf;
    std::string message;
    int err;
  };
  // The order matters. The refused cases come first and must leave the heart unspent, or the one
  // that succeeds would fail; the last case then finds it spent. Lengths are counted in units, so
  // nine letters and an emoji of two units make 11 and are refused, while ten letters pass.
  const Case cases[] = {
      {"a message over the heart's ten units", kSampleHeart, false, "가나다라마바사아자차카", 60},
      {"two emoji past ten units", kSampleHeart, false, "가나다라마바사아자😀", 60},
      {"to oneself", kSampleHeart, true, "응원", 52},
      {"an item the sender does not hold", 20999, false, "응원", 59},
      {"a comment colour, not a support item", 9001, false, "", 59},
      {"the heart within its length", kSampleHeart, false, "가나다라마바사아자차", 0},
      {"the heart again", kSampleHeart, false, "응원", 59},
  };
  // The buyer's own key serves as receiver in the case that tries to support oneself.
  const int self = server().FindAccount(kBuyer)->userKey;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Default_Ack reply =
        Call(&HomeRequests::ReqUseSupportItem, c.itemBuyKey, c.toSelf ? self : writerKey_, c.message);
    EXPECT_EQ(reply.result.err, c.err);
  }
  const BuyItemList_Ack left = Call(&ServiceRequests::ReqBuyItemList, std::string("3,4"));
  // Of the two sample items only the emoticon is left, so exactly one heart was spent by all seven
  // calls.
  ASSERT_EQ(left.itemList.size(), 1u);
  EXPECT_EQ(left.itemList[0].itembuy_key, kSampleEmoticon);
}

TEST_F(SupportWriterTest, AnUnreadableListLeavesTheScreenEmptyAndUsable) {
  // The lambda runs while the arguments are evaluated, so the garbled reply is in place before
  // Open starts loading the screen.
  ASSERT_TRUE(Open("StateSupportWriter", [this] {
    server().SetFault(kBuyList, FaultOf(backend::Fault::Garbage));
    auto param = std::make_shared<SupportWriterStateParam>();
    param->writerUserKey = writerKey_;
    param->writerName = kWriter;
    return param;
  }()));
  ASSERT_TRUE(Entered("StateSupportWriter", "the unreadable list"));
  EXPECT_TRUE(Page()->Items().empty());
  // The list could not be read, yet the shop button must still lead on from the screen.
  ASSERT_TRUE(Tap(Page()->btnShop->gameObject().Path()));
  EXPECT_TRUE(WaitForState("StateShop"));
}

TEST_F(SupportWriterTest, ASupportAnsweredAfterThePopupAndScreenWentReachesNothing) {
  ASSERT_TRUE(OpenSupport());
  UI_Popup_Use_SupportItem* popup = Choose(kSampleEmoticon);
  ASSERT_NE(popup, nullptr);
  // Holding the reply keeps the support pending while first the popup and then the screen are
  // closed.
  server().SetFault(kSupport, FaultOf(backend::Fault::Hold));
  ASSERT_TRUE(Tap(popup->btnSend->gameObject().Path()));
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kSupport) == 1; }, "the held support"));
  host().PressBack();
  AdvanceSeconds(kSlideSeconds);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Use_SupportItem>(), nullptr);
  // The first press closed the popup, so this second one leaves the screen while the support is
  // still unanswered.
  host().PressBack();
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() != "StateSupportWriter"; }, "the way back"));
  server().ReleaseHeld(kSupport);
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  AdvanceSeconds(kSlideSeconds);
  // The popup that would have reported the result is gone, so the late answer must neither open a
  // notice nor leave touch blocked.
  EXPECT_EQ(Told(), nullptr);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

}  // namespace
