/*
 * Runs the featured-world module inside a booted app with a scripted server. Some tests feed it
 * worlds and books and compare heights, rows and labels. Others tap its buttons and check which
 * requests go out and which state opens, including when the server refuses or answers after the
 * module is gone.
 */
#include "home/feed/explore/ui_contents_explore_original.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/explore/ui_contents_unit_book_list_small.h"
#include "home/feed/explore/ui_contents_unit_explore_original.h"
#include "kit/world/ui_contents_unit_world_mid.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "reading/state_novel.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"
#include "writing/novels/state_novel_list.h"

namespace {

using UI::UI_Contents_Explore_Original;
using UI::UI_ContentsUnit_Book_List_Small;
using UI::UI_ContentsUnit_Explore_Original;

constexpr const char* kBookPage = "/api/bookpagenauth";

WorldViewStructure World(int key) {
  WorldViewStructure w;
  w.world_key = key;
  w.title = "별빛 왕국";
  return w;
}

// Keys count from 300 while titles and authors count from 1, so the first book has key 300 and
// title "이야기 1".
std::vector<BookStructure> Books(int count) {
  std::vector<BookStructure> books(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    books[static_cast<size_t>(i)].book_key = 300 + i;
    books[static_cast<size_t>(i)].book_nm = "이야기 " + std::to_string(i + 1);
    books[static_cast<size_t>(i)].nick_nm = "작가" + std::to_string(i + 1);
  }
  return books;
}

// Every test begins as a guest with a freshly built module under the main canvas. The module and
// unit pointers belong to the scene and dangle once the module is destroyed.
class ExploreOriginalTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    Open();
  }
  void Open() {
    module = gm().UICanvas()
                 ->Adopt(UI_Contents_Explore_Original::BuildTemplate())
                 ->GetComponent<UI_Contents_Explore_Original>();
    // Has to come before the data setters and taps, since it also hands the game to the unit.
    module->Initialize(&gm());
    unit = module->ExploreWorldOriginal();
    host().RunFrames(1);
  }
  int ShownRows() const {
    int shown = 0;
    for (UI_ContentsUnit_Book_List_Small* row : unit->unitNovels) shown += row->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
  // Answers the book page with that code.
  void AnswerBookPage(int err) {
    server().AddRoute("POST", kBookPage, [err](const backend::RecordedRequest&) {
      // The page names book 301 whichever book was asked for, so a test can tell data taken from
      // the answer from data taken from the tapped row.
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(err) + R"(},"book":{"book_key":301}})"};
    });
  }
  void BackToMain() {
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }

  UI_Contents_Explore_Original* module = nullptr;
  UI_ContentsUnit_Explore_Original* unit = nullptr;
};

TEST_F(ExploreOriginalTest, TheUnitShrinksByTheRowsItLeavesEmptyAndTheModuleFollows) {
  ASSERT_EQ(unit->unitNovels.size(), 3u);
  const float full = unit->originHeight;
  ASSERT_GT(full, 0);
  EXPECT_FLOAT_EQ(unit->unitHeight, 102);
  struct Case {
    int books;
    int hidden;
  };
  // Each missing row takes off 102 plus 20: one book leaves two rows hidden, so the unit is 244
  // shorter than full. Five books still fill only three rows. Going from none back to five shows
  // that the height is worked out from the full height and not from the last one.
  const Case cases[] = {{3, 0}, {1, 2}, {0, 3}, {5, 0}, {2, 1}};
  module->SetOriginalWorldData(61, World(77));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.books);
    module->SetNovelData(Books(c.books));
    const float unitHeight = full - static_cast<float>(c.hidden) * (102 + 20);
    EXPECT_EQ(ShownRows(), 3 - c.hidden);
    EXPECT_FLOAT_EQ(unit->transform().sizeDelta.y, unitHeight);
    EXPECT_FLOAT_EQ(module->transform().sizeDelta.y, unitHeight + 50);
    EXPECT_FLOAT_EQ(module->layout->preferredHeight, unitHeight + 50);
  }
  // The last case gave two books, so the second row holds the second title.
  EXPECT_EQ(unit->unitNovels[1]->txtTitle->text, "이야기 2");
}

