/*
 * Drives the tag screen against the loopback backend and checks its paging, its failures and the
 * ways in and out of it. The tests open a tag through OpenTag, push the list to its end with
 * ReachEnd and compare the pages the server saw with the rows the popup holds. Both helpers wait
 * for the wire to go quiet, so counts are read after the replies have landed. Tests that need a
 * request still pending scroll the list themselves instead.
 */
#include "home/tags/state_tag_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "home/tags/ui_popup_tag_list.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"

namespace {

constexpr const char* kPopup = "UICanvas/PopupPanel/UI_Popup_TagList";
// The backend's tags of 0, 29, 30 and 31 worlds.
constexpr int kEmptyTag = 901;
constexpr int kTag29 = 902;
constexpr int kTag30 = 903;
constexpr int kTag31 = 904;

class TagSearchTest : public testhost::FeatureFixture {
 protected:
  // Pass boot as false when the test has booted already, for instance to set a fault before the
  // first page is asked. The log is cleared after booting, so it holds only what opening the tag
  // sent. Returns null if the screen did not open or is no longer current.
  UI::UI_Popup_TagList* OpenTag(int tagKey, bool boot = true) {
    if (boot) Boot(Who::Guest, WithPreference("Tutorial", 1));
    ForgetRequests();
    auto param = std::make_shared<TagSearchStateParam>();
    param->tagKey = tagKey;
    param->tag = "용사 파티";
    if (!Open("StateTagSearch", param)) return nullptr;
    WaitForQuietWire("the first page");
    auto* state = Current<GameState::StateTagSearch>();
    return state ? state->Popup() : nullptr;
  }
  // Scrolls the popup's list to its last row, as a reader reaching its end.
  void ReachEnd(UI::UI_Popup_TagList* popup) {
    platform::LoopScrollRect* rect = popup->scroll->RecyclingScrollRect();
    // Goes to the top first, so the jump to the last row is a real move even when the previous
    // call ended there.
    rect->ScrollToCell(0, 0);
    host().RunFrames(2);
    // Needs at least one row, since an empty list would give index -1.
    rect->ScrollToCell(popup->RowCount() - 1, 0);
    host().RunFrames(2);
    WaitForQuietWire("the next page");
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const backend::RecordedRequest& r : RequestsTo("/api/maintaglist_V1")) pages.push_back(*r.Field("page"));
    return pages;
  }
};

TEST_F(TagSearchTest, TheWorldsComeThirtyAPageUntilAPageComesBackEmpty) {
  struct Case {
    const char* name;
    int tagKey;
    int firstRows;
    // Pages asked after the first, by reaching the end three times, and the rows then.
    std::vector<std::string> later;
    int rows;
  };
  // A page holds 30 worlds. With 29, the short first page already ends the paging. With 31, page 2
  // brings one row and page 3 none, so the third ReachEnd asks nothing more.
  const Case cases[] = {
      {"no worlds", kEmptyTag, 0, {}, 0},
      {"29 worlds: the first page is the only one", kTag29, 29, {}, 29},
      {"30 worlds: an empty page 2 ends the paging", kTag30, 30, {"2"}, 30},
      {"31 worlds: a short page 2 does not end it, the empty page 3 does", kTag31, 30, {"2", "3"}, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI::UI_Popup_TagList* popup = OpenTag(c.tagKey);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PagesAsked(), std::vector<std::string>{"1"});
    EXPECT_EQ(Field("/api/maintaglist_V1", "paginate"), "30");
    EXPECT_EQ(popup->RowCount(), c.firstRows);
    EXPECT_EQ(popup->topUI->txtLeftTitle->text, "#용사 파티");
    ForgetRequests();
    if (c.firstRows > 0)
      for (int i = 0; i < 3; ++i) ReachEnd(popup);
    EXPECT_EQ(PagesAsked(), c.later);
    EXPECT_EQ(popup->RowCount(), c.rows);
  }
}

