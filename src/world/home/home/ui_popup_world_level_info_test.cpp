/*
 * Checks the world level popup at two depths. Some tests build it straight from its template with
 * Make and call InitPage themselves, so no request is involved. The others go through Open against
 * a stubbed route, and wait with RunUntil or WaitForQuietWire because the reply comes from another
 * thread. Levels and LevelListReply produce the same records, once as structures and once as JSON,
 * with a member count of 100 times the level.
 */
#include "world/home/home/ui_popup_world_level_info.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_WorldLevel;
using UI::UI_Popup_WorldLevel_Info;

std::vector<WorldUserLevelInfoStructure> Levels(std::vector<int32_t> lvs) {
  std::vector<WorldUserLevelInfoStructure> out;
  for (int32_t lv : lvs) {
    WorldUserLevelInfoStructure s;
    s.lv = lv;
    s.membercnt = lv * 100;
    out.push_back(s);
  }
  return out;
}

std::vector<int32_t> OneToHundred() {
  std::vector<int32_t> lvs;
  for (int32_t lv = 1; lv <= 100; ++lv) lvs.push_back(lv);
  return lvs;
}

std::string LevelListReply(const std::vector<int32_t>& lvs) {
  std::string body = R"({"result":{"err":0,"msg":"success"},"level":[)";
  // The comma goes before every entry but the first, so an empty list still gives valid JSON.
  for (size_t i = 0; i < lvs.size(); ++i)
    body += (i ? "," : "") + std::string(R"({"lv":)") + std::to_string(lvs[i]) + R"(,"membercnt":)" +
            std::to_string(lvs[i] * 100) + "}";
  return body + "]}";
}

class WorldLevelPopupTest : public testhost::FeatureFixture {
 protected:
  UI_Popup_WorldLevel_Info* Make() {
    auto* popup =
        gm().UICanvas()->Adopt(UI_Popup_WorldLevel_Info::BuildTemplate())->GetComponent<UI_Popup_WorldLevel_Info>();
    // The host is handed over by hand here, since the popup does not come from ShowUI.
    popup->InitAfterCreation(&gm());
    host().RunFrames(1);
    return popup;
  }
  static int LitNodes(const UI_Popup_WorldLevel_Info& popup) {
    int lit = 0;
    // Reads each node's own switch, which is the one InitPage sets, rather than whether its
    // parents are visible too.
    for (auto* node : popup.objWorldNodes) lit += node->activeSelf() ? 1 : 0;
    return lit;
  }
  static std::vector<std::string> RowTexts(const UI_Popup_WorldLevel_Info& popup) {
    std::vector<std::string> texts;
    for (auto* row : popup.worldLevelList) texts.push_back(row->textLevel->text);
    return texts;
  }
  // The sheet shown and filled; the host may load the view ahead of time without either.
  UI_Popup_WorldLevel_Info* Shown() {
    auto* popup = gm().GetUILoaded<UI_Popup_WorldLevel_Info>();
    if (!popup || !popup->gameObject().activeInHierarchy() || popup->worldLevelList.empty()) return nullptr;
    // An empty first row means InitPage has not filled the sheet yet. This works because the lists
    // used with Open begin with level 1, the first milestone.
    return popup->worldLevelList[0]->textLevel->text.empty() ? nullptr : popup;
  }
};

TEST_F(WorldLevelPopupTest, TheTrackLightsOneNodeForEveryTenLevels) {
  Start();
  struct Case {
    int32_t level;
    int lit;
  };
  // Covers the edges of the division: 9 stays below the first node and 10 reaches it, 0 and -20
  // light none, and 250 would ask for 25 nodes but only ten exist.
  const Case cases[] = {{1, 0}, {9, 0}, {10, 1}, {57, 5}, {100, 10}, {0, 0}, {-20, 0}, {250, 10}};
  auto* popup = Make();
  ASSERT_EQ(popup->objWorldNodes.size(), 10u);
  for (const Case& c : cases) {
    // The nodes depend on the level alone, so an empty list will do. The same popup serves every
    // case, which also proves that nodes go dark again: level 0 follows level 100.
    popup->InitPage({}, c.level);
    EXPECT_EQ(LitNodes(*popup), c.lit) << "level " << c.level;
  }
}

