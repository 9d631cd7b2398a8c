/*
 * Runs one card through four kinds of world and checks which badge, title or block mark each
 * leaves visible. The same card is reused for the whole table, so a part left on by an earlier row
 * would fail a later one. Taps are collected along the way and compared once at the end, which
 * shows that the blocked world alone went unreported.
 */
#include "kit/reading/ui_contents_novel_page2_1.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "services/world/manage_world_category_detail_state_param.h"

namespace UI {
namespace {

using platform::GameObject;

TEST(NovelPageWorldCardTest, ShowsTheBadgeOfTheWorldsKindTheTitleOrTheBlockMarkAndReportsTheWorld) {
  // The texts come from a small table set here, so the expected strings are fixed by the test
  // itself. {0} takes the world's level.
  TxtMgr::SetTable({{"Level_Lv_Lower", "Lv.{0}"},
                    {"World_Shortcut_Guide_F_Category", "세계관 보러 가기"},
                    {"Original", "오리지널"},
                    {"Blocked_World", "차단된 세계관입니다"}});
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  GameObject* canvas = GameObject::Create("Canvas", &runtime.scene().root());
  canvas->transform().sizeDelta = {1080, 1920};
  canvas->transform().anchoredPosition = {540, 960};
  auto* card = canvas->Adopt(UI_Contents_NovelPage2_1::BuildTemplate())->GetComponent<UI_Contents_NovelPage2_1>();
  // With no UI the grade sprite is not set and a blocked tap opens nothing; the handler checks for
  // both.
  card->InitAfterCreation(nullptr);
  runtime.Tick();
  std::vector<int> tapped;
  card->onClickGotoWorld = [&](int32_t worldKey) { tapped.push_back(worldKey); };
  struct Case {
    const char* name;
    int original;
    int blocked;
    bool official, contract, normal, title;
  };
  // Types 0 and 3 both land on the normal badge, since only 1 and 2 have one of their own.
  const Case cases[] = {
      {"an official world", 1, 0, true, false, false, true},
      {"a contract world", 2, 0, false, true, false, true},
      {"an ordinary world", 0, 0, false, false, true, true},
      {"a blocked ordinary world", 3, 1, false, false, true, false},
  };
  int worldKey = 100;
  for (const Case& c : cases) {
    ManageWorldCategoryDetailStateParam param;
    // The rows get keys 101 to 104 in table order.
    param.worldKey = ++worldKey;
    param.worldTitle = "별빛 항구";
    param.original_type = c.original;
    param.world_block_type = c.blocked;
    param.world_lv = 7;
    card->SetData(param);
    EXPECT_EQ(card->objOfficial->activeSelf(), c.official) << c.name;
    EXPECT_EQ(card->objContract->activeSelf(), c.contract) << c.name;
    EXPECT_EQ(card->objNormal->activeSelf(), c.normal) << c.name;
    EXPECT_EQ(card->txtTitle->gameObject().activeSelf(), c.title) << c.name;
    // Title and block mark share one place, so exactly one of them is active.
    EXPECT_EQ(card->objBlock->activeSelf(), !c.title) << c.name;
    if (c.normal) {
      EXPECT_EQ(card->txtLevel->text, "Lv.7") << c.name;
    }
    EXPECT_EQ(card->txtGuide->text, "세계관 보러 가기") << c.name;
    // The tap counts as clicked even on the blocked world, because the block is decided in the
    // handler and the button stays enabled.
    EXPECT_EQ(runtime.scene().Tap(&card->btnGotoWorld->gameObject()), platform::TapResult::Clicked) << c.name;
  }
  // A blocked world answers its tap with a popup instead.
  EXPECT_EQ(tapped, (std::vector<int>{101, 102, 103}));
  // The table is static, so it is emptied for whichever test runs next.
  TxtMgr::Clear();
}

}  // namespace
}  // namespace UI
