/*
 * Checks three home modules that show worlds: the fixed row of cards, the pair of large cards and
 * the scrolling decorations. Each test mounts one module, feeds it generated records and reads
 * back which cards are active, what a tap opens or what the log holds. A recurring theme is world
 * key 0, which the fixed row refuses and the large cards open.
 */
#include "home/feed/modules/ui_contents_hm_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_hm_world_big_pair.h"
#include "home/feed/ui_contents_hm_world_decorate.h"
#include "home/feed/ui_contents_unit_hm_world_decorate.h"
#include "home/home_tab_state_param.h"
#include "home/original/state_original_world_list.h"
#include "kit/world/ui_contents_unit_world.h"
#include "kit/world/ui_contents_unit_world_mid.h"
#include "testing/feature_fixture.h"
#include "world/home/world_common_state_param.h"

namespace {

using UI::UI_Contents_HM_World;
using UI::UI_Contents_HM_World_Big_Pair;
using UI::UI_Contents_HM_WorldDecorate;

// Works for record types that have world_key and title, which lets one test feed both kinds the
// fixed row takes.
template <class Record>
std::vector<Record> Worlds(int count, int firstKey = 1) {
  std::vector<Record> worlds(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    worlds[static_cast<size_t>(i)].world_key = firstKey + i;
    worlds[static_cast<size_t>(i)].title = "세계 " + std::to_string(firstKey + i);
  }
  return worlds;
}

class HmWorldModulesTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Start(); }

  template <class Module>
  Module* Make() {
    // The tap paths below start with UICanvas/Module, so they depend on this mount name.
    auto* module = MountTemplate<Module>("Module");
    module->Initialize(&gm());
    return module;
  }
  template <class Card>
  static std::vector<bool> Shown(const std::vector<Card*>& cards) {
    std::vector<bool> shown;
    // Reads each card's own active flag in slot order, which lets a test compare the whole row at
    // once.
    for (Card* card : cards) shown.push_back(card->gameObject().activeSelf());
    return shown;
  }
  int WorldKeyOpened() {
    auto* param =
        gm().CurrentState() ? dynamic_cast<WorldCommonStateParam*>(gm().CurrentState()->StateParam.get()) : nullptr;
    // -1 stands for no current state or a parameter of another kind; 0 would not do, as it is a
    // key these tests use.
    return param ? param->worldKey : -1;
  }
};

TEST_F(HmWorldModulesTest, TheFixedRowShowsAsManyCardsAsRecordsUpToItsSlots) {
  struct Case {
    const char* name;
    int records;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"two of five", 2, {true, true, false, false, false}},
      {"none", 0, {false, false, false, false, false}},
      {"more records than slots", 7, {true, true, true, true, true}},
  };
  auto* module = Make<UI_Contents_HM_World>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both overloads run on the same module, and each case follows the one before, so going from
    // two records to none also checks that shown cards are hidden again.
    module->SetData(Worlds<Home_RecommendWorldStructure>(c.records));
    EXPECT_EQ(Shown(module->unitWorld), c.shown);
    module->SetData(Worlds<WorldViewStructure>(c.records));
    EXPECT_EQ(Shown(module->unitWorld), c.shown);
  }
  // The last case gave seven records with keys from 1, so slot index 4 holds the fifth and the
  // last two were left out.
  EXPECT_EQ(module->unitWorld[4]->textTitle->text, "세계 5");
}

TEST_F(HmWorldModulesTest, TheDescriptionShowsOnlyWhenItSaysSomething) {
  auto* module = Make<UI_Contents_HM_World>();
  // Blank means more than empty: spaces, a tab and the ideographic space U+3000 hide the
  // description too.
  for (const auto& [desc, shown] : std::vector<std::pair<std::string, bool>>{
           {"", false}, {"  \t", false}, {"\u3000", false}, {"요즘 뜨는 세계", true}}) {
    SCOPED_TRACE(desc);
    module->SetTitle("추천 세계 🌟", desc);
    EXPECT_EQ(module->textTitle->text, "추천 세계 🌟");
    EXPECT_EQ(module->textDesc->gameObject().activeSelf(), shown);
  }
}