TEST_F(WorldLevelPopupTest, RowsTakeTheMilestonesInOneForwardWalk) {
  Start();
  auto Row = [](int lv) { return TxtMgr::Get("Level_Lv_Lower", lv); };
  struct Case {
    const char* name;
    std::vector<int32_t> levels;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"levels 1 to 100 fill the eleven milestones in order",
       OneToHundred(),
       {Row(1), Row(10), Row(20), Row(30), Row(40), Row(50), Row(60), Row(70), Row(80), Row(90), Row(100)}},
      {"a missing milestone leaves it and the rest unfilled",
       {1, 10, 30, 40, 50},
       {Row(1), Row(10), "", "", "", "", "", "", "", "", ""}},
      {"a list in another order fills only up to where it breaks",
       {1, 20, 10, 30},
       {Row(1), Row(10), "", "", "", "", "", "", "", "", ""}},
      {"no list", {}, {"", "", "", "", "", "", "", "", "", "", ""}},
  };
  // Each case gets a new popup, because texts left by an earlier case would hide a milestone that
  // was not filled.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Make();
    popup->InitPage(Levels(c.levels), 57);
    EXPECT_EQ(RowTexts(*popup), c.rows);
    // Without a filled first row there is no member count or picture to compare. Otherwise the row
    // holds level 1, so the count is 1 * 100.
    if (!c.rows[0].empty()) {
      EXPECT_EQ(popup->worldLevelList[0]->textMaxMemberCnt->text, TxtMgr::Get("MemberCount", 100));
      ASSERT_NE(popup->worldLevelList[0]->imgLevel->sprite, nullptr);
      EXPECT_EQ(popup->worldLevelList[0]->imgLevel->sprite->name, "world_lv1");
    }
    // The guide texts and the member title do not come from the list, so they are expected in the
    // empty case as well.
    EXPECT_EQ(popup->txtGuide_1->text, TxtMgr::Get("WorldLevel_Guilde_1"));
    EXPECT_EQ(popup->worldLevelList[0]->textMaxMemberTitle->text, TxtMgr::Get("WorldMember_Amount"));
    platform::GameObject::Destroy(&popup->gameObject());
    host().RunFrames(1);
  }
}

TEST_F(WorldLevelPopupTest, ATapOnTheTitleBarMovesTheSheetToItsTop) {
  Start();
  auto* popup = Make();
  popup->InitPage(Levels(OneToHundred()), 57);
  // Starts from the bottom; at the top already, the check would pass even if the tap did nothing.
  popup->scrollRect->SetVerticalNormalizedPosition(0);
  ASSERT_TRUE(Tap("UICanvas/UI_Popup_WorldLevel_Info/TopUI/BtnTop"));
  EXPECT_FLOAT_EQ(popup->scrollRect->verticalNormalizedPosition(), 1);
}

TEST_F(WorldLevelPopupTest, ARowWithoutMemberTextsShowsItsLevelAndPictureOnly) {
  Start();
  // The last argument leaves out the member texts, so InitContentUnit has to cope with their null
  // pointers.
  auto* row = UI_ContentsUnit_WorldLevel::BuildUnder(gm().UICanvas(), "Row", false);
  host().RunFrames(1);
  row->InitContentUnit(Levels({40})[0], &gm());
  EXPECT_EQ(row->textLevel->text, TxtMgr::Get("Level_Lv_Lower", 40));
  EXPECT_EQ(row->textMaxMemberCnt, nullptr);
  EXPECT_EQ(row->textMaxMemberTitle, nullptr);
  ASSERT_NE(row->imgLevel->sprite, nullptr);
  EXPECT_EQ(row->imgLevel->sprite->name, "world_lv40");
  EXPECT_EQ(row->textPayChapter->text, "") << "never written";
}

