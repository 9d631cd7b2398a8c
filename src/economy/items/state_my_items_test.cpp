/*
 * Drives the bought-items screen through a test server: each test boots the app, sets the list
 * answer, opens the screen and then reads page data, cells, popups and recorded requests. The
 * fixture's helpers find rows by itembuy_key, where 0 stands for the basic item that the page adds
 * itself. Tests that loop over cases boot again for each case, so no applied item carries over.
 */
#include "economy/items/state_my_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/items/ui_page_my_items.h"
#include "economy/shop/state_shop.h"
#include "economy/shop/ui_page_shop.h"
#include "economy/shop/ui_popup_shop_buy_bg.h"
#include "kit/shop/ui_contents_unit_my_items_comment.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateMyItems;
using UI::UI_ContentsUnit_MyItems_Comment;
using UI::UI_Page_MyItems;

constexpr const char* kBuyList = "/api/item/buylist";
constexpr const char* kUse = "/api/item/use";
constexpr const char* kUnuse = "/api/item/unuse";
// The two dates lie far on either side of the present, so whether an item has expired does not
// depend on the day the tests run.
constexpr const char* kFuture = "2999-01-01 00:00:00";
constexpr const char* kPast = "2000-01-01 00:00:00";

// One bought item as "item/buylist" writes it.
std::string Item(int buyKey, int type, int status, int equip, const std::string& end, const std::string& created,
                 const std::string& colour = "a0d8ef") {
  // The item key is the buy key plus 1000, so buy key 4 has item key 1004 and a mix-up of the two
  // keys shows in the results.
  return "{\"itembuy_key\":" + std::to_string(buyKey) + ",\"item_key\":" + std::to_string(1000 + buyKey) +
         ",\"colour\":\"" + colour + "\",\"item_nm\":\"색" + std::to_string(buyKey) +
         "\",\"item_type\":" + std::to_string(type) + ",\"status\":" + std::to_string(status) +
         ",\"equip_type\":" + std::to_string(equip) + ",\"period\":30,\"coin\":50,\"end_dt\":\"" + end +
         "\",\"create_dt\":\"" + created + "\"}";
}
std::string List(const std::vector<std::string>& items) {
  std::string body = R"({"result":{"err":0,"msg":""},"itemList":[)";
  // A comma goes before each item but the first, so an empty vector gives a valid empty itemList.
  for (size_t i = 0; i < items.size(); ++i) body += (i ? "," : "") + items[i];
  return body + "]}";
}

class MyItemsTest : public testhost::ShopFixture {
 protected:
  bool OpenMyItems(const std::string& answer) {
    // The answer has to be in place before the screen opens, because OnLoad already starts the
    // list requests.
    server().SetFault(kBuyList, testhost::Replying(answer));
    return Open("StateMyItems", std::make_shared<LoadStateParam>()) && Entered("StateMyItems", "the item lists");
  }
  UI_Page_MyItems* Page() {
    auto* state = Current<StateMyItems>();
    // Null while another state is current. The helpers below dereference the page, so they need a
    // successful OpenMyItems first.
    return state ? state->uiPageMyItems() : nullptr;
  }
  std::vector<int> CommentKeys() {
    std::vector<int> keys;
    for (const BuyItemStructure& item : Page()->CommentItems()) keys.push_back(item.itembuy_key);
    return keys;
  }
  int Applied() {
    for (const BuyItemStructure& item : Page()->CommentItems())
      if (item.equip_type == 1) return item.itembuy_key;
    // No applied row gives -1, which keeps that result apart from 0, the applied basic item.
    return -1;
  }
  UI_ContentsUnit_MyItems_Comment* Unit(int buyKey) {
    platform::GameObject* content = Page()->scrollViewComment->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* unit = content->child(i)->GetComponent<UI_ContentsUnit_MyItems_Comment>();
      // Inactive cells are skipped because a cell can keep its Data while it is not showing a row.
      // The result is null when no active cell shows the key.
      if (unit && unit->gameObject().activeSelf() && unit->Data && unit->Data->itembuy_key == buyKey) return unit;
    }
    return nullptr;
  }
  // Taps the row and answers its question with Yes.
  bool ApplyByTap(int buyKey) {
    UI_ContentsUnit_MyItems_Comment* unit = Unit(buyKey);
    if (!unit || !Tap(unit->btnMain->gameObject().Path())) return false;
    // The question slides in, so time must pass before its Yes button is tapped.
    AdvanceSeconds(kSlideSeconds);
    auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    // False when the question is missing as well as when a tap fails, so a caller's assertion
    // covers the whole path from row to answer.
    if (!ask || !ask->gameObject().activeInHierarchy() || !Tap(ask->btnYes->gameObject().Path())) return false;
    return WaitForQuietWire("the change");
  }
  UI::UI_Popup_Common_A* Told() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // A loaded popup may be hidden, so only one that is active in the scene counts as told.
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
};