TEST_F(HmWorldModulesTest, TheFixedRowsSeeMoreRunsTheTabsHandlerAndItsCardsRefuseKeyZero) {
  auto* module = Make<UI_Contents_HM_World>();
  EXPECT_EQ(module->textSeemoreBtn->text, TxtMgr::Get("Btn_SeeMore"));
  int seeMore = 0;
  ASSERT_TRUE(Tap("UICanvas/Module/BtnSeemore")) << "no handler yet: nothing happens";
  // Set after the first tap, so the count of 1 shows both that the handler is looked up when
  // tapped and that the earlier tap was not kept.
  module->onClickSeemore = [&seeMore] { ++seeMore; };
  ASSERT_TRUE(Tap("UICanvas/Module/BtnSeemore"));
  EXPECT_EQ(seeMore, 1);

  // The first card gets key 0 and the second key 1: the first tap must only log and leave the
  // state alone, the second must open world 1.
  module->SetData(Worlds<WorldViewStructure>(2, 0));
  const std::string before = CurrentStateName();
  ASSERT_TRUE(Tap("UICanvas/Module/UnitWorld1/BtnMain"));
  EXPECT_TRUE(host().log().ContainsError("invalid world key! - 0"));
  EXPECT_EQ(CurrentStateName(), before);
  ASSERT_TRUE(Tap("UICanvas/Module/UnitWorld2/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  EXPECT_EQ(WorldKeyOpened(), 1);
}

TEST_F(HmWorldModulesTest, LargeCardsShowUpToTheirSlotsWithoutJoinControlsAndOpenAnyWorld) {
  auto* module = Make<UI_Contents_HM_World_Big_Pair>();
  // Three records for two slots: the third is dropped, and the first card carries key 0 for the
  // tap further down.
  module->SetData(4201, Worlds<WorldViewStructure>(3, 0));
  EXPECT_EQ(Shown(module->units), (std::vector<bool>{true, true}));
  for (auto* unit : module->units) {
    EXPECT_FALSE(unit->btnJoin->gameObject().activeSelf());
    EXPECT_FALSE(unit->objWaitingJoin->activeSelf());
  }
  // A shorter second fill must hide slot 2, which the first fill had shown.
  module->SetData(4201, Worlds<WorldViewStructure>(1, 0));
  EXPECT_EQ(Shown(module->units), (std::vector<bool>{true, false}));
  ASSERT_TRUE(Tap("UICanvas/Module/Unit1/BtnMain"));
  // These cards open key 0 too; the world home then finds no such world and is dropped.
  EXPECT_EQ(Field("/api/worldpagehome_V1", "world_key"), "0");
  // Lets the failed opening run its course, so that the state is read after the world home was
  // dropped.
  Settle();
  EXPECT_NE(CurrentStateName(), "StateWorldHome");
}

TEST_F(HmWorldModulesTest, LargeCardsSeeMoreOpensTheFullListWithTheKeyAndTheShownTitle) {
  auto* module = Make<UI_Contents_HM_World_Big_Pair>();
  EXPECT_EQ(module->txtSeemoreBtn->text, TxtMgr::Get("Btn_SeeMore"));
  // The title goes in through SetTitle alone, so finding it in the list's parameter shows that it
  // was taken from the label.
  module->SetTitle("오리지널 세계 ✨");
  module->SetData(4202, Worlds<WorldViewStructure>(2));
  ASSERT_TRUE(Tap("UICanvas/Module/BtnSeemore"));
  ASSERT_TRUE(WaitForState("StateOriginalWorldList"));
  // The list has read its parameter by the time it is current.
  auto* param = dynamic_cast<HomeTabStateParam*>(gm().CurrentState()->CachedStateParam().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->hometab_key, 4202);
  EXPECT_EQ(param->title, "오리지널 세계 ✨");
}

TEST_F(HmWorldModulesTest, DecorationsShowOneWorldARowAndAskTheTabForMoreAtTheLastRow) {
  auto* module = Make<UI_Contents_HM_WorldDecorate>();
  std::vector<int> asked;
  // Ten records leave the list open and four, further down, end it at once. The callback notes the
  // module's page at the time of the call.
  module->SetData(eHomeModule::WorldList_Admin_WorldHome, 3701, Worlds<WorldViewStructure>(10),
                  [&asked](UI_Contents_HM_WorldDecorate* m) { asked.push_back(m->curPage); });
  EXPECT_EQ(module->scrollView->Datas().size(), 10u);
  EXPECT_FALSE(module->isEndOfData);
  EXPECT_TRUE(module->IsActive);
  EXPECT_TRUE(asked.empty());
  // A drag long enough to bring the last of the ten rows into reach, which is what makes the
  // module call back.
  ASSERT_TRUE(Drag("UICanvas/Module/ScrollView", -8000, 0));
  ASSERT_EQ(asked, (std::vector<int>{1}));
  // The tab adds the page itself: three worlds with keys from 11 bring the rows from 10 to 13.
  module->AddData(Worlds<WorldViewStructure>(3, 11));
  EXPECT_EQ(module->scrollView->Datas().size(), 13u);

  // A new fill replaces all 13 rows instead of adding to them, and it may come without a callback.
  module->SetData(eHomeModule::WorldList_Admin_WorldHome, 3701, Worlds<WorldViewStructure>(4), nullptr);
  EXPECT_TRUE(module->isEndOfData);
  EXPECT_EQ(module->curPage, 1);
  EXPECT_EQ(module->scrollView->Datas().size(), 4u);
}

TEST_F(HmWorldModulesTest, ADecorationCellGivenARowOfAnotherKindLogsIt) {
  auto tree = UI::UI_ContentsUnit_HM_WorldDecorate::BuildTemplate();
  // The canvas takes ownership of the tree, so the raw cell pointer stays valid after the move.
  auto* cell = gm().UICanvas()->Adopt(std::move(tree))->GetComponent<UI::UI_ContentsUnit_HM_WorldDecorate>();
  cell->InitAfterCreation(&gm());
  EXPECT_EQ(cell->txtBtnMain->text, TxtMgr::Get("Visit_World"));
  // The container is empty, so the cell has no world to show: its key becomes -1 and the log names
  // the row index 6.
  cell->OnUpdateScroll(6, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_EQ(cell->worldKey, -1);
  EXPECT_TRUE(host().log().ContainsError("[6]: invalid data!"));
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(std::make_shared<WorldViewStructure>(Worlds<WorldViewStructure>(1, 77)[0]));
  // The same cell then gets a proper row, which shows that the bad one left nothing behind that
  // blocks reuse.
  cell->OnUpdateScroll(7, row, &gm());
  EXPECT_EQ(cell->worldKey, 77);
}

}  // namespace
