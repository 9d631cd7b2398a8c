/*
 * Mounts the module from its own template in a booted guest session and drives it as a host and a
 * user would. One test checks the paging fields and row counts across several fills; the other
 * drags the strip to its end and then taps a card to follow the world key into the next state.
 */
#include "home/feed/explore/ui_contents_explore_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "kit/world/ui_contents_unit_world_small.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace {

using UI::UI_Contents_Explore_World;

// Keys run on from firstKey, so Worlds(3, 20) gives worlds 20, 21 and 22.
std::vector<WorldViewStructure> Worlds(int count, int firstKey = 1) {
  std::vector<WorldViewStructure> worlds(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    worlds[static_cast<size_t>(i)].world_key = firstKey + i;
    worlds[static_cast<size_t>(i)].title = "세계 " + std::to_string(firstKey + i);
  }
  return worlds;
}

class ExploreWorldTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    module = MountTemplate<UI_Contents_Explore_World>("Worlds");
    module->Initialize(&gm());
    host().RunFrames(1);
  }
  // Looks the card up by its index instead of taking the first child, so the order of the strip's
  // objects does not matter. Null when no card with index 0 is present.
  UI::UI_ContentsUnit_World_Small* FirstCard() {
    platform::GameObject* content = module->scrollView->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i)
      if (auto* card = content->child(i)->GetComponent<UI::UI_ContentsUnit_World_Small>(); card && card->index == 0)
        return card;
    return nullptr;
  }
  UI_Contents_Explore_World* module = nullptr;
};

TEST_F(ExploreWorldTest, TheFirstPageSetsTheRowsAndPagingStateAndLaterPagesAddRows) {
  struct Case {
    int count;
    bool endOfData;
  };
  // The page size is 10, so these counts sit on it, just below it, at nothing and above it.
  const Case cases[] = {{10, false}, {9, true}, {0, true}, {12, false}};
  int ends = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // Moved off 1 so that the check below proves SetData resets it.
    module->curPage = 4;
    module->SetData(eHomeModule::WorldList_Admin, 3301, Worlds(c.count),
                    [&ends](UI_Contents_Explore_World*) { ++ends; });
    EXPECT_TRUE(module->IsActive);
    EXPECT_EQ(module->hometab_key, 3301);
    EXPECT_EQ(module->homeModuleType, eHomeModule::WorldList_Admin);
    EXPECT_EQ(module->curPage, 1);
    EXPECT_EQ(module->isEndOfData, c.endOfData);
    EXPECT_EQ(module->ScrollView()->Datas().size(), static_cast<size_t>(c.count));
  }
  // The last case left 12 rows, and 3 more make 15.
  module->AddData(Worlds(3, 20));
  EXPECT_EQ(module->ScrollView()->Datas().size(), 15u);
  module->SetTitle("추천 세계", "지금 뜨는 세계");
  EXPECT_EQ(module->textTitle->text, "추천 세계");
  EXPECT_EQ(module->textDesc->text, "지금 뜨는 세계");
}

TEST_F(ExploreWorldTest, TheListsEndReachesTheHostAndACardOpensItsWorld) {
  std::vector<UI_Contents_Explore_World*> reached;
  module->SetData(eHomeModule::WorldList_Admin, 3301, Worlds(12),
                  [&reached](UI_Contents_Explore_World* v) { reached.push_back(v); });
  // A pull far to the left, meant to pass all 12 cards in one go.
  ASSERT_TRUE(Drag("UICanvas/Worlds/ScrollView", -6000, 0));
  ASSERT_FALSE(reached.empty());
  EXPECT_EQ(reached.front(), module);

  host().RunFrames(2);
  // The refill has no end handler, and its first world has key 40, the key expected in the opened
  // state's parameter.
  module->SetData(eHomeModule::WorldList_Admin, 3301, Worlds(3, 40), nullptr);
  host().RunFrames(2);
  UI::UI_ContentsUnit_World_Small* card = FirstCard();
  ASSERT_NE(card, nullptr);
  card->btnMain->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  auto* param = dynamic_cast<const WorldCommonStateParam*>(Current<GameState::StateWorldHome>()->StateParam.get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldKey, 40);
  EXPECT_EQ(param->cmd, 0);
}

}  // namespace