// The items are given in reverse of the expected order, so an unsorted list cannot pass. Key 2 has
// status 99 and drops out. Key 1 ends first, keys 3 and 4 share an end and go by creation,
// February before March, and key 5 comes last because its end is no date. With the basic item in
// front this gives 0, 1, 3, 4, 5.
TEST_F(MyItemsTest, CommentItemsSortByEndThenCreationWithTheBasicOneFirst) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenMyItems(List({
      Item(5, 1, 0, 0, "not a date", "2024-01-01 00:00:00"),
      Item(4, 1, 0, 0, "2998-06-01 00:00:00", "2024-03-01 00:00:00"),
      Item(3, 1, 0, 0, "2998-06-01 00:00:00", "2024-02-01 00:00:00"),
      Item(2, 1, 99, 0, "2998-01-01 00:00:00", "2024-01-01 00:00:00"),
      Item(1, 5, 1, 0, "2998-01-01 00:00:00", "2024-01-01 00:00:00"),
  })));
  EXPECT_EQ(CommentKeys(), (std::vector<int>{0, 1, 3, 4, 5}));
  EXPECT_EQ(Field(kBuyList, "item_type"), "1,5");
}

// The expired case has equip_type 1 as well as status 99: an expired item must not count as
// applied, so the basic item takes its place.
TEST_F(MyItemsTest, TheBasicItemIsAppliedExactlyWhenNoneIs) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    int applied;
  };
  const Case cases[] = {
      {"no items", {}, 0},
      {"only expired ones", {Item(2, 1, 99, 1, kFuture, kPast)}, 0},
      {"one not applied", {Item(3, 1, 0, 0, kFuture, kPast)}, 0},
      {"one applied", {Item(4, 1, 1, 1, kFuture, kPast)}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWithCoins(0);
    ASSERT_TRUE(OpenMyItems(List(c.items)));
    EXPECT_EQ(Applied(), c.applied);
    // Clears this case's list answer before the next boot sets its own.
    server().ClearFaults();
  }
}

// With no colour to parse, the unselected swatch is fully transparent, while the selected one
// stays opaque with full blue, so the applied row can still be seen.
TEST_F(MyItemsTest, AnEmptyColourShowsClearSwatchesButTheAppliedBlue) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenMyItems(List({Item(4, 1, 1, 1, kFuture, kPast, "")})));
  UI_ContentsUnit_MyItems_Comment* unit = Unit(4);
  ASSERT_NE(unit, nullptr);
  EXPECT_FLOAT_EQ(unit->imgColorOff->color.a, 0);
  EXPECT_FLOAT_EQ(unit->imgColorOn->color.b, 1);
  EXPECT_FLOAT_EQ(unit->imgColorOn->color.a, 1);
}

// Item 6 has status 1, not 99, so its past end date alone must stop it. Item 7 is valid but
// already applied.
TEST_F(MyItemsTest, AnExpiredItemOrTheAppliedOneSendsNothing) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenMyItems(List({Item(6, 1, 1, 0, kPast, kPast), Item(7, 1, 1, 1, kFuture, kPast)})));
  ForgetRequests();
  ASSERT_TRUE(Tap(Unit(6)->btnMain->gameObject().Path()));
  AdvanceSeconds(kSlideSeconds);
  ASSERT_NE(Told(), nullptr);
  EXPECT_EQ(Told()->TxtContents()->text, TxtMgr::Get("Alert_Expired_Item"));
  // The notice is closed first so that it does not cover the second row's tap.
  Told()->Hide();
  ASSERT_TRUE(Tap(Unit(7)->btnMain->gameObject().Path()));
  // Waiting for the wire to settle gives a wrongly sent request time to appear before the two
  // checks for none.
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kUse).empty());
  EXPECT_TRUE(RequestsTo(kUnuse).empty());
}

