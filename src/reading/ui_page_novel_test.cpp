/*
 * Drives the novel page inside a booted app against a scripted server, and checks rows, popups,
 * states and the requests sent. StartAs comes first, as it boots, signs in and sets the page
 * pointer that ShowBook and the other helpers use without a check. ShowBook then fetches a book,
 * lets the test edit its chapters and fills the page. Both end by forgetting the requests so far,
 * so later counts cover what the test itself caused. Some tests tap real buttons, others call the
 * page's handlers directly. The date test at the top needs no app.
 */
#include "reading/ui_page_novel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "net/reading_requests.h"
#include "platform/device/share_sheet.h"
#include "platform/image/image_encoder.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/chapter_page_cell_data.h"
#include "reading/reading_share_sheet_part.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"
#include "reading/ui_contents_novel_page.h"
#include "reading/ui_contents_unit_novel_chapter.h"
#include "services/world/globals.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "writing/novels/state_novel_list.h"

namespace {

using UI::ChapterPageCellData;
using UI::UI_ContentsUnit_Novel_Chapter;
using UI::UI_Page_Novel;

// Sample books of the loopback library: chapters 1 to 4 out and 5 still written, paid from chapter 4; and a book
// whose chapters are all free.
constexpr int kBook = 1001;
constexpr int kFreeBook = 1002;
constexpr int kFreeChapter = 5003;  // chapter 3
constexpr int kPaidChapter = 5004;  // chapter 4
// Signing in under this name makes the account the writer of kBook, since ShowBook compares
// nicknames to tell whose book it is.
constexpr const char* kWriter = "새벽서점주인";
constexpr const char* kPay = "/api/book/chapterpay";

TEST(ChapterDateTest, ShowsTwoDigitYearMonthAndDayOrADash) {
  struct Case {
    const char* create_dt;
    const char* shown;
  };
  // The clock time is dropped and the digits are kept as they come: a one-digit month passes
  // ("24.5.07"), while a one-digit day, a two-digit year or a missing part gives the dash.
  const Case cases[] = {
      {"2024-05-07 10:00:00", "24.05.07"},
      {"2023-11-30 08:15:00", "23.11.30"},
      {"2024-5-07", "24.5.07"},
      {"", "-"},
      {"24-5-7", "-"},
      {"2024-05", "-"},
      {"2024-05-7", "-"},
      {"2024--", "-"},
      {"어느 봄날", "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChapterPageCellData::DateOf(c.create_dt), c.shown) << c.create_dt;
}

// Shared by the page tests. It keeps the book last fetched, so that a test can compare popups and
// parameters with it, or change a field and hand it to the page again.
class NovelPageViewTest : public testhost::FeatureFixture {
 protected:
  // Signs in as a reader holding coins, or as someone named; Who::Guest stays a guest.
  void StartAs(Who who, int coins = 0, const std::string& nickname = "") {
    // The height takes effect only through the boot options, so a test sets screenHeight_ before
    // calling StartAs. 0 leaves the device as it is.
    const int height = screenHeight_;
    Boot(Who::Guest, height == 0 ? WithPreference("Tutorial", 1)
                                 : Both(WithPreference("Tutorial", 1), [height](testhost::TestHost::Options& o) {
                                     o.device.screenHeight = height;
                                     o.device.nativeScreenHeightPx = height;
                                   }));
    // The app boots as a guest in either case and signs in afterwards, which lets a test choose
    // the nickname and the coins of the account.
    if (who != Who::Guest) {
      // The balance is part of the default name: 5 coins give "코인독자5" and 4 coins another account,
      // so two balances never share one.
      const std::string name = nickname.empty() ? "코인독자" + std::to_string(coins) : nickname;
      // An account the server already knows is left alone, so the coins count only for one that is
      // seeded here.
      if (!server().FindAccount(name)) {
        backend::Account account;
        account.nickname = name;
        account.coins = coins;
        server().SeedAccount(account);
      }
      // Stays empty until the login answers, which tells "no answer yet" from the 0 of a
      // successful sign-in.
      std::optional<int> result;
      world().Login(name, [&result](int r) { result = r; });
      ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in"));
      ASSERT_EQ(*result, 0);
      // The requests that follow a sign-in have to be over before the page opens, or they could
      // mix with those of the test.
      ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
    }
    gm().LoadToastMessage();
    ASSERT_TRUE(Open("StateNovel"));
    page = gm().GetUILoaded<UI_Page_Novel>();
    ASSERT_NE(page, nullptr);
    ForgetRequests();
  }
  // The book and its chapters as the server gives them; change edits the list before the page gets it.
  void ShowBook(int bookKey, const std::function<void(ChapterList_Ack&)>& change = nullptr) {
    // Kept in the fixture's member, not in a local, because tests read its names later and edit it
    // for a second SetBookData.
    book = Call(&ReadingRequests::ReqBookPage, bookKey);
    ASSERT_EQ(book.result.err, 0);
    ChapterList_Ack list = Call(&ReadingRequests::ReqChapterList, bookKey);
    ASSERT_EQ(list.result.err, 0);
    if (change) change(list);
    // The book goes in before its chapters here; the test of the screen's own load covers the
    // opposite order.
    page->SetBookData(book, {});
    page->SetChapterData(list.chapter, list.book_paid_chapter, world().IsMyNickName(book.book.nick_nm));
    host().RunFrames(3);
    ForgetRequests();
  }
  // A fixed block has no chapterData and counts as 0, whatever negative number its row carries.
  // Three blocks before chapters 4 to 1 therefore read {0, 0, 0, 4, 3, 2, 1}.
  std::vector<int> RowNumbers() const {
    std::vector<int> numbers;
    for (const auto& row : page->CellDatas()) numbers.push_back(row->chapterData ? row->chapterNo : 0);
    return numbers;
  }
  // Returns the objects themselves in list order, so a comparison checks both which blocks are
  // there and how they are arranged.
  std::vector<platform::GameObject*> Blocks() const {
    std::vector<platform::GameObject*> blocks;
    for (const auto& ref : page->scrollView->objPrecedeCells) blocks.push_back(ref.get());
    return blocks;
  }
  // The row of the chapter, scrolled onto the screen.
  UI_ContentsUnit_Novel_Chapter* Unit(int chapterKey) {
    // Only a row on the screen has a unit, so the list is scrolled to the chapter's index first;
    // the high speed gets it there within few frames. A key without a row scrolls nowhere, and the
    // wait below then fails.
    for (size_t i = 0; i < page->CellDatas().size(); ++i) {
      if (page->CellDatas()[i]->chapterKey != chapterKey) continue;
      page->scrollView->RecyclingScrollRect()->ScrollToCell(static_cast<int>(i), 100000);
      break;
    }
    UI_ContentsUnit_Novel_Chapter* unit = nullptr;
    // An ASSERT would need a function returning void, so this reports the failure and returns
    // null; a caller that goes on with the unit tests it first.
    EXPECT_TRUE(RunUntil([&] { return (unit = page->ShownUnit(chapterKey)) != nullptr; }, "the chapter's row"));
    return unit;
  }
  // A popup that is loaded but hidden also gives null, so a null result means that none is on the
  // screen.
  template <class Popup>
  Popup* Shown() {
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Taps through the host, not by calling the handler, so a button that is covered or switched off
  // fails here. The frames after the tap give its effects time to show, and the result lets the
  // caller stop with ASSERT_TRUE.
  bool TapButton(platform::Button* button) {
    if (!button) return false;
    const platform::TapResult result = host().Tap(&button->gameObject());
    host().RunFrames(2);
    EXPECT_EQ(static_cast<int>(result), static_cast<int>(platform::TapResult::Clicked)) << button->gameObject().name();
    return result == platform::TapResult::Clicked;
  }
  // Gives null if the viewer does not open, or if its parameter is of another type. A result that
  // is not null thus proves that the tap led into a chapter.
  std::shared_ptr<PageViewStateParam> OpenedChapter() {
    if (!WaitForState("StateChapterViewer")) return nullptr;
    auto* viewer = Current<GameState::StateChapterViewer>();
    return std::dynamic_pointer_cast<PageViewStateParam>(viewer ? viewer->CachedStateParam() : nullptr);
  }

  // Borrowed from the game manager and gone with its screen; whoever starts again or destroys the
  // page must not use the old pointer.
  UI_Page_Novel* page = nullptr;
  BookPage_Ack book;
  int screenHeight_ = 0;  // the device's, when not 0
};

// The bottom bar keeps to the screen's bottom edge on short and tall screens alike, below the list: the last row,
// scrolled to, takes its tap (on a tall screen the bar once floated over the list's last rows).
class NovelPageOnScreensTest : public NovelPageViewTest, public testing::WithParamInterface<int> {};

TEST_P(NovelPageOnScreensTest, TheBottomBarSitsBelowTheListAndTheLastRowTakesItsTap) {
  // Has to stand before StartAs, which reads it while booting.
  screenHeight_ = GetParam();
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  const platform::Rect bar = host().Find("UICanvas/PagePanel/UI_Page_Novel/BottomBar")->transform().worldRect();
  const platform::Rect list = page->scrollView->gameObject().transform().worldRect();
  const platform::Rect whole = page->gameObject().transform().worldRect();
  // World rectangles start at their lower edge and grow upwards. An equal y therefore means the
  // same bottom edge, and the bar's y plus its height is the line on which the list must end.
  EXPECT_FLOAT_EQ(bar.y, whole.y) << "the bar stands on the page's bottom edge";
  EXPECT_FLOAT_EQ(bar.width, whole.width);
  EXPECT_FLOAT_EQ(list.y, bar.y + bar.height) << "the list ends where the bar begins";

  // With the newest chapter first, the last row is the book's first chapter.
  const int firstChapter = page->CellDatas().back()->chapterKey;
  page->scrollView->RecyclingScrollRect()->ScrollToCell(static_cast<int>(page->CellDatas().size()) - 1, 100000);
  UI_ContentsUnit_Novel_Chapter* last = nullptr;
  // A unit may exist while its row is still under the bar, so the wait goes on until the button's
  // centre lies inside the list. A tap there must reach the row and not the bar.
  ASSERT_TRUE(RunUntil(
      [&] {
        last = page->ShownUnit(firstChapter);
        return last && list.Contains(last->btnView->gameObject().transform().worldRect().center());
      },
      "the last row inside the list"));
  EXPECT_TRUE(TapButton(last->btnView));
}

// Runs the test once for each height, with a fresh boot each time.
INSTANTIATE_TEST_SUITE_P(ScreenHeights, NovelPageOnScreensTest, testing::Values(1920, 2400, 3200));

TEST_F(NovelPageViewTest, ListsPublishedChaptersNewestFirstBehindTheFixedBlocksAndSortsBothWays) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  EXPECT_EQ(page->ProcedeCellCount(), 3);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 4, 3, 2, 1})) << "chapter 5 is not out yet";
  // Fixed rows carry negative numbers that end at -1 on the last block: with three blocks the
  // first has -3, with the empty notice as a fourth it has -4.
  EXPECT_EQ(page->CellDatas()[0]->chapterNo, -3);
  EXPECT_EQ(page->CellDatas()[2]->chapterNo, -1);
  // Row 3 is the first one after the blocks and holds chapter 4, the newest published.
  EXPECT_EQ(page->CellDatas()[3]->date, "24.03.22");
  const std::vector<platform::GameObject*> blocks = {&page->novelInfo->gameObject(), &page->worldInfo->gameObject(),
                                                     &page->tabBarChapter->gameObject()};
  EXPECT_EQ(Blocks(), blocks);

