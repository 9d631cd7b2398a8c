/*
 * Runs the title bar on a page in a test host. One test walks a single bar through its title forms
 * and compares which parts are switched on; the other taps the close button and the top strip
 * before and after their callbacks are set.
 */
#include "app/controls/ui_contents_total_depth_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "testing/test_host.h"

namespace UI {
namespace {

using platform::GameObject;

class TotalDepthMenuTest : public ::testing::Test {
 protected:
  TotalDepthMenuTest() {
    GameObject* page = GameObject::Create("Page", &host_.runtime().scene().root());
    // The bar stretches to its parent's width, so the page needs a size of its own.
    page->transform().sizeDelta = {1080, 1920};
    page->transform().anchoredPosition = {540, 960};
    bar_ = UI_Contents_TotalDepthMenu::BuildUnder(page, "TopBar");
    // Gives the bar the host that the icon title's sprite lookup needs.
    bar_->Initialize(&host_.host());
  }
  // Holds the six flags together, so one comparison also catches a part that changed when it
  // should have stayed.
  struct Shown {
    bool left, centre, iconGroup, icon, message, close;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  // Reads each object's own flag, not whether it can be seen: icon is true in the left-title rows
  // although its group is off.
  Shown Now() const {
    return {bar_->txtLeftTitle->gameObject().activeSelf(),
            bar_->txtCenterTitle->gameObject().activeSelf(),
            bar_->objIconTitle->activeSelf(),
            bar_->imgIconTitle->gameObject().activeSelf(),
            bar_->objMessageIcon->activeSelf(),
            bar_->btnClose->gameObject().activeSelf()};
  }

  testhost::TestHost host_;
  UI_Contents_TotalDepthMenu* bar_ = nullptr;
};

TEST_F(TotalDepthMenuTest, EachTitleFormShowsItsOwnPartsAndKeepsTheRest) {
  // The rows run in order on the same bar and each builds on the one before. The second expects
  // the close button hidden because the first hid it, so reordering them changes the right
  // answers.
  struct Case {
    const char* name;
    std::function<void(UI_Contents_TotalDepthMenu&)> set;
    Shown shown;
  } cases[] = {
      {"left without close",
       [](auto& b) { b.SetData_LeftTextTitleOnly("제목", false); },
       {true, false, false, true, false, false}},
      {"centre keeps close hidden",
       [](auto& b) { b.SetData_CenterTextTitleOnly("가운데"); },
       {false, true, false, true, false, false}},
      {"left with close",
       [](auto& b) { b.SetData_LeftTextTitleOnly("제목", true); },
       {true, false, false, true, false, true}},
      {"centre keeps close shown",
       [](auto& b) { b.SetData_CenterTextTitleOnly("가운데"); },
       {false, true, false, true, false, true}},
      {"message icon",
       [](auto& b) { b.SetData_TextWithMessageIcon("메시지"); },
       {false, false, true, false, true, true}},
      {"icon keeps the icon image and message icon as they were",
       [](auto& b) { b.SetData_TextWithIcon("아이콘", "icon_book"); },
       {false, false, true, false, true, true}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.set(*bar_);
    EXPECT_EQ(Now(), k.shown);
  }
  // Hidden titles keep their last text, so all three can be checked after the loop.
  EXPECT_EQ(bar_->txtLeftTitle->text, "제목");
  EXPECT_EQ(bar_->txtCenterTitle->text, "가운데");
  EXPECT_EQ(bar_->txtIconTitle->text, "아이콘");
  ASSERT_TRUE(bar_->imgIconTitle->sprite);
  EXPECT_EQ(bar_->imgIconTitle->sprite->name, "icon_book");
}

TEST_F(TotalDepthMenuTest, CloseAndTopStripRaiseTheirCallbacksOnlyWhenSet) {
  EXPECT_TRUE(bar_->btnTop->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar_->TopBarHeight(), 140);
  int closes = 0, tops = 0;
  // With no callback set the tap still counts as a click and must do nothing more.
  EXPECT_EQ(host_.Tap(&bar_->btnClose->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(host_.Tap(&bar_->btnTop->gameObject()), platform::TapResult::Clicked);
  bar_->onClose = [&] { ++closes; };
  bar_->onClickTop = [&] { ++tops; };
  host_.Tap(&bar_->btnClose->gameObject());
  host_.Tap(&bar_->btnTop->gameObject());
  // One tap on close against two on the strip gives different counts, so swapped callbacks would
  // show.
  host_.Tap(&bar_->btnTop->gameObject());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(tops, 2);
}

}  // namespace
}  // namespace UI