// Error 0 moves the mark to item 8. Errors 71 and 3 both leave the basic item applied, and only 71
// brings the already-in-use notice.
TEST_F(MyItemsTest, ApplyingAnItemFollowsTheServersAnswer) {
  struct Case {
    const char* answer;
    int applied;
    bool toldInUse;
  };
  const Case cases[] = {
      {R"({"result":{"err":0,"msg":""}})", 8, false},
      {R"({"result":{"err":71,"msg":""}})", 0, true},
      {R"({"result":{"err":3,"msg":""}})", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    BootWithCoins(0);
    ASSERT_TRUE(OpenMyItems(List({Item(8, 1, 0, 0, kFuture, kPast)})));
    server().SetFault(kUse, testhost::Replying(c.answer));
    ASSERT_TRUE(ApplyByTap(8));
    ASSERT_EQ(RequestsTo(kUse).size(), 1u);
    EXPECT_EQ(RequestsTo(kUse)[0].Field("itembuy_key"), "8");
    EXPECT_EQ(RequestsTo(kUse)[0].Field("book_key"), "0");
    EXPECT_EQ(Applied(), c.applied);
    // The text is compared too, so a popup with some other message does not count as the in-use
    // notice.
    EXPECT_EQ(Told() != nullptr && Told()->TxtContents()->text == TxtMgr::Get("Alert_Item_Use_Already"), c.toldInUse);
    server().ClearFaults();
  }
}

// Tapping the basic item sends an unuse request with the applied item's key, 9, and not the tapped
// key, 0.
TEST_F(MyItemsTest, TheBasicItemTakesBackTheAppliedOne) {
  BootWithCoins(0);
  ASSERT_TRUE(OpenMyItems(List({Item(9, 1, 1, 1, kFuture, kPast)})));
  server().SetFault(kUnuse, testhost::Replying(R"({"result":{"err":0,"msg":""}})"));
  ASSERT_TRUE(ApplyByTap(0));
  ASSERT_EQ(RequestsTo(kUnuse).size(), 1u);
  EXPECT_EQ(RequestsTo(kUnuse)[0].Field("itembuy_key"), "9");
  EXPECT_EQ(Applied(), 0);
  EXPECT_FALSE(Unit(9)->objSelected->activeSelf());
}

// Status 0 marks an unspent item here. Three of them fill two pair rows, the second with an empty
// right half, and the placeholder row in front makes three. Item 4 has status 1 and is left out.
TEST_F(MyItemsTest, SupportItemsNotYetSpentInPairs) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    size_t rows;  // the guide's place included
    bool lastHalf;
  };
  const Case cases[] = {
      {"three unspent",
       {Item(1, 3, 0, 0, kFuture, kPast), Item(2, 4, 0, 0, kFuture, kPast), Item(3, 3, 0, 0, kFuture, kPast),
        Item(4, 3, 1, 0, kFuture, kPast)},
       3,
       true},
      {"all spent", {Item(4, 3, 1, 0, kFuture, kPast), Item(5, 4, 99, 0, kFuture, kPast)}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWithCoins(0);
    ASSERT_TRUE(OpenMyItems(List(c.items)));
    Page()->OnClickTab(1, 0, nullptr);
    const auto& rows = Page()->scrollViewSupport->Datas();
    EXPECT_EQ(Page()->objEmpty->activeSelf(), c.rows == 0);
    // The checks below read rows[0], so the empty case ends with the empty notice.
    if (c.rows == 0) continue;
    ASSERT_EQ(rows.size(), c.rows);
    const auto* placeholder = dynamic_cast<const BgItemPairCellData*>(rows[0].get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->data1 || placeholder->data2);
    const auto* last = dynamic_cast<const BgItemPairCellData*>(rows.back().get());
    EXPECT_EQ(!last->data2.has_value(), c.lastHalf);
    server().ClearFaults();
  }
}

// Follows needRefresh through its use: a purchase in the shop raises it on the state below, and
// popping the shop starts the reload.
TEST_F(MyItemsTest, APurchaseInTheShopAboveReloadsBothListsWithTheAdColoursToo) {
  BootWithCoins(500);
  ASSERT_TRUE(OpenMyItems(List({})));
  // The empty list was only for the first load. From here the server's own answers apply, so the
  // reload can contain the purchase.
  server().ClearFaults();
  Open("StateShop", std::make_shared<LoadStateParam>());
  ASSERT_TRUE(Entered("StateShop", "the shop"));
  auto* shop = Current<GameState::StateShop>()->uiPageShop();
  const auto& rows = shop->scrollView->Datas();
  const auto* first = dynamic_cast<const TempShopCellData*>(rows.front().get());
  ASSERT_TRUE(first && first->left);
  shop->OnClickItem(*first->left);
  ASSERT_TRUE(WaitForQuietWire("the purchase popup"));
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Shop_Buy_Bg>();
  ASSERT_NE(popup, nullptr);
  // Kept from before the purchase, to be looked for in the reloaded list.
  const int popupItem = popup->selectedIndex;
  popup->OnClickBuy(popup->selectedIndex, popup->selectedPrice);
  ASSERT_TRUE(WaitForQuietWire("the purchase"));
  EXPECT_TRUE(Current<GameState::StateShop>() != nullptr);
  // The shop is still the current state, so the state below has to be searched for.
  auto* below = gm().FindState<StateMyItems>(true);
  ASSERT_NE(below, nullptr);
  EXPECT_TRUE(below->NeedRefresh());
  // Drops the requests of the first load, so the ones counted next belong to the reload.
  ForgetRequests();
  gm().PopStateAsync(std::make_shared<LoadStateParam>(5));
  ASSERT_TRUE(Entered("StateMyItems", "the reload"));
  std::vector<std::string> kinds;
  for (const auto& r : RequestsTo(kBuyList)) kinds.push_back(r.Field("item_type").value_or(""));
  // Exactly two requests in this order: types 1 and 5 for the comment colours, then 3 and 4 for
  // the support items.
  EXPECT_EQ(kinds, (std::vector<std::string>{"1,5", "3,4"}));
  const std::vector<BuyItemStructure> items = Page()->CommentItems();
  // The popup's selection is an item key, so it is compared with item_key and not with
  // itembuy_key.
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.item_key == popupItem; }))
      << "the colour bought is listed";
}

}  // namespace