  // Tab 1 sorts oldest first and tab 0 newest first. The handler gets the new index and then the
  // previous one.
  page->OnClickChapterTab(1, 0, nullptr);
  EXPECT_EQ(page->SortType(), eListSortType::Register);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(Blocks(), blocks) << "header, world card and tabs stay on top";
  page->OnClickChapterTab(0, 1, nullptr);
  EXPECT_EQ(page->SortType(), eListSortType::Create);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 4, 3, 2, 1}));
  page->OnClickChapterTab(7, 0, nullptr);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 4, 3, 2, 1})) << "an unknown tab sorts nothing";

  // A reload builds the rows newest first again; the chosen order is applied on top.
  page->OnClickChapterTab(1, 0, nullptr);
  ShowBook(kBook);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 4, 3, 2, 1}));
  page->ForceSortChapter();
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(page->tabBarChapter->TabIndex(), 1);
}

TEST_F(NovelPageViewTest, TheBookScreensLoadShowsTheFixedBlocksOnTopInOrder) {
  // The screen hands the page the chapter list before the book; the blocks must still be shown, and after a reload.
  constexpr int kLinkBook = 1005;
  constexpr int kUnpublishedBook = 1006;
  StartAs(Who::SampleUser, 0);
  struct Case {
    const char* name;
    int bookKey;
    bool link;
    bool empty;
  };
  const Case cases[] = {{"a book with chapters", kBook, false, false},
                        {"a book read on another site", kLinkBook, true, false},
                        {"a book without published chapters", kUnpublishedBook, false, true},
                        {"chapters again after those", kBook, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes through the state's own load instead of ShowBook, with the book in the parameter as a
    // calling screen would pass it.
    auto param = std::make_shared<NovelStateParam>();
    param->data = Call(&ReadingRequests::ReqBookPage, c.bookKey);
    ASSERT_EQ(param->data.result.err, 0);
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    // Only a weak pointer to the main screen's state is handed over, so the parameter does not
    // keep that state alive.
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync("StateNovel", param, nullptr);
    ASSERT_TRUE(WaitForState("StateNovel") && Settle() && WaitForQuietWire("the book's load"));
    // Fetched anew for each case, as the stack was emptied and the earlier pointer may no longer
    // be valid.
    page = gm().GetUILoaded<UI_Page_Novel>();
    ASSERT_NE(page, nullptr);
    // The third place belongs to the tabs or, for a book read on another site, to the link. The
    // empty notice follows as a fourth block.
    std::vector<platform::GameObject*> blocks = {&page->novelInfo->gameObject(), &page->worldInfo->gameObject(),
                                                 c.link ? page->objLink : &page->tabBarChapter->gameObject()};
    if (c.empty) blocks.push_back(page->objEmptyChapter);
    for (bool reloaded : {false, true}) {
      SCOPED_TRACE(reloaded ? "after a pull to refresh" : "after the load");
      host().RunFrames(3);
      EXPECT_EQ(Blocks(), blocks);
      const platform::LoopScrollRect* list = page->scrollView->RecyclingScrollRect();
      ASSERT_NE(list, nullptr);
      // Positions fall on the way down the list, so each block's y must be smaller than that of
      // the block before. The first has nothing above it and is not compared.
      float above = 0;
      for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(blocks[i]->name());
        // The scroll list must hold the very same object at that index; being in the block list
        // alone would not prove that it is shown.
        EXPECT_EQ(list->CellAt(static_cast<int>(i)), blocks[i]) << "row " << i;
        EXPECT_TRUE(blocks[i]->activeSelf());
        EXPECT_TRUE(blocks[i]->activeInHierarchy());
        const float top = blocks[i]->transform().anchoredPosition.y;
        if (i > 0) {
          EXPECT_LT(top, above) << "below the block before it";
        }
        above = top;
      }
      EXPECT_EQ(page->objLink->activeSelf(), c.link);
      EXPECT_EQ(page->tabBarChapter->gameObject().activeSelf(), !c.link);
      EXPECT_EQ(page->objEmptyChapter->activeSelf(), c.empty);
      // The header's cover lies inside the header, not over the top bar above the list.
      const platform::Rect header = blocks[0]->transform().worldRect();
      const platform::Rect cover = page->ConentsNovelPage()->imgBookCover->transform().worldRect();
      EXPECT_GE(cover.y, header.y);
      EXPECT_LE(cover.y + cover.height, header.y + header.height);
      platform::GameObject& menu = page->TopBar()->btnMenu->gameObject();
      EXPECT_EQ(host().Tap(&menu), platform::TapResult::Clicked) << "the menu takes its tap";
      host().RunFrames(2);
      // Hidden again so that the opened menu cannot take the tap of the next pass.
      if (page->modalMenu) page->modalMenu->gameObject().SetActive(false);
      // Leaves after the second pass; without this the reload below would be sent again with no
      // check after it.
      if (reloaded) break;
      ReloadMessage pull(eReloadTarget::NovelView);
      pull.targetKey = c.bookKey;
      gm().SendMessage(pull, true);
      ASSERT_TRUE(WaitForQuietWire("the reload"));
    }
  }
}

