/*
 * Tests the footer inside a real scroll list, since its job is to change the list's height and
 * position together. SetUp leaves the footer unfolded and the list at its top, and each test makes
 * the first InitContents call itself. The tests then compare heights, visible button and scroll
 * position after every toggle.
 */
#include "home/feed/ui_contents_footer.h"

#include <gtest/gtest.h>

#include "app/lists/custom_scroll_rect.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

using platform::GameObject;

// A list taller than its view with the footer at its end.
class UIContentsFooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* list = GameObject::Create("List", &host_.runtime().scene().root());
    // The view is 800 high, while the content is a row of 2000 plus a footer of 320 or 120, so
    // there is room to scroll in both states.
    list->transform().sizeDelta = {1080, 800};
    GameObject* content = GameObject::Create("Content", list);
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    content->AddComponent<platform::VerticalLayoutGroup>()->childControlWidth = true;
    fitter_ = content->AddComponent<platform::ContentSizeFitter>();
    // The content takes its height from its children, so a change of the footer's preferred height
    // reaches the list.
    fitter_->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    GameObject::Create("Row", content)->transform().sizeDelta = {1080, 2000};
    scroll_ = list->AddComponent<CustomScrollRect>();
    scroll_->horizontal = false;
    scroll_->SetContent(content);
    // The content takes over the template's tree; footer_ is only a plain pointer into it.
    footer_ = content->Adopt(UI::UI_Contents_Footer::BuildTemplate())->GetComponent<UI::UI_Contents_Footer>();
    host_.RunFrames(1);
    // Starting at the top makes an unwanted scroll to the end show up as a change from 1 to 0.
    scroll_->SetVerticalNormalizedPosition(1);
  }
  bool BigShown() const { return footer_->btnBig->gameObject().activeSelf(); }
  bool SmallShown() const { return footer_->btnSmall->gameObject().activeSelf(); }
  float Height() const { return footer_->layoutElmnt->preferredHeight; }

  testhost::TestHost host_;
  CustomScrollRect* scroll_ = nullptr;
  platform::ContentSizeFitter* fitter_ = nullptr;
  UI::UI_Contents_Footer* footer_ = nullptr;
};

TEST_F(UIContentsFooterTest, TheListFoldsItWithoutScrollingAndEachTapTogglesItKeepingTheEndInView) {
  EXPECT_EQ(footer_->txtInfoFull->text, TxtMgr::Get("Footer_full"));
  EXPECT_EQ(footer_->txtInfoShort->text, TxtMgr::Get("Footer_short"));
  const float full = Height();
  // Read from the button, so the test follows the built size and does not repeat the number 120.
  const float small = footer_->btnSmall->transform().sizeDelta.y;

  footer_->InitContents(scroll_, fitter_);
  EXPECT_TRUE(footer_->IsFolded());
  EXPECT_FALSE(BigShown());
  EXPECT_TRUE(SmallShown());
  EXPECT_FLOAT_EQ(Height(), small);
  // The layout element and the transform are changed separately, so both heights are checked.
  EXPECT_FLOAT_EQ(footer_->transform().sizeDelta.y, small);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1) << "folding on creation does not scroll";

  footer_->btnSmall->onClick().OnNext();
  EXPECT_FALSE(footer_->IsFolded());
  EXPECT_TRUE(BigShown());
  EXPECT_FALSE(SmallShown());
  EXPECT_FLOAT_EQ(Height(), full);
  EXPECT_FLOAT_EQ(footer_->transform().sizeDelta.y, full);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);

  // Back to the top first; otherwise the position would already be 0 and the next check would
  // prove nothing.
  scroll_->SetVerticalNormalizedPosition(1);
  footer_->btnBig->onClick().OnNext();
  EXPECT_TRUE(footer_->IsFolded());
  EXPECT_FLOAT_EQ(Height(), small);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
}

TEST_F(UIContentsFooterTest, ASecondListSetUpKeepsItAsItIs) {
  footer_->InitContents(scroll_, fitter_);
  footer_->InitContents(scroll_, fitter_);
  EXPECT_TRUE(footer_->IsFolded());
  // A second fold would have taken 200 off again, leaving 120 - 200 = -80.
  EXPECT_FLOAT_EQ(footer_->transform().sizeDelta.y, footer_->btnSmall->transform().sizeDelta.y) << "folded once";
  footer_->btnSmall->onClick().OnNext();
  // Here the footer is unfolded, so the repeated call must not fold it either.
  footer_->InitContents(scroll_, fitter_);
  EXPECT_FALSE(footer_->IsFolded()) << "a reload leaves an unfolded footer unfolded";
}

}  // namespace