TEST_F(WorldLevelPopupTest, OpeningAsksForTheLevelListAndShowsTheSheetOrTheErrorCode) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  gm().LoadToastMessage();
  // The backend answers on its own thread.
  auto refuse = std::make_shared<std::atomic<bool>>(false);
  // The handler holds its own share of the flag, which therefore stays valid for as long as the
  // route exists, and is atomic because two threads use it.
  server().AddRoute("POST", "/api/worlduserlevellist", [refuse](const backend::RecordedRequest&) {
    if (*refuse) return backend::Reply{200, R"({"result":{"err":3,"msg":"fail"}})"};
    return backend::Reply{200, LevelListReply(OneToHundred())};
  });
  // Lives to the end of the test, so the replies to both openings still find their owner.
  platform::Lifetime caller;
  UI_Popup_WorldLevel_Info::Open(&gm(), 57, caller.Ref());
  ASSERT_TRUE(RunUntil([&] { return Shown() != nullptr; }, "the level sheet"));
  // The request carries kLevelType, not the world's level 57.
  EXPECT_EQ(Field("/api/worlduserlevellist", "lv_type"), "1");
  UI_Popup_WorldLevel_Info* popup = Shown();
  EXPECT_EQ(LitNodes(*popup), 5);
  EXPECT_EQ(popup->worldLevelList.back()->textLevel->text, TxtMgr::Get("Level_Lv_Lower", 100));
  EXPECT_EQ(popup->topUI->txtLeftTitle->text, TxtMgr::Get("Popup_WorldLevel_Info_Title"));

  gm().OpenPopupNormal("", "앞에 선 팝업");
  host().RunFrames(1);
  host().PressBack();
  // A wrong close would destroy the sheet only after its reverse tween, so a check right after the
  // key press could miss it.
  host().RunFrames(30);
  EXPECT_NE(Shown(), nullptr) << "the back key belongs to the popup in front";

  ASSERT_TRUE(RunUntil([&] { return !gm().IsAnyPopupActive() || Shown(); }, "the front popup to settle"));
  host().PressBack();
  ASSERT_TRUE(RunUntil([&] { return gm().GetUILoaded<UI_Popup_WorldLevel_Info>() == nullptr; }, "the sheet to go"))
      << "the back key closes the front sheet and the closing routine destroys it";

  *refuse = true;
  ForgetRequests();
  UI_Popup_WorldLevel_Info::Open(&gm(), 57, caller.Ref());
  ASSERT_TRUE(WaitForQuietWire("the refused list"));
  // The code 3 in the refused reply must reach the toast text.
  ASSERT_TRUE(RunUntil([&] { return FindText(TxtMgr::Get("Toast_Error_Code", 3)) != nullptr; }, "the error toast"));
  EXPECT_EQ(Shown(), nullptr) << "no sheet on a refusal";
}

TEST_F(WorldLevelPopupTest, AReplyAfterTheCallerIsGoneOpensNothing) {
  Boot(Who::SampleUser, WithPreference("Tutorial", 1));
  // The reply waits until the caller is gone for certain.
  auto release = std::make_shared<std::atomic<bool>>(false);
  server().AddRoute("POST", "/api/worlduserlevellist", [release](const backend::RecordedRequest&) {
    // The wait is bounded at 500 * 10 ms, about five seconds, so a test that stops early does not
    // hold the server thread for good.
    for (int i = 0; i < 500 && !*release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return backend::Reply{200, LevelListReply(OneToHundred())};
  });
  auto* caller = platform::GameObject::Create("Caller", gm().UICanvas())->AddComponent<platform::Image>();
  // Any component can be the owner; here it is an image whose object is destroyed while the
  // request is still open.
  UI_Popup_WorldLevel_Info::Open(&gm(), 57, caller->Ref());
  platform::GameObject::Destroy(&caller->gameObject());
  host().RunFrames(1);
  *release = true;
  ASSERT_TRUE(WaitForQuietWire("the level list"));
  // A few more frames give a sheet opened by mistake the time to appear before the check.
  host().RunFrames(5);
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