TEST_F(ExploreOriginalTest, TheWorldIsShownWithoutJoinControlsAndTheShorterSetterKeepsTheTabKey) {
  module->SetOriginalWorldData(61, World(77));
  EXPECT_TRUE(module->IsActive);
  EXPECT_EQ(module->WorldKey, 77);
  EXPECT_EQ(module->hometab_key, 61);
  // Only the world changes here, and 61 must survive from the first call.
  module->SetOriginalWorldData(World(78));
  EXPECT_EQ(module->WorldKey, 78);
  EXPECT_EQ(module->hometab_key, 61);
  ASSERT_TRUE(unit->WorldData.has_value());
  EXPECT_EQ(unit->WorldData->world_key, 78);
  EXPECT_EQ(unit->textTitle->text, TxtMgr::Get("Fablemoor_Original"));
  EXPECT_EQ(unit->textStoryTitle->text, TxtMgr::Get("StoryInWorld_Title"));
  EXPECT_EQ(unit->textSeeMoreBtn->text, TxtMgr::Get("Btn_SeeMore"));
  EXPECT_FALSE(unit->unitWorld->btnJoin->gameObject().activeSelf());
  EXPECT_FALSE(unit->unitWorld->objWaitingJoin->activeSelf());
  unit->Clear();
  EXPECT_FALSE(unit->WorldData.has_value());
}

TEST_F(ExploreOriginalTest, ABookTapOpensTheBookOnlyWhenItsPageComes) {
  module->SetOriginalWorldData(61, World(77));
  std::vector<BookStructure> books = Books(2);
  // Only the second book is marked, so the first can be tapped before and after as the ordinary
  // case.
  books[1].adult_type = 1;
  module->SetNovelData(books);

  AnswerBookPage(4003);
  unit->unitNovels[0]->btnMain->OnPointerClick();
  ASSERT_TRUE(WaitForRequest(kBookPage).has_value());
  EXPECT_EQ(Field(kBookPage, "book_key").value_or(""), "300");
  // Waits until the refusal has been answered, otherwise the state check could pass merely because
  // it ran too early.
  ASSERT_TRUE(WaitForQuietWire("the refused page"));
  EXPECT_EQ(CurrentStateName(), "StateMain") << "a refused page opens nothing";

  // Drops the first tap's request, so the empty list below speaks for the second tap alone.
  ForgetRequests();
  unit->unitNovels[1]->btnMain->OnPointerClick();
  host().RunFrames(5);
  EXPECT_TRUE(RequestsTo(kBookPage).empty()) << "a guest opens no adult book of somebody else";
  auto* adult = gm().GetUILoaded<UI::UI_Popup_Common_A>();
  ASSERT_NE(adult, nullptr);
  EXPECT_TRUE(adult->gameObject().activeInHierarchy()) << "the adult-content popup says why";
  adult->Hide();

  // The same row that was refused is tapped again, so the changed answer is what makes the
  // difference.
  AnswerBookPage(0);
  unit->unitNovels[0]->btnMain->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateNovel"));
  auto* param = dynamic_cast<const NovelStateParam*>(Current<GameState::StateNovel>()->CachedStateParam().get());
  ASSERT_NE(param, nullptr);
  // The tapped row had key 300, so 301 can only have come from the server's page.
  EXPECT_EQ(param->data.book.book_key, 301) << "the page as it came";
}

TEST_F(ExploreOriginalTest, TheWorldCardOpensTheWorldAndSeeMoreTheBookList) {
  module->SetOriginalWorldData(61, World(77));
  unit->unitWorld->btnMain->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  auto* world = dynamic_cast<const WorldCommonStateParam*>(Current<GameState::StateWorldHome>()->StateParam.get());
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(world->worldKey, 77);
  // The next tap has to start from the main state, where the module lives.
  BackToMain();

  unit->btnSeeMore->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateNovelList"));
  auto* list = dynamic_cast<const NovelListStateParam*>(Current<GameState::StateNovelList>()->CachedStateParam().get());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cmd, UI_ContentsUnit_Explore_Original::kSeeMoreCmd);
  // The key travels from the world data through the unit into the list's parameters, although no
  // book data was set.
  EXPECT_EQ(list->worldKey, 77) << "the card's world";
}

TEST_F(ExploreOriginalTest, ABookAnsweredAfterTheModuleWentOpensNothing) {
  module->SetOriginalWorldData(61, World(77));
  module->SetNovelData(Books(1));
  AnswerBookPage(0);
  // Holds the answer back, which leaves time to destroy the module between the request and its
  // page.
  server().SetFault(kBookPage, {backend::Fault::Delay, 200, "", 0.3, 1});
  unit->unitNovels[0]->btnMain->OnPointerClick();
  // The request must be out before the module goes, or there would be no late answer to test.
  ASSERT_TRUE(WaitForRequest(kBookPage).has_value());
  platform::GameObject::Destroy(&module->gameObject());
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  // Gives the late page a few frames in which it could still open a state.
  host().RunFrames(5);
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

}  // namespace
