// Applying a page item to one of the user's books over real HTTP: the expiry check, the book choice paged 30 at a
// time, the question asked for a new application or a change, and what each answer of the backend leads to.
#include "economy/items/ui_popup_select_book.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/texts/txt_mgr.h"
#include "economy/items/bg_item_pair_cell_data.h"
#include "economy/items/state_my_items.h"
#include "economy/items/ui_contents_unit_my_items_page.h"
#include "economy/items/ui_contents_unit_select_book_pair.h"
#include "economy/items/ui_page_my_items.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/shop_fixture.h"

namespace {

using UI::UI_Popup_Select_Book;

constexpr const char* kBooks = "/api/mybooklist1";
constexpr const char* kBuyList = "/api/item/buylist";
constexpr const char* kUse = "/api/item/use";
constexpr const char* kUnuse = "/api/item/unuse";
constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";

// A page of the user's books: keys from `first`, every third one holding the item 500 + its key.
std::string Books(int first, int count) {
  // last_page and total stay at 9 and 99 whatever `count` is. When a test sees the paging end on a
  // short first page, the rows that came back decided it and not these two numbers.
  std::string body = R"({"result":{"err":0,"msg":""},"booklist":{"last_page":9,"total":99,"data":[)";
  for (int i = 0; i < count; ++i) {
    const int key = first + i;
    // Key 3 gets itembuy_key 503, while keys 1, 2 and 4 get 0, which stands for a book with no
    // item on it. The comma goes before an entry and is left out for the first, so a count of 0
    // still gives a valid empty array.
    body += (i ? "," : "") + std::string("{\"book_key\":") + std::to_string(key) + ",\"book_nm\":\"작품" +
            std::to_string(key) + "\",\"itembuy_key\":" + std::to_string(key % 3 == 0 ? 500 + key : 0) + "}";
  }
  return body + "]}}";
}

// The defaults give an item that passes the expiry check: status 0 and an end far ahead. item_key
// is kept apart from itembuy_key (31 gives 2031), so a request that sent the wrong one of the two
// would not match.
BuyItemStructure PageItem(int buyKey, int status = 0, const char* end = "2999-01-01 00:00:00") {
  BuyItemStructure item;
  item.itembuy_key = buyKey;
  item.item_key = 2000 + buyKey;
  item.item_nm = "책갈피" + std::to_string(buyKey);
  item.item_type = 2;
  item.status = status;
  item.period = 7;
  item.end_dt = end;
  return item;
}

// Starts on the my-items screen of a user who owns one item, 503. The tests hand made-up items to
// the page's click handler, so what they apply need not be in the user's own list.
class SelectBookTest : public testhost::ShopFixture {
 protected:
  void SetUp() override {
    BootWithCoins(0);
    // Set before the state opens, because the lists are asked for while it loads. Item 503 is the
    // one book 3 holds in Books(), and its name is what the question about a change has to show.
    server().SetFault(kBuyList,
                      testhost::Replying(R"({"result":{"err":0,"msg":""},"itemList":[{"itembuy_key":503,"item_key":7,)"
                                         R"("item_nm":"노을빛","item_type":1,"status":1,"equip_type":1,"period":30,)"
                                         R"("end_dt":"2999-01-01 00:00:00","create_dt":"2020-01-01 00:00:00"}]})"));
    ASSERT_TRUE(Open("StateMyItems", std::make_shared<LoadStateParam>()) && Entered("StateMyItems", "the lists"));
    // From here the buy list is answered by the test backend again, and the requests sent while
    // opening no longer count in the tests.
    server().ClearFaults();
    ForgetRequests();
  }
  UI::UI_Page_MyItems* Page() { return Current<GameState::StateMyItems>()->uiPageMyItems(); }
  UI_Popup_Select_Book* Popup() {
    // A popup that is loaded but hidden counts as not there, so null means the user sees none.
    auto* popup = gm().GetUILoaded<UI_Popup_Select_Book>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Taps the item with the books the backend answers on the first page.
  bool OpenChoice(const BuyItemStructure& item, const std::string& firstPage) {
    // The prepared page is served once. Later requests for books fall through to the backend's own
    // answer unless a test sets another fault.
    backend::Fault once = testhost::Replying(firstPage);
    once.times = 1;
    server().SetFault(kBooks, once);
    Page()->OnClickPageItem(0, item);
    if (!WaitForQuietWire("the books")) return false;
    // Lets the popup finish sliding in before a test taps on it.
    AdvanceSeconds(kSlideSeconds);
    return Popup() != nullptr;
  }
  void ScrollToEnd() {
    // Needs an open popup with at least one row: the target is the last index, and an empty list
    // would make it -1. The result of the wait below is not checked, as some tests scroll here to
    // show that no request follows.
    platform::LoopScrollRect* rect = Popup()->scrollView->RecyclingScrollRect();
    rect->ScrollToCell(static_cast<int>(Popup()->scrollView->Datas().size()) - 1, 0);
    host().RunFrames(3);
    WaitForQuietWire("the next page");
  }
  UI::UI_Popup_Common_B* Asked() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  UI::UI_Popup_Common_A* Told() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Looks among the books the popup has loaded so far. An unknown key marks the test as failed and
  // hands back a default book, so the caller runs on instead of stopping here.
  BookStructure Book(int key) {
    for (const BookStructure& book : Popup()->Books())
      if (book.book_key == key) return book;
    ADD_FAILURE() << "no book " << key;
    return {};
  }
};

// Two separate grounds for expiry: status 99 with an end date still far ahead, and status 1 with
// an end date in the past. Either one must stop the tap before the book request goes out.
TEST_F(SelectBookTest, AnExpiredItemIsToldAndAsksForNoBooks) {
  struct Case {
    const char* name;
    int status;
    const char* end;
  };
  for (const Case& c :
       {Case{"expired", 99, "2999-01-01 00:00:00"}, Case{"in use, its time over", 1, "2000-01-01 00:00:00"}}) {
    SCOPED_TRACE(c.name);
    Page()->OnClickPageItem(0, PageItem(31, c.status, c.end));
    host().RunFrames(3);
    ASSERT_NE(Told(), nullptr);
    EXPECT_EQ(Told()->TxtContents()->text, TxtMgr::Get("Alert_Expired_Item"));
    EXPECT_TRUE(RequestsTo(kBooks).empty());
    EXPECT_EQ(Popup(), nullptr);
    // Removed between the cases, or the second one could pass on the alert left by the first.
    gm().DestroyUI<UI::UI_Popup_Common_A>();
  }
}

// Follows one list through four requests: page 1 arrives, page 2 fails, page 2 is asked again and
// brings 3 books, page 3 is empty.
TEST_F(SelectBookTest, TheBooksComeTwoToARowAndPageUntilAPageComesBackEmpty) {
  ASSERT_TRUE(OpenChoice(PageItem(31), Books(1, 30)));
  ASSERT_EQ(RequestsTo(kBooks).size(), 1u);
  EXPECT_EQ(RequestsTo(kBooks)[0].Field("page"), "1");
  EXPECT_EQ(RequestsTo(kBooks)[0].Field("paginate"), "30");
  EXPECT_EQ(RequestsTo(kBooks)[0].Field("block_status"), "1");
  EXPECT_EQ(Popup()->txtItemName->text, "책갈피31");
  EXPECT_EQ(Popup()->txtItemPeriod->text, TxtMgr::Get("Item_Period", 7));
  // 30 books at two to a row.
  EXPECT_EQ(Popup()->scrollView->Datas().size(), 15u);

  // The next page fails first: it is asked again, not skipped.
  server().SetFault(kBooks, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
  ScrollToEnd();
  ASSERT_EQ(RequestsTo(kBooks).size(), 2u);
  EXPECT_EQ(RequestsTo(kBooks)[1].Field("page"), "2");
  // The page number moves on when a page has arrived, not when it is asked for. It is still 1
  // after the failure, which is why the next request names page 2 again.
  EXPECT_EQ(Popup()->Page(), 1);
  backend::Fault odd = testhost::Replying(Books(31, 3));
  odd.times = 1;
  server().SetFault(kBooks, odd);
  // The failed page added no rows, so the list still ends at the same 15th row. Going back to the
  // top first makes the next scroll reach that end anew.
  Popup()->scrollView->RecyclingScrollRect()->ScrollToCell(0, 0);
  host().RunFrames(3);
  ScrollToEnd();
  ASSERT_EQ(RequestsTo(kBooks).size(), 3u);
  EXPECT_EQ(RequestsTo(kBooks)[2].Field("page"), "2");
  // The second page is added to the first: 30 + 3 books, which fill 16 rows and half of a 17th.
  EXPECT_EQ(Popup()->Books().size(), 33u);
  EXPECT_EQ(Popup()->scrollView->Datas().size(), 17u) << "a half row for the odd last book";
  EXPECT_FALSE(Popup()->PagingEnded()) << "a short later page does not end it";

  // The backend holds no more books for this user: an empty page ends the paging.
  ScrollToEnd();
  ASSERT_EQ(RequestsTo(kBooks).size(), 4u);
  EXPECT_EQ(RequestsTo(kBooks)[3].Field("page"), "3");
  EXPECT_TRUE(Popup()->PagingEnded());
  // Reaching the end once more after the empty page must leave the count at 4.
  ScrollToEnd();
  EXPECT_EQ(RequestsTo(kBooks).size(), 4u);
}

// 3 books are fewer than the 30 asked for, so the first page ends the paging by itself. A short
// later page does not, as the paging test above shows.
TEST_F(SelectBookTest, AShortFirstPageIsTheWholeListAndNoBooksShowTheNotice) {
  ASSERT_TRUE(OpenChoice(PageItem(31), Books(1, 3)));
  EXPECT_TRUE(Popup()->PagingEnded());
  const auto& rows = Popup()->scrollView->Datas();
  // Books 1 and 2 share the first row and book 3 stands alone in the second, with book2 left
  // without a value rather than filled with a blank book.
  ASSERT_EQ(rows.size(), 2u);
  auto* last = dynamic_cast<SelectBookPairCellData*>(rows[1].get());
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->book1.has_value());
  EXPECT_FALSE(last->book2.has_value());
  ScrollToEnd();
  EXPECT_EQ(RequestsTo(kBooks).size(), 1u);
  // The popup has to be gone before the item is tapped again, so that the checks below read the
  // newly opened one.
  Popup()->Close();
  AdvanceSeconds(kSlideSeconds);

  ForgetRequests();
  // An empty first page still opens the popup, which then shows the notice in place of rows.
  ASSERT_TRUE(OpenChoice(PageItem(31), Books(1, 0)));
  EXPECT_TRUE(Popup()->objEmpty->activeSelf());
  EXPECT_EQ(Popup()->txtEmpty->text, TxtMgr::Get("Popup_Select_Book_Empty"));
}

// Checks the wording for both kinds of item on a free book and on a taken one, then answers no
// each time.
TEST_F(SelectBookTest, TheQuestionNamesANewApplicationOrAChange) {
  struct Case {
    const char* name;
    int buyKey;  // 0: the basic item
    int bookKey;
    std::string title;
    std::string text;
    std::string yes;
  };
  // The yes button carries the act itself: the word for applying or changing is set into a shared
  // phrase.
  const std::string apply = TxtMgr::Get("Do_Something", TxtMgr::Get("Application"));
  const std::string change = TxtMgr::Get("Do_Something", TxtMgr::Get("Change"));
  // Book 3 holds the item 503, the user's colour "노을빛".
  const std::string notice = TxtMgr::Get("Alert_Item_Use_Notification", "작품3", "노을빛");
  // Book 1 has no item, so the question has an empty title and its text asks to apply. Book 3
  // holds 503, so the title asks about the change and the text names what would be replaced. The
  // daily texts also take the period, the 7 from PageItem.
  const Case cases[] = {
      {"basic, new", 0, 1, "", TxtMgr::Get("Alert_Apply_Item", "책갈피0"), apply},
      {"basic, change", 0, 3, TxtMgr::Get("Alert_Change_Item", "책갈피0"), notice, change},
      {"daily, new", 31, 1, "", TxtMgr::Get("Alert_Apply_Daily_Item", "책갈피31", 7), apply},
      {"daily, change", 31, 3, TxtMgr::Get("Alert_Change_Daily_Item", "책갈피31", 7), notice, change},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenChoice(PageItem(c.buyKey), Books(1, 4)));
    Popup()->OnClickBook(Book(c.bookKey));
    host().RunFrames(2);
    ASSERT_NE(Asked(), nullptr);
    EXPECT_EQ(Asked()->Title()->text, c.title);
    EXPECT_EQ(Asked()->TxtContents()->text, c.text);
    EXPECT_EQ(Asked()->txtYes->text, c.yes);
    ASSERT_TRUE(Tap(Asked()->btnNo->gameObject().Path()));
    host().RunFrames(2);
    // Both paths are checked because a basic item is sent to one and a bought item to the other.
    EXPECT_TRUE(RequestsTo(kUse).empty());
    EXPECT_TRUE(RequestsTo(kUnuse).empty());
    Popup()->Close();
    AdvanceSeconds(kSlideSeconds);
  }
}

TEST_F(SelectBookTest, WhatTheBackendAnswersDecidesWhetherTheItemWentOn) {
  // What the user ends up with: the item applied, one of two alerts, or neither alert with the
  // choice still open.
  enum class Then { Done, InUse, Expired, Nothing };
  struct Case {
    const char* name;
    int buyKey;
    int err;
    Then then;
  };
  // The same code can mean different things on the two paths. 70 is an expiry for a bought item
  // but a plain refusal for the basic one, and 1 on the basic item counts as success, since there
  // was nothing left to take off.
  const Case cases[] = {
      {"daily applied", 31, 0, Then::Done},     {"daily in use", 31, 71, Then::InUse},
      {"daily expired", 31, 70, Then::Expired}, {"daily refused", 31, 9, Then::Nothing},
      {"basic applied", 0, 0, Then::Done},      {"basic already off", 0, 1, Then::Done},
      {"basic in use", 0, 71, Then::InUse},     {"basic refused", 0, 70, Then::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenChoice(PageItem(c.buyKey), Books(1, 4)));
    ForgetRequests();
    // Key 0 is the basic item. Applying it means taking the current item off the book, so it goes
    // to the unuse path.
    const char* path = c.buyKey ? kUse : kUnuse;
    server().SetFault(path, testhost::Replying(R"({"result":{"err":)" + std::to_string(c.err) + R"(,"msg":""}})"));
    // Book 2 holds no item, so each case starts from the question for a new application.
    Popup()->OnClickBook(Book(2));
    host().RunFrames(2);
    ASSERT_TRUE(Tap(Asked()->btnYes->gameObject().Path()));
    ASSERT_TRUE(WaitForQuietWire("the application"));
    AdvanceSeconds(kSlideSeconds);
    ASSERT_EQ(RequestsTo(path).size(), 1u);
    EXPECT_EQ(RequestsTo(path)[0].Field("itembuy_key"), std::to_string(c.buyKey));
    EXPECT_EQ(RequestsTo(path)[0].Field("book_key"), "2");
    const bool done = c.then == Then::Done;
    EXPECT_EQ(Popup() == nullptr, done) << "only a taken application closes the choice";
    // A taken application makes the lists load again, once. After a refusal nothing has changed
    // and nothing is asked.
    EXPECT_EQ(RequestsTo(kBuyList).size(), done ? 1u : 0u);
    if (done) {
      EXPECT_EQ(RequestsTo(kBuyList)[0].Field("item_type"), "3,4");
      EXPECT_TRUE(RunUntil([&] { return FindText(TxtMgr::Get("Noti_Item_Applied")) != nullptr; }, "the toast", 3));
    }
    // With no alert on screen this is an empty string, so the two checks below also prove that the
    // other outcomes raise neither alert.
    const std::string told = Told() ? Told()->TxtContents()->text : std::string();
    EXPECT_EQ(told == TxtMgr::Get("Alert_Item_Use_Already"), c.then == Then::InUse);
    EXPECT_EQ(told == TxtMgr::Get("Alert_Expired_Item"), c.then == Then::Expired);
    gm().DestroyUI<UI::UI_Popup_Common_A>();
    server().ClearFaults();
    // After a refusal the choice is still open and must be closed here, or the next case would
    // start on top of it.
    if (Popup()) {
      Popup()->Close();
      AdvanceSeconds(kSlideSeconds);
    }
    AdvanceSeconds(2);
  }
}

// The backend holds the first application unanswered while book and yes are gone through a second
// time.
TEST_F(SelectBookTest, ASecondYesWhileTheApplicationIsOutSendsNothing) {
  ASSERT_TRUE(OpenChoice(PageItem(31), Books(1, 4)));
  ForgetRequests();
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kUse, hold);
  for (int tap = 0; tap < 2; ++tap) {
    Popup()->OnClickBook(Book(2));
    host().RunFrames(2);
    // The popup may decline to ask a second time or may ask and ignore the yes. Both are accepted,
    // because the count of requests at the end is what decides.
    if (UI::UI_Popup_Common_B* ask = Asked()) {
      ASSERT_TRUE(Tap(ask->btnYes->gameObject().Path()));
    }
    host().RunFrames(2);
  }
  // The request must have reached the backend before the release, or there would be nothing held
  // to let go.
  ASSERT_TRUE(WaitForRequest(kUse));
  server().ReleaseHeld(kUse);
  ASSERT_TRUE(WaitForQuietWire("the application"));
  EXPECT_EQ(RequestsTo(kUse).size(), 1u);
}

