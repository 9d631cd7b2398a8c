/*
 * Checks that a label's rectangle is resized to the measured size of its text, either by a direct
 * SetLayout call or as part of a runtime frame. The tests share one small tree, a label inside a
 * fixed-size box; they change the text, font size, anchors, measurer or line spacing, run a frame
 * and read the size back. The expected numbers belong to the runtime's default measurer, so they
 * hold only while that one is in place.
 */
#include "platform/scene/content_size_fitter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/text_style.h"
#include "platform/scene/widgets.h"
#include "platform/text/fixed_text_measurer.h"
#include "platform/text/font_text_measurer.h"

namespace platform {
namespace {

// With the runtime's default measurer at size 20: Hangul 20, Latin 10, blanks 5, lines 24 apart.
class ContentSizeFitterTest : public ::testing::Test {
 protected:
  ContentSizeFitterTest() : runtime_(std::make_unique<ManualClock>()) {
    box_ = GameObject::Create("Box", &runtime_.scene().root());
    box_->transform().sizeDelta = {300, 50};
    label_ = GameObject::Create("Label", box_);
    text_ = label_->AddComponent<Text>();
    text_->fontSize = 20;
    // Two Hangul syllables at 20, a blank at 5 and two Latin letters at 10 give the width of 65
    // that the tests expect.
    text_->text = "가나 ab";
    fitter_ = label_->AddComponent<ContentSizeFitter>();
    // Only the width is fitted from the start; a test that checks a fitted height turns on
    // verticalFit itself.
    fitter_->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  }
  void Frame() { runtime_.Tick(); }

  Runtime runtime_;
  GameObject* box_ = nullptr;
  GameObject* label_ = nullptr;
  Text* text_ = nullptr;
  ContentSizeFitter* fitter_ = nullptr;
};

TEST_F(ContentSizeFitterTest, LabelTakesItsTextWidthAndFollowsChanges) {
  fitter_->SetLayout();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 65);
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.y, 100);  // height not asked for: left alone
  // Seven syllables at 20 make 140; were the tags measured as letters, the width would be larger.
  text_->text = "<b>가나다라마바사</b>";
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 140);  // tags take no room
  text_->fontSize = 10;
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 70);
  text_->text = "";
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 0);
}

TEST_F(ContentSizeFitterTest, StretchedAnchorsAndHeightAreFittedToo) {
  label_->transform().anchorMin = {0, 0};
  label_->transform().anchorMax = {1, 1};
  fitter_->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  text_->text = "가나\n다";
  Frame();
  // The anchors already give the box's size; the label's rectangle is still its text's size.
  EXPECT_FLOAT_EQ(label_->transform().rect().width, 40);
  EXPECT_FLOAT_EQ(label_->transform().rect().height, 48);
}

TEST_F(ContentSizeFitterTest, ANewMeasurerMeasuresAgainAndNoneMeansTheFixedOne) {
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 65);
  auto opened = text::FontTextMeasurer::OpenKoreanFont();
  ASSERT_TRUE(opened.ok()) << opened.error();
  std::unique_ptr<text::FontTextMeasurer> font = std::move(opened).value();
  // Measured before the move below, which leaves this pointer empty.
  const float fontWidth = font->Measure("가나 ab", 20).width;
  runtime_.SetTextMeasurer(std::move(font));
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, fontWidth);
  runtime_.SetTextMeasurer(nullptr);
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 65);
}

// Line spacing stretches the measured height; a changed spacing counts at once, a negative one as none.
TEST_F(ContentSizeFitterTest, LineSpacingStretchesTheMeasuredHeight) {
  fitter_->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  text_->text = "가나\n다";
  Frame();
  EXPECT_FLOAT_EQ(label_->transform().sizeDelta.y, 48);  // no style: spacing 1
  const struct {
    float spacing;
    // The factor applies to both lines, the first included: 2 x 24 x 1.5 = 72, and 0.5 gives 24.
    // The width must stay 40 throughout.
    float height;
  } cases[] = {{1, 48}, {1.5f, 72}, {0.5f, 24}, {0, 0}, {-2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    TextStyle::Of(*text_).lineSpacing = c.spacing;
    Frame();
    EXPECT_FLOAT_EQ(label_->transform().sizeDelta.y, c.height);
    EXPECT_FLOAT_EQ(label_->transform().sizeDelta.x, 40);
  }
}

}  // namespace
}  // namespace platform