TEST_F(TagSearchTest, AFailedPageTakesItsCounterBackAndIsAskedAgain) {
  // Two kinds of failure: an HTTP error, and a reply with status 200 whose body carries an error.
  // Both must leave the pager in the same state.
  const backend::Fault faults[] = {
      {backend::Fault::Status, 500, R"({"message":"down"})", 0, 1},
      {backend::Fault::Status, 200, R"({"result":{"err":9,"msg":""}})", 0, 1},
  };
  for (const backend::Fault& fault : faults) {
    SCOPED_TRACE(fault.status);
    UI::UI_Popup_TagList* popup = OpenTag(kTag31);
    ASSERT_NE(popup, nullptr);
    server().SetFault("/api/maintaglist_V1", fault);
    ForgetRequests();
    ReachEnd(popup);
    EXPECT_EQ(PagesAsked(), std::vector<std::string>{"2"});
    EXPECT_FALSE(popup->pager.IsCommunicating());
    // The counter is back at 1, so the next request is for page 2 again rather than page 3.
    EXPECT_EQ(popup->pager.CurPage(), 1);
    EXPECT_EQ(popup->RowCount(), 30);
    ForgetRequests();
    ReachEnd(popup);
    ASSERT_FALSE(PagesAsked().empty());
    // Only the first page asked is checked; once page 2 has arrived, the same scroll may go on to
    // ask for page 3.
    EXPECT_EQ(PagesAsked().front(), "2") << "the failed page again";
    EXPECT_EQ(popup->RowCount(), 31);
    server().ClearFaults();
  }
}

TEST_F(TagSearchTest, ARefusedFirstPageLeavesThePopupEmptyAndItsCloseStillLeaves) {
  Boot(Who::Guest, WithPreference("Tutorial", 1));
  // Set after booting and before opening, so the very first page is refused; this is why OpenTag
  // is told not to boot again.
  server().SetFault("/api/maintaglist_V1", {backend::Fault::Status, 200, R"({"result":{"err":9,"msg":""}})", 0, -1});
  UI::UI_Popup_TagList* popup = OpenTag(kTag30, false);
  ASSERT_NE(popup, nullptr) << "the load ended";
  EXPECT_EQ(popup->RowCount(), 0);
  ASSERT_TRUE(Tap(std::string(kPopup) + "/TopUI/BtnClose"));
  ASSERT_TRUE(WaitForState("StateMain"));
}

TEST_F(TagSearchTest, TheBackKeyLeavesOnlyWithNoPopupInFrontAndTheScreenTakesItsPopupAlong) {
  UI::UI_Popup_TagList* popup = OpenTag(kTag30);
  ASSERT_NE(popup, nullptr);
  auto* front = gm().ShowUI<UI::UI_Popup_Common_A>();
  ASSERT_NE(front, nullptr);
  host().RunFrames(1);
  host().PressBack();
  host().RunFor(1);
  EXPECT_EQ(CurrentStateName(), "StateTagSearch") << "the popup in front took the key";
  // With the front popup gone, the next back key belongs to the tag screen.
  gm().DestroyUI(front);
  host().RunFrames(2);
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  host().RunFor(1);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_TagList>(), nullptr) << "no popup left bound to the ended screen";
  // The main screen has the back key again: it asks whether to quit.
  EXPECT_FALSE(gm().IsAnyPopupActive());
  host().PressBack();
  host().RunFrames(3);
  EXPECT_TRUE(gm().IsAnyPopupActive());
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

TEST_F(TagSearchTest, AWorldOpensItsHomeAndComingBackLoadsTheFirstPageAgain) {
  UI::UI_Popup_TagList* popup = OpenTag(kTag29);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(std::string(kPopup) + "/Scroll/Content/UI_ContentsUnit_Worldlist/BtnMain"));
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  // While the world is open the popup is hidden, not destroyed, so the pointer can still be used
  // here.
  EXPECT_FALSE(popup->gameObject().activeSelf());
  ForgetRequests();
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateTagSearch"));
  WaitForQuietWire("the reload");
  EXPECT_EQ(PagesAsked(), std::vector<std::string>{"1"});
  // Fetched again through the state, because the reload need not show the same popup object.
  UI::UI_Popup_TagList* shown = Current<GameState::StateTagSearch>()->Popup();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gameObject().activeSelf());
  EXPECT_EQ(shown->RowCount(), 29);
}

}  // namespace

namespace {

TEST_F(TagSearchTest, LeavingWhileAPageIsOutAddsNothingAnywhere) {
  UI::UI_Popup_TagList* popup = OpenTag(kTag31);
  ASSERT_NE(popup, nullptr);
  platform::LoopScrollRect* rect = popup->scroll->RecyclingScrollRect();
  // Scrolls without waiting, unlike ReachEnd, so page 2 is still out when the state is popped.
  rect->ScrollToCell(popup->RowCount() - 1, 0);
  host().RunFrames(1);
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  // The late reply has to land before the check, or the test would pass without having met it.
  WaitForQuietWire("the page that was out");
  host().RunFor(1);
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_TagList>(), nullptr);
}

}  // namespace