TEST_F(SelectBookTest, TheCloseButtonAndTheBackKeyCloseWithoutMore) {
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    ASSERT_TRUE(OpenChoice(PageItem(31), Books(1, 4)));
    ForgetRequests();
    if (backKey) {
      host().PressBack();
    } else {
      ASSERT_TRUE(Tap(Popup()->btnClose->gameObject().Path()));
    }
    AdvanceSeconds(kSlideSeconds);
    // Asks for the loaded popup directly instead of through Popup(), so one that was merely hidden
    // would fail here.
    EXPECT_EQ(gm().GetUILoaded<UI_Popup_Select_Book>(), nullptr);
    // Leaving without a choice changes nothing on the server, so neither way of closing may reload
    // the lists.
    EXPECT_TRUE(PathsInOrder().empty());
    EXPECT_NE(Current<GameState::StateMyItems>(), nullptr) << "the back key was the popup's";
  }
}

// Mounts the row by itself, without the page or its list, and feeds it cell data by hand.
TEST_F(SelectBookTest, ARowOfPageItemsShowsEachWithTheBookItIsOnAndOpensTheChoice) {
  auto* unit = MountTemplate<UI::UI_ContentsUnit_MyItems_Page>("PageItems");
  unit->InitAfterCreation(&gm());
  int tapped = -1;
  unit->onClick = [&](int, const BuyItemStructure& item) { tapped = item.itembuy_key; };
  auto row = std::make_shared<BgItemPairCellData>();
  // The applied mark needs the item to be in use and takes the book's name from the item itself,
  // so no book list is involved.
  BuyItemStructure applied = PageItem(31);
  applied.equip_type = 1;
  applied.book_nm = "별의 바다";
  // data2 stays unset, as in the last row of an odd number of items, and its half must be hidden.
  row->data1 = applied;
  unit->OnUpdateScroll(4, row, &gm());
  EXPECT_TRUE(unit->halves[0].obj->activeSelf());
  EXPECT_FALSE(unit->halves[1].obj->activeSelf()) << "an odd last row";
  EXPECT_EQ(unit->halves[0].textName->text, "책갈피31");
  EXPECT_TRUE(unit->halves[0].objApplied->activeSelf());
  EXPECT_EQ(unit->halves[0].textApplied->text, TxtMgr::Get("Mark_Appied_Item", "별의 바다"));
  ASSERT_TRUE(Tap(unit->halves[0].obj->Path()));
  EXPECT_EQ(tapped, 31);
  // Cell data of another type must end in a logged error that names the row index, here 5, and not
  // in a crash.
  unit->OnUpdateScroll(5, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_TRUE(host().log().ContainsError("invalid data~! - [5]"));
}

}  // namespace