TEST_F(NovelPageViewTest, ABookWithoutPublishedChaptersShowsTheEmptyNoticeAsFourthBlock) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook, [](ChapterList_Ack& list) {
    // The chapters stay in the list but count as not out. The page must therefore leave them out
    // itself and does not depend on an empty answer.
    for (ChapterStructure& c : list.chapter) c.finish_yn = 0;
  });
  EXPECT_EQ(page->ProcedeCellCount(), 4);
  EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(page->CellDatas()[0]->chapterNo, -4);
  EXPECT_EQ(page->CellDatas()[3]->chapterNo, -1);
  ASSERT_EQ(Blocks().size(), 4u);
  EXPECT_EQ(Blocks()[3], page->objEmptyChapter);
  EXPECT_TRUE(page->objEmptyChapter->activeInHierarchy());
  page->OnClickChapterTab(1, 0, nullptr);
  EXPECT_EQ(Blocks()[3], page->objEmptyChapter) << "sorting keeps the notice below the tabs";

  // The same book without the edit: the fourth block must go when chapters are there again.
  ShowBook(kBook);
  EXPECT_EQ(Blocks().size(), 3u) << "chapters out again: no notice";
}

TEST_F(NovelPageViewTest, ABookReadElsewhereShowsItsLinkInPlaceOfTheTabsAndOpensOnlyWebAddresses) {
  StartAs(Who::SampleUser, 0);
  book = Call(&ReadingRequests::ReqBookPage, kBook);
  struct Case {
    const char* link;
    bool opened;
  };
  // Only http and https addresses reach the device. For the other schemes the button still takes
  // its tap, but no address is opened.
  const Case cases[] = {{"https://novel.example.com/book/7", true},
                        {"http://novel.example.com/book/8", true},
                        {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},
                        {"intent://open#Intent;end", false}};
  for (const Case& c : cases) {
    book.book.link_url = c.link;
    page->SetBookData(book, {});
    // One chapter is passed on purpose: with a link set, even a list that is not empty must give
    // no chapter row.
    page->SetChapterData({ChapterStructure{}}, 0, false);
    EXPECT_EQ(RowNumbers(), (std::vector<int>{0, 0, 0})) << "no chapter row for such a book";
    EXPECT_EQ(Blocks(), (std::vector<platform::GameObject*>{&page->novelInfo->gameObject(),
                                                            &page->worldInfo->gameObject(), page->objLink}));
    // The device collects opened addresses, so they are cleared to compare with this case's tap
    // alone.
    host().device().openedUrls.clear();
    ASSERT_TRUE(TapButton(page->btnLink));
    EXPECT_EQ(host().device().openedUrls, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{})
        << c.link;
  }
}

