/*
 * Tests the info popup in a booted game: its two texts, its delayed close by button, and the back
 * key with another popup in front. AddInfoPopup makes the template known before ShowInfo asks for
 * the popup.
 */
#include "home/feed/tabs/ui_popup_info.h"

#include <gtest/gtest.h>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"

namespace {

class UIPopupInfoTest : public testhost::FeatureFixture {
 protected:
  static void AddInfoPopup(testhost::TestHost::Options& options) {
    // Taken out before the field is overwritten, so the new function can still run the
    // registrations that were there.
    auto pages = std::move(options.registerTemplates);
    options.registerTemplates = [pages](platform::TemplateRegistry& r) {
      if (pages) pages(r);
      // The check keeps a template that the earlier registrations already supplied.
      if (!r.Has("UI_Popup_Info")) r.Register("UI_Popup_Info", [] { return UI::UI_Popup_Info::BuildTemplate(); });
    };
  }
  UI::UI_Popup_Info* ShowInfo() {
    auto* popup = gm().ShowUI<UI::UI_Popup_Info>();
    if (popup) popup->SetData(TxtMgr::Get("HM_Guide_1"));
    host().RunFrames(1);
    return popup;
  }
  bool InfoShown() { return gm().GetUILoaded<UI::UI_Popup_Info>() != nullptr; }
};

TEST_F(UIPopupInfoTest, ItShowsItsTextUnderItsTitleAndItsCloseButtonClosesItAfterItsTween) {
  Boot(Who::Guest, AddInfoPopup);
  UI::UI_Popup_Info* popup = ShowInfo();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("HM_Guide_1"));
  EXPECT_EQ(popup->topBar->txtLeftTitle->text, TxtMgr::Get("Popup_Info_1"));
  // Fires the click stream directly, without a touch on the screen.
  popup->topBar->btnClose->onClick().OnNext();
  host().RunFrames(1);
  EXPECT_TRUE(InfoShown()) << "it plays its way out first";
  ASSERT_TRUE(RunUntil([&] { return !InfoShown(); }, "the popup to close"));
}

TEST_F(UIPopupInfoTest, TheBackKeyClosesItOnlyWhenNoPopupStandsInFrontOfIt) {
  Boot(Who::Guest, AddInfoPopup);
  ASSERT_NE(ShowInfo(), nullptr);
  auto* front = gm().ShowUI<UI::UI_Popup_Common_A>();
  ASSERT_NE(front, nullptr);
  host().RunFrames(1);
  host().PressBack();
  // A full second outlasts the 0.25 second tween, so a popup that had wrongly begun to close would
  // be gone by the check.
  host().RunFor(1);
  EXPECT_TRUE(InfoShown());

  // With the front popup removed, the same key must now reach the info popup.
  gm().DestroyUI(front);
  host().RunFrames(2);
  host().PressBack();
  ASSERT_TRUE(RunUntil([&] { return !InfoShown(); }, "the back key to close the popup"));
  EXPECT_EQ(CurrentStateName(), "StateMain") << "the key closed the popup only";
}

}  // namespace
