/*
 * Exercises the contest popup in a booted app by firing its buttons' click events and letting
 * frames run. The checks then look at what a user would notice: whether the popup is still up,
 * which state is current and which addresses the device was asked to open.
 */
#include "home/feed/ui_popup_contest_1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace {

class UIPopupContest1Test : public testhost::FeatureFixture {
 protected:
  // Can return null when the popup was not created, so callers assert on the result before using
  // it.
  UI::UI_Popup_Contest_1* Show(int worldKey, const std::string& url) {
    auto* popup = gm().ShowUI<UI::UI_Popup_Contest_1>();
    if (popup) popup->SetPopup(worldKey, url, "단편 공모전 🏆");
    host().RunFrames(1);
    return popup;
  }
  // A popup that is no longer loaded and one that is loaded but inactive both count as not shown.
  bool Shown() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Contest_1>();
    return popup && popup->gameObject().activeInHierarchy();
  }
};

TEST_F(UIPopupContest1Test, TheHeaderShowsTheTitleAndItsCloseButtonClosesThePopup) {
  Boot();
  UI::UI_Popup_Contest_1* popup = Show(3, "https://contest.example/3");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->header->txtLeftTitle->text, "단편 공모전 🏆");
  EXPECT_TRUE(popup->header->btnClose->gameObject().activeSelf());
  // The template sets no height for this button, so this also proves that Awake has run.
  EXPECT_FLOAT_EQ(popup->btnJoin->transform().sizeDelta.y, UI::UI_Popup_Contest_1::BOTTOM_BUTTON_HEIGHT);
  popup->header->btnClose->onClick().OnNext();
  host().RunFrames(2);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(UIPopupContest1Test, JoiningOpensTheContestsWorldWhenItHasOneAndClosesThePopupEitherWay) {
  struct Case {
    int worldKey;
    const char* state;
  };
  // Zero and a negative key both stand for a contest without a world, which checks the boundary as
  // well as the sign.
  const Case cases[] = {{0, "StateMain"}, {-2, "StateMain"}, {12, "StateWorldHome"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worldKey);
    Boot();
    UI::UI_Popup_Contest_1* popup = Show(c.worldKey, "https://contest.example/1");
    ASSERT_NE(popup, nullptr);
    popup->btnJoin->onClick().OnNext();
    host().RunFrames(2);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(WaitForState(c.state));
    // Entered only for key 12; the other two cases remain in StateMain and have no parameter to
    // inspect.
    if (auto* worldHome = Current<GameState::StateWorldHome>()) {
      auto* param = dynamic_cast<const WorldCommonStateParam*>(worldHome->StateParam.get());
      ASSERT_NE(param, nullptr);
      EXPECT_EQ(param->worldKey, c.worldKey);
    }
  }
}

TEST_F(UIPopupContest1Test, TheLinkOpensOnlyAWebAddressAndNeverClosesThePopup) {
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://contest.example/1", true}, {"HTTP://contest.example/2", true},   {"", false},
      {"javascript:alert(1)", false},      {"intent://scan/#Intent;end", false}, {"file:///etc/passwd", false},
      {"contest.example/3", false},
  };
  // Booting anew for each case lets the expected list hold just that case's link, or nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Boot();
    UI::UI_Popup_Contest_1* popup = Show(4, c.url);
    ASSERT_NE(popup, nullptr);
    popup->btnUrl->onClick().OnNext();
    host().RunFrames(2);
    // The address must arrive unchanged, so the upper-case scheme is expected back in upper case.
    EXPECT_EQ(host().device().openedUrls, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

}  // namespace