TEST_F(NovelPageViewTest, RowsShowNumberTitleDateAndTheirMarks) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook, [](ChapterList_Ack& list) {
    for (ChapterStructure& c : list.chapter) {
      // Clearing chapter_read makes chapter 4 unbought. Chapter 2 then loses its date, and chapter
      // 1 is blocked but marked as viewed, so each row below shows a different mark.
      c.chapter_read = 0;
      if (c.chapter_no == 2) c.create_dt = "";
      if (c.chapter_no == 1) {
        c.block_type = 1;
        c.chapter_read_view = 1;
      }
    }
  });
  UI_ContentsUnit_Novel_Chapter* paid = Unit(kPaidChapter);
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->txtChapterNum->text, "4");
  // The row's object is named after the chapter's number, 4, and not after its key, 5004.
  EXPECT_EQ(paid->gameObject().Path(), "UICanvas/PagePanel/UI_Page_Novel/Scroll/Content/Chapter_4");
  EXPECT_EQ(paid->txtChapterDate->text, "24.03.22");
  EXPECT_TRUE(paid->ShouldPaid());
  UI_ContentsUnit_Novel_Chapter* free = Unit(kFreeChapter);
  ASSERT_NE(free, nullptr);
  EXPECT_FALSE(free->objPay->activeSelf());
  EXPECT_TRUE(free->objVote->activeSelf() && free->objVoteOff->activeSelf());
  UI_ContentsUnit_Novel_Chapter* undated = Unit(5002);
  ASSERT_NE(undated, nullptr);
  EXPECT_EQ(undated->txtChapterDate->text, "-");
  EXPECT_TRUE(undated->objHasImage->activeSelf());
  UI_ContentsUnit_Novel_Chapter* blocked = Unit(5001);
  ASSERT_NE(blocked, nullptr);
  // A reader gets the notice text in place of the title; the writer's test below finds the real
  // one.
  EXPECT_EQ(blocked->ChapterTitle(), TxtMgr::Get("Blocked_Chapter"));
  EXPECT_EQ(blocked->txtChapterTitle->color, blocked->COLOR_DISABLE);
  EXPECT_FALSE(blocked->objRestrictAuto->activeSelf()) << "only the writer is told why";
  // chapter_read is 0 for this chapter and chapter_read_view is 1, so the read mark follows the
  // latter. The former stands for a bought chapter, as the table of taps further down uses it.
  EXPECT_TRUE(blocked->objRead->activeSelf());

  // A blocked chapter answers with its notice and opens nothing.
  ASSERT_TRUE(TapButton(blocked->btnView));
  auto* notice = Shown<UI::UI_Popup_Common_A>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Title()->text, TxtMgr::Get("Popup_Block_Story_Title"));
  EXPECT_EQ(notice->TxtContents()->text, TxtMgr::Get("Popup_Block_Story_Desc"));
  ASSERT_TRUE(TapButton(notice->btnConfirm));
  EXPECT_EQ(CurrentStateName(), "StateNovel");

  // A chapter read in the viewer is marked, and stays marked on a recycled row.
  page->SetReadState(kFreeChapter);
  EXPECT_TRUE(Unit(kFreeChapter)->objRead->activeSelf());
  // Sorting there and back rearranges the rows twice. The mark survives only if it is kept with
  // the row's data and not just on the unit that showed it.
  page->OnClickChapterTab(1, 0, nullptr);
  page->OnClickChapterTab(0, 1, nullptr);
  EXPECT_TRUE(Unit(kFreeChapter)->objRead->activeSelf());
  // A key that no row has must pass without harm; there is nothing to compare afterwards.
  page->SetReadState(999999);
}

