/*
 * Tests the intro module: a header tap changes its height, arrows and opacity, its texts come from
 * the text table, and its buttons move the panels and open the guide's link. The tests press the
 * buttons as a user would and read the public parts afterwards.
 */
#include "home/feed/explore/ui_contents_home_intro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Home_Intro;

class HomeIntroTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    intro = MountTemplate<UI_Contents_Home_Intro>("Intro");
    intro->Initialize(&gm());
    host().RunFrames(1);
  }
  UI_Contents_Home_Intro* intro = nullptr;
};

TEST_F(HomeIntroTest, TheHeaderFoldsAndOpensTheIntro) {
  struct Look {
    const char* name;
    bool tap;
    bool open;
    float height;
    float alpha;
  };
  // The looks are steps on one view, so their order matters: each tap flips the state left by the
  // step before.
  const Look looks[] = {
      {"folded when made", false, false, 50, 1},
      {"opened by a tap", true, true, 294, 0.5f},
      {"folded by the next", true, false, 50, 1},
  };
  for (const Look& l : looks) {
    SCOPED_TRACE(l.name);
    if (l.tap) intro->btnAction->OnPointerClick();
    EXPECT_EQ(intro->IsOpen(), l.open);
    EXPECT_EQ(intro->objContents->activeSelf(), l.open);
    EXPECT_EQ(intro->objArrowUp->activeSelf(), l.open);
    EXPECT_EQ(intro->objArrowDown->activeSelf(), !l.open);
    EXPECT_FLOAT_EQ(intro->rtfRoot->sizeDelta.y, l.height);
    EXPECT_FLOAT_EQ(intro->layout->preferredHeight, l.height);
    EXPECT_FLOAT_EQ(intro->imgIcon->color.a, l.alpha);
    EXPECT_FLOAT_EQ(intro->textTitle->color.a, l.alpha);
    EXPECT_FLOAT_EQ(intro->imgIcon->color.r, 1) << "only the opacity changes";
  }
}

TEST_F(HomeIntroTest, ItsTextsComeFromTheirKeysAndItsButtonRunsItsAction) {
  EXPECT_EQ(intro->textTitle->text, TxtMgr::Get("Home_Intro_Title"));
  EXPECT_EQ(intro->textContent_2_1->text, TxtMgr::Get("World"));
  EXPECT_EQ(intro->textContent_3_3->text, TxtMgr::Get("Guide_3_3"));
  EXPECT_EQ(intro->textSeeMoreBtn->text, TxtMgr::Get("Home_Intro_Next_Btn"));

  HomeModuleGuideStructure guide;
  guide.link_url = "https://guide.example/intro";
  guide.hometablist_type = static_cast<int>(eHomeModuleActionType::ExternalLink);
  intro->SetData(guide);
  EXPECT_TRUE(intro->IsActive);
  EXPECT_EQ(intro->link, guide.link_url);
  EXPECT_EQ(intro->actionType, eHomeModuleActionType::ExternalLink);
  // The panels lie inside the contents, which start folded, so these are opened before the panel
  // buttons are used.
  intro->SetActiveContents(true);
  host().RunFrames(1);

  // The way back from the second panel is that panel's own button, btnPrev[1]. Each RunFor gives
  // the snap time to arrive before the index is read.
  intro->btnNext[0]->OnPointerClick();
  host().RunFor(1);
  EXPECT_EQ(intro->scrollSnap->ClosestIndex(), 1);
  intro->btnPrev[1]->OnPointerClick();
  host().RunFor(1);
  EXPECT_EQ(intro->scrollSnap->ClosestIndex(), 0);
  intro->btnPrev[0]->OnPointerClick();
  host().RunFor(1);
  EXPECT_EQ(intro->scrollSnap->ClosestIndex(), 0) << "the first panel stays the first";

  intro->btnSeeMore->OnPointerClick();
  // Comparing the whole list also shows that the link opened once and that the panel buttons
  // opened nothing.
  EXPECT_EQ(host().device().openedUrls, std::vector<std::string>{guide.link_url});
}

}  // namespace
