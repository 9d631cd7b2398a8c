/*
 * Runs the book strip inside a booted game against a test server. The fixture places a module
 * built from its template on the game's canvas, and the tests then check the rows and paging
 * fields, the end-of-strip callback and the result of a card tap.
 */
#include "home/ui_contents_explore_novel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/state_novel.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Explore_Novel;

constexpr int kKey = 9102;

// Keys count up from first, so Books(10) followed by Books(2, 11) gives 1 to 12 without a gap.
std::vector<BookMainStructure> Books(int count, int first = 1) {
  std::vector<BookMainStructure> books;
  for (int i = 0; i < count; ++i) {
    BookMainStructure b;
    b.book_key = first + i;
    b.book_nm = "탐험 " + std::to_string(first + i);
    books.push_back(b);
  }
  return books;
}

class ExploreNovelTest : public testhost::FeatureFixture {
 protected:
  // The canvas is used only once the game has booted and settled. The extra frame lets the module
  // start up before a test fills it.
  void SetUp() override {
    Boot();
    ASSERT_TRUE(Settle());
    module =
        gm().UICanvas()->Adopt(UI_Contents_Explore_Novel::BuildTemplate())->GetComponent<UI_Contents_Explore_Novel>();
    module->Initialize(&gm());
    host().RunFrames(1);
  }
  // Reads the list's data rather than its cards, so books scrolled out of view count too.
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const auto& row : module->ScrollView()->Datas())
      if (auto book = row->Data<BookMainStructure>()) keys.push_back(book->book_key);
    return keys;
  }
  // Cards may appear some frames after the data is set, so this waits for one. It gives null if
  // none comes; callers assert on that before using the card.
  UI::UI_ContentsUnit_Book_Horizontal* FirstCard() {
    if (!RunUntil([this] { return module->ScrollView()->RecyclingScrollRect()->content()->childCount() > 0; },
                  "the first card"))
      return nullptr;
    return module->ScrollView()
        ->RecyclingScrollRect()
        ->content()
        ->child(0)
        ->GetComponent<UI::UI_ContentsUnit_Book_Horizontal>();
  }
  bool PopupShown() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return p && p->gameObject().activeSelf();
  }

  UI_Contents_Explore_Novel* module = nullptr;
};

TEST_F(ExploreNovelTest, OneCardABookAndAPageShorterThanTenIsTheEnd) {
  struct Case {
    int books;
    bool end;
  };
  // All cases share one module, so the empty page also proves that SetData removes the nine rows
  // before it.
  for (const Case& c : {Case{10, false}, Case{9, true}, Case{0, true}}) {
    SCOPED_TRACE(c.books);
    module->SetData(eHomeModule::StoryList_Admin_Sort, kKey, Books(c.books), nullptr);
    EXPECT_EQ(Keys().size(), static_cast<size_t>(c.books));
    EXPECT_EQ(module->isEndOfData, c.end);
    EXPECT_EQ(module->curPage, 1);
    EXPECT_EQ(module->hometab_key, kKey);
    EXPECT_TRUE(module->IsActive);
  }
  module->SetData(eHomeModule::StoryList_Admin_Sort, kKey, Books(10), nullptr);
  module->AddData(Books(2, 11));
  EXPECT_EQ(Keys(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_NE(FirstCard(), nullptr);
  EXPECT_EQ(FirstCard()->txtTitle->text, "탐험 1");
}

TEST_F(ExploreNovelTest, TheLastCardComingInHandsTheModuleToThePager) {
  std::vector<UI_Contents_Explore_Novel*> reached;
  module->SetData(eHomeModule::StoryList_Admin_Sort, kKey, Books(10),
                  [&reached](UI_Contents_Explore_Novel* m) { reached.push_back(m); });
  // Cells count from 0, so 9 is the last of the ten cards.
  module->ScrollView()->RecyclingScrollRect()->ScrollToCell(9, 0);
  ASSERT_TRUE(RunUntil([&reached] { return !reached.empty(); }, "the end of the strip"));
  // Only the first call is checked; the callback may run more than once.
  EXPECT_EQ(reached.front(), module);
}

TEST_F(ExploreNovelTest, ABookTapOpensTheBookPageAndARefusedOneOpensNothing) {
  struct Case {
    const char* name;
    int err;
    std::string state;
  };
  // The refused case comes first, while the game is still in StateMain. The given one moves it to
  // StateNovel, which the checks after the loop rely on.
  const Case cases[] = {{"refused", 5, "StateMain"}, {"given", 0, "StateNovel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reply returns the requested book_key as the book's user_key. The final check for 1 thus
    // shows that the answer for the tapped book reached the new state.
    server().AddRoute("POST", "/api/bookpagenauth", [err = c.err](const backend::RecordedRequest& r) {
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""},"book":{"user_key":)" +
                                     r.Field("book_key").value_or("0") + "}}"};
    });
    module->SetData(eHomeModule::StoryList_Admin_Sort, kKey, Books(3), nullptr);
    UI::UI_ContentsUnit_Book_Horizontal* card = FirstCard();
    ASSERT_NE(card, nullptr);
    // Drops earlier requests, so the wait below can only be met by this tap.
    ForgetRequests();
    ASSERT_EQ(host().Tap(&card->btnAction->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForRequest("/api/bookpagenauth"));
    EXPECT_EQ(Field("/api/bookpagenauth", "book_key"), "1");
    // Gives the answer time to take effect; without it, an unchanged state in the refused case
    // would prove nothing.
    host().RunFor(0.5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentStateName(), c.state);
    EXPECT_FALSE(PopupShown());
  }
  auto* novel = Current<GameState::StateNovel>();
  ASSERT_NE(novel, nullptr);
  auto param =
      std::dynamic_pointer_cast<NovelStateParam>(novel->StateParam ? novel->StateParam : novel->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->data.book.user_key, 1);
}

}  // namespace