TEST_F(NovelPageViewTest, TheWriterSeesEveryChapterFreeAndWhyOneIsBlocked) {
  StartAs(Who::SampleUser, 0, kWriter);
  ShowBook(kBook, [](ChapterList_Ack& list) {
    for (ChapterStructure& c : list.chapter)
      if (c.chapter_no == 1) c.block_type = 2;
  });
  EXPECT_TRUE(page->IsMyself());
  for (const auto& row : page->CellDatas()) {
    if (!row->chapterData) continue;
    // This value stands for "no chapter is paid", so chapter 4 costs its own writer nothing.
    EXPECT_EQ(row->minPaidChapterNo, ChapterPageCellData::kNoPaidChapter);
  }
  UI_ContentsUnit_Novel_Chapter* blocked = Unit(5001);
  ASSERT_NE(blocked, nullptr);
  EXPECT_EQ(blocked->ChapterTitle(), "1화. 자정의 손님");
  EXPECT_TRUE(blocked->objRestrictAdmin->activeSelf());
  EXPECT_FALSE(blocked->objRestrictAuto->activeSelf());
  ASSERT_TRUE(TapButton(blocked->btnView));
  std::shared_ptr<PageViewStateParam> opened = OpenedChapter();
  ASSERT_NE(opened, nullptr) << "the writer opens a blocked chapter of theirs";
  EXPECT_EQ(opened->chapterKey, 5001);
}

// What a tap on a chapter row leads to, by who taps and what the chapter is.
TEST_F(NovelPageViewTest, ATapOpensBuysOrSendsToTheShopOrSignIn) {
  // Each case ends in one of these four ways, and the switch below checks what belongs to it.
  enum class Then { Opens, AsksToBuy, OffersShop, SignsIn };
  struct Case {
    const char* name;
    Who who;
    int coins;
    const char* nickname;
    int bookKey;
    int chapterKey;
    bool bought;
    Then then;
  };
  // The chapter costs 5 coins, so 5 coins are just enough to be asked and 4 lead to the shop. A
  // guest is sent to sign in, and neither a bought chapter nor the writer's own asks for coins.
  const Case cases[] = {
      {"a free chapter below the first paid one", Who::SampleUser, 0, "", kBook, kFreeChapter, false, Then::Opens},
      {"an unbought paid chapter with 5 coins", Who::SampleUser, 5, "", kBook, kPaidChapter, false, Then::AsksToBuy},
      {"an unbought paid chapter with 4 coins", Who::SampleUser, 4, "", kBook, kPaidChapter, false, Then::OffersShop},
      {"an unbought paid chapter as a guest", Who::Guest, 0, "", kBook, kPaidChapter, false, Then::SignsIn},
      {"a bought paid chapter", Who::SampleUser, 0, "", kBook, kPaidChapter, true, Then::Opens},
      {"the writer's own paid chapter", Who::SampleUser, 0, kWriter, kBook, kPaidChapter, false, Then::Opens},
      {"a chapter of a book free throughout", Who::SampleUser, 0, "", kFreeBook, 5101, false, Then::Opens},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boots anew for each case, so no balance, popup or open chapter carries over to the next.
    StartAs(c.who, c.coins, c.nickname);
    ShowBook(c.bookKey, [&](ChapterList_Ack& list) {
      // Only the chapter under test can be marked as bought; the others are set to 0 whatever the
      // server sent.
      for (ChapterStructure& ch : list.chapter) ch.chapter_read = c.bought && ch.chapter_key == c.chapterKey ? 1 : 0;
    });
    UI_ContentsUnit_Novel_Chapter* unit = Unit(c.chapterKey);
    ASSERT_NE(unit, nullptr);
    // Copied before the tap, since the row may be gone once another screen is open.
    const std::string title = unit->ChapterTitle();
    ASSERT_TRUE(TapButton(unit->btnView));
    switch (c.then) {
      case Then::Opens: {
        std::shared_ptr<PageViewStateParam> opened = OpenedChapter();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->chapterKey, c.chapterKey);
        EXPECT_EQ(opened->bookKey, c.bookKey);
        EXPECT_EQ(opened->bookName, book.book.book_nm);
        EXPECT_EQ(opened->chapterTitle, title);
        EXPECT_EQ(opened->nickName, book.book.nick_nm);
        break;
      }
      case Then::AsksToBuy: {
        auto* ask = Shown<UI::UI_Popup_Common_A>();
        ASSERT_NE(ask, nullptr);
        // The 5 filled into the text is the price; the line below it joins the chapter's number
        // and title, as in "4. " and the title.
        EXPECT_EQ(ask->Title()->text, TxtMgr::Get("Noti_Chapter_Buy", 5));
        EXPECT_EQ(ask->TxtContents()->text, "4. " + title);
        ASSERT_TRUE(TapButton(ask->btnYes));
        std::shared_ptr<PageViewStateParam> opened = OpenedChapter();
        ASSERT_NE(opened, nullptr) << "bought, the chapter opens";
        EXPECT_EQ(opened->chapterKey, c.chapterKey);
        ASSERT_EQ(RequestsTo(kPay).size(), 1u);
        EXPECT_EQ(RequestsTo(kPay)[0].Field("chapter_key"), std::to_string(c.chapterKey));
        // 5 coins less the price of 5 leave 0.
        EXPECT_EQ(world().Coin(), 0) << "the balance the server answered";
        EXPECT_FALSE(unit->ShouldPaid());
        EXPECT_TRUE(unit->objPayOff->activeSelf());
        EXPECT_NE(FindText(TxtMgr::Get("Alert_Buy_Completed")), nullptr);
        break;
      }
      case Then::OffersShop: {
        auto* offer = Shown<UI::UI_Popup_Common_AB>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->TxtContents()->text, TxtMgr::Get("Alert_Next_Chapter_Coin_Charge"));
        ASSERT_TRUE(TapButton(offer->btnYes));
        ASSERT_TRUE(WaitForState("StateShopCoins"));
        auto param =
            std::dynamic_pointer_cast<ShopCoinsStateParam>(Current<GameState::StateShopCoins>()->CachedStateParam());
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->tweenDir, UI::ETweenDirection::Right_Left);
        break;
      }
      case Then::SignsIn:
        EXPECT_TRUE(WaitForState("StateLogin"));
        break;
    }
    // Buying checks its own single request above; in the other cases no tap may have sent a
    // payment.
    if (c.then != Then::AsksToBuy) {
      EXPECT_TRUE(RequestsTo(kPay).empty());
    }
  }
}

TEST_F(NovelPageViewTest, ARefusedPurchaseShowsNothingBoughtAndOpensNothing) {
  StartAs(Who::SampleUser, 5);
  ShowBook(kBook);
  backend::Fault refused;
  // The request itself succeeds with status 200 and the refusal stands in the body's err. This
  // tests the handling of the result code, not that of a broken connection.
  refused.status = 200;
  refused.body = R"({"result":{"err":9,"msg":"거부"}})";
  server().SetFault(kPay, refused);
  UI_ContentsUnit_Novel_Chapter* unit = Unit(kPaidChapter);
  ASSERT_TRUE(TapButton(unit->btnView));
  ASSERT_TRUE(TapButton(Shown<UI::UI_Popup_Common_A>()->btnYes));
  ASSERT_TRUE(WaitForQuietWire("the purchase"));
  EXPECT_EQ(RequestsTo(kPay).size(), 1u);
  // Nothing may change ahead of the answer and stay changed: the row still has to be paid and all
  // 5 coins are there.
  EXPECT_TRUE(unit->ShouldPaid());
  EXPECT_EQ(world().Coin(), 5);
  EXPECT_EQ(CurrentStateName(), "StateNovel");
  EXPECT_FALSE(page->IsPayRequestOut()) << "the next tap may ask again";
}

TEST_F(NovelPageViewTest, APurchaseAnsweredAfterThePageWasLeftStillSetsTheBalanceAndOpensNothing) {
  StartAs(Who::SampleUser, 5);
  ShowBook(kBook);
  // The server keeps the answer to the first payment until ReleaseHeld. That leaves room to tap
  // again and to leave the page between the request and its answer.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  hold.times = 1;
  server().SetFault(kPay, hold);
  UI_ContentsUnit_Novel_Chapter* unit = Unit(kPaidChapter);
  ASSERT_TRUE(TapButton(unit->btnView));
  ASSERT_TRUE(TapButton(Shown<UI::UI_Popup_Common_A>()->btnYes));
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kPay) == 1; }, "the held purchase"));
  // A second tap while the purchase is out asks nothing.
  ASSERT_TRUE(TapButton(unit->btnView));
  EXPECT_EQ(Shown<UI::UI_Popup_Common_A>(), nullptr);

  // Back to the main screen, which asks nothing while the purchase holds the queue.
  // Frames only: a wait for the screen would stand on the held answer.
  Current<GameState::StateNovel>()->Back();
  host().RunFrames(60);
  ASSERT_EQ(CurrentStateName(), "StateMain");
  ASSERT_EQ(gm().GetUILoaded<UI_Page_Novel>(), nullptr) << "the page went with its screen";
  server().ReleaseHeld(kPay);
  // The charge of 5 is made whether or not the page is still there, so the balance has to reach 0
  // without it.
  ASSERT_TRUE(RunUntil([&] { return world().Coin() == 0; }, "the balance of the charge"));
  ASSERT_TRUE(WaitForQuietWire("the purchase"));
  EXPECT_EQ(RequestsTo(kPay).size(), 1u);
  EXPECT_EQ(CurrentStateName(), "StateMain") << "the chapter does not open over the screen the reader went to";
}

TEST_F(NovelPageViewTest, TheMenusOfTheWriterAndOfOtherReaders) {
  auto sheet = std::make_unique<platform::ScriptedShareSheet>();
  // Taken before the sheet is moved away: the move hands over ownership but leaves the object
  // where it is, so the recorded requests stay readable.
  platform::ScriptedShareSheet* shared = sheet.get();
  StartAs(Who::SampleUser, 0);
  ReadingShareSheetPart::Set(std::move(sheet));
  ShowBook(kBook);
  // MaxIndex is the last row's index: 0 means one row here, and the writer's 3 below means four.
  EXPECT_EQ(page->modalMenu->MaxIndex(), 0) << "a reader's menu has only the share row";
  ASSERT_TRUE(TapButton(page->TopBar()->btnMenu));
  platform::Button* row = page->modalMenu->units[0]->btnAction;
  // The row is waited for and then given 30 more frames, so that the tap meets a menu that has
  // come to rest.
  ASSERT_TRUE(RunUntil([&] { return row->gameObject().activeInHierarchy(); }, "the share row"));
  host().RunFrames(30);
  ASSERT_TRUE(TapButton(row));
  ASSERT_EQ(shared->requests.size(), 1u);
  EXPECT_EQ(shared->requests[0].subject, TxtMgr::Get("App_Name"));
  // "%7C" is the encoded "|", so the link carries the pair book_key|1001.
  EXPECT_NE(shared->requests[0].text.find("book_key%7C1001"), std::string::npos) << shared->requests[0].text;
  EXPECT_EQ(shared->requests[0].url, shared->requests[0].text);
  page->OnClickModalMenu(3);
  EXPECT_EQ(shared->requests.size(), 1u) << "a row a reader has not is only logged";

  // The writer of a paid book may not delete it.
  StartAs(Who::SampleUser, 0, kWriter);
  ShowBook(kBook);
  EXPECT_EQ(page->modalMenu->MaxIndex(), 3);
  EXPECT_TRUE(page->IsPaidBook() == (book.book.book_status == 2));
  // A copy is turned into a paid book with status 2, which leaves the fixture's book as the server
  // sent it.
  BookPage_Ack paid = book;
  paid.book.book_status = 2;
  page->SetBookData(paid, {});
  page->OnClickModalMenu(UI_Page_Novel::kMenuDelete);
  auto* notice = Shown<UI::UI_Popup_Common_AB>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->TxtContents()->text, TxtMgr::Get("Alert_Paid_Story"));
  ASSERT_TRUE(TapButton(notice->btnConfirm));
  // The notice has to stop the deletion before anything is sent, and confirming it must not send
  // it either.
  EXPECT_TRUE(RequestsTo("/api/mybookdelete").empty());
}

TEST_F(NovelPageViewTest, BottomTabsGoHomeOncePerChangeUntilTheNextBook) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  // Declared before the lifetime and so destroyed after it: the subscription writes into this list
  // and must end first.
  std::vector<int> asked;
  platform::Lifetime lifetime;
  platform::MessageBroker::Default().Receive<GoToHomeMessage>(
      lifetime, [&](const GoToHomeMessage& m) { asked.push_back(m.tabIndex); });
  // The first change to tab 3 is sent and the one to tab 1 is held back. SetBookData allows
  // changes again, but tab 3 is still remembered as asked, so only the move to tab 1 adds a
  // message.
  page->OnClickTab(3, 0);
  page->OnClickTab(1, 0);
  EXPECT_EQ(asked, std::vector<int>{3}) << "one tab change at a time";
  page->SetBookData(book, {});
  page->OnClickTab(3, 0);
  EXPECT_EQ(asked, std::vector<int>{3}) << "the tab already asked";
  page->OnClickTab(1, 0);
  EXPECT_EQ(asked, (std::vector<int>{3, 1}));
}

TEST_F(NovelPageViewTest, TheFullCoverOpensOverThePageAndAFailedOneLeavesNoCover) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  platform::Texture t;
  t.width = 30;
  t.height = 60;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes 3 bytes a pixel, so 30 by 60 pixels need 5400 bytes.
  t.pixels.assign(30 * 60 * 3, 90);
  const std::string url = Common::Globals::GlobalImageUrl("book/1001/full.png");
  // The answer is laid down before the page asks for the picture, here and for the missing one
  // below.
  host().content().Answer(url, 200, *platform::EncodeToPNG(t));
  page->ShowBookCover(url);
  ASSERT_TRUE(RunUntil([&] { return page->objBookCoverDetail->activeSelf(); }, "the full cover"));
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  ASSERT_NE(page->imgBookCover->texture, nullptr);
  // The texture is named after the file without its extension.
  EXPECT_EQ(page->imgBookCover->texture->name, "full");
  ASSERT_TRUE(TapButton(page->btnBookCover));
  EXPECT_FALSE(page->objBookCoverDetail->activeSelf());

  const std::string missing = Common::Globals::GlobalImageUrl("book/1001/missing.png");
  // A failed load must still take away the cover that blocks touches, or the page could no longer
  // be used.
  host().content().Answer(missing, 404, "");
  page->ShowBookCover(missing);
  ASSERT_TRUE(RunUntil([&] { return !gm().IsLoadingBlockingTouch(); }, "the cover's end"));
  EXPECT_FALSE(page->objBookCoverDetail->activeSelf());

  // The page taken down while the cover loads takes its loading cover with it.
  const std::string slow = Common::Globals::GlobalImageUrl("book/1001/slow.png");
  // Keeps the download open so that the page can be destroyed in the middle of it.
  host().content().Hold(slow);
  page->ShowBookCover(slow);
  host().RunFrames(2);
  ASSERT_TRUE(gm().IsLoadingBlockingTouch());
  // The page pointer is dead after this line, so the remaining checks use only the manager and the
  // host.
  gm().DestroyUI(page);
  host().RunFrames(2);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  // True shows that the download was still waiting. Its late picture finds no page and must not
  // bring the blocking cover back.
  EXPECT_TRUE(host().content().Release(slow, 200, *platform::EncodeToPNG(t)));
  host().RunFrames(3);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(NovelPageViewTest, TheWriterDeletesAFreeBookAndLeavesItsPageButARefusalKeepsIt) {
  StartAs(Who::SampleUser, 0, kWriter);
  ShowBook(kBook);
  ASSERT_FALSE(page->IsPaidBook());
  int backs = 0;
  // Replaces the real way back with a counter, so the page stays open for the second attempt and
  // the test can tell whether it wanted to leave.
  page->TopBar()->onClickBack = [&] { ++backs; };
  // Returns a bool instead of asserting inside, so that each ASSERT_TRUE around it can end the
  // test itself.
  const auto askAndSay = [&] {
    page->OnClickModalMenu(UI_Page_Novel::kMenuDelete);
    auto* ask = Shown<UI::UI_Popup_Common_A>();
    if (!ask) return false;
    EXPECT_EQ(ask->Title()->text, TxtMgr::Get("Popup_Del_Story_Title"));
    EXPECT_EQ(ask->TxtContents()->text, TxtMgr::Get("Popup_Del_Story_Desc"));
    return TapButton(ask->btnYes) && WaitForQuietWire("the deletion");
  };
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":9,"msg":"거부"}})";
  refused.times = 1;
  server().SetFault("/api/mybookdelete", refused);
  ASSERT_TRUE(askAndSay());
  EXPECT_EQ(backs, 0) << "a refused deletion leaves the page";
  // The sample book is not this account's on the server: the answer of a deletion it allows.
  backend::Fault deleted;
  deleted.status = 200;
  deleted.body = R"({"result":{"err":0,"msg":""}})";
  server().SetFault("/api/mybookdelete", deleted);
  ASSERT_TRUE(askAndSay());
  // Both attempts reached the server, but only the accepted one went back, which makes one step
  // back for two requests.
  EXPECT_EQ(RequestsTo("/api/mybookdelete").size(), 2u);
  EXPECT_EQ(backs, 1);
  EXPECT_NE(FindText(TxtMgr::Get("Toast_Del_Story")), nullptr);
}

TEST_F(NovelPageViewTest, AGenreOpensItsNovelListAndTheWorldCardItsWorld) {
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  // The handler is called directly with a key and a name; both must arrive unchanged in the list's
  // parameter.
  page->OnClickGenre(7, "판타지");
  ASSERT_TRUE(WaitForState("StateNovelList"));
  auto list = std::dynamic_pointer_cast<NovelListStateParam>(Current<GameState::StateNovelList>()->CachedStateParam());
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isGenreList);
  EXPECT_EQ(list->tag_genre_key, 7);
  EXPECT_EQ(list->title, "판타지");
  EXPECT_EQ(list->cmd, 9);

  // The novel list now lies over the page, so the world card is tested from a fresh start.
  StartAs(Who::SampleUser, 0);
  ShowBook(kBook);
  ASSERT_TRUE(TapButton(page->worldInfo->btnGotoWorld));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
}

}  // namespace
