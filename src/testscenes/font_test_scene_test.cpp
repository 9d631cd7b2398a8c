#include "testscenes/font_test_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/text_style.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

class FontTestScene : public ::testing::Test {
 protected:
  FM_Utility::TextTest* Place(bool withHost) {
    platform::GameObject* object = host_.host().UICanvas()->Adopt(std::make_unique<platform::GameObject>("TextTest"));
    auto* scene = object->AddComponent<FM_Utility::TextTest>();
    if (withHost) scene->iGameUI = &host_.host();
    return scene;
  }
  // Runs one check to its end.
  void Check(FM_Utility::TextTest& scene, const platform::Text& from) {
    scene.StartRoutine(scene.StartFontTest(from));
    host_.RunFrames(2);
  }

  testhost::TestHost host_;
};

TEST_F(FontTestScene, TwoCharacterLineBreaksBecomeRealOnes) {
  const struct {
    const char* given;
    const char* shown;
  } cases[] = {
      {"", ""},         {"한 줄", "한 줄"}, {"첫 줄\\n둘째 줄", "첫 줄\n둘째 줄"}, {"\\n\\n", "\n\n"},
      {"끝\\", "끝\\"}, {"\\\\n", "\\\n"},  {"이미\n나뉜 줄", "이미\n나뉜 줄"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(FM_Utility::TextTest::WithLineBreaks(c.given), c.shown);
  }
}

// The label under the page panel takes the given label's settings, catches no touches, and is reused by the next
// check; after the panel lost it a new one is made.
TEST_F(FontTestScene, TheLabelCopiesTheGivenOneAndIsReused) {
  FM_Utility::TextTest* scene = Place(true);
  platform::GameObject given("Given");
  platform::Text* from = given.AddComponent<platform::Text>();
  from->text = "가나다\\nabc";
  from->fontSize = 41;
  from->alignment = platform::Text::kAlignCenter;
  from->color = {0.2f, 0.4f, 0.6f, 1};
  platform::TextStyle& fromStyle = platform::TextStyle::Of(*from);
  fromStyle.font = "NanumGothic";
  fromStyle.lineSpacing = 1.4f;
  fromStyle.resizeTextForBestFit = true;
  fromStyle.raycastTarget = true;

  Check(*scene, *from);
  platform::Text* label = scene->txtTest;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject().parent(), &host_.host().PageRectTransform().gameObject());
  EXPECT_EQ(label->text, "가나다\nabc");
  const platform::TextStyle* style = label->gameObject().GetComponent<platform::TextStyle>();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->font, "NanumGothic");
  EXPECT_EQ(label->fontSize, 41);
  EXPECT_EQ(label->alignment, platform::Text::kAlignCenter);
  EXPECT_FLOAT_EQ(style->lineSpacing, 1.4f);
  EXPECT_TRUE(style->resizeTextForBestFit);
  EXPECT_EQ(label->color, (platform::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_FALSE(style->CatchesRaycast());
  EXPECT_EQ(label->transform().rect().width, 375);
  EXPECT_EQ(label->transform().rect().height, 1000);

  // A second check moved out of place before it: the same label, put back.
  label->transform().anchoredPosition = {300, -200};
  label->transform().sizeDelta = {10, 10};
  // ... copying a label without a style: the defaults.
  platform::GameObject plain("Plain");
  platform::Text* second = plain.AddComponent<platform::Text>();
  second->text = "두 번째";
  Check(*scene, *second);
  EXPECT_EQ(scene->txtTest, label);
  EXPECT_EQ(label->text, "두 번째");
  EXPECT_FLOAT_EQ(style->lineSpacing, 1);
  EXPECT_EQ(style->font, "");
  EXPECT_FALSE(style->resizeTextForBestFit);
  EXPECT_EQ(label->transform().anchoredPosition, (platform::Vector2{0, 0}));
  EXPECT_EQ(label->transform().rect().width, 375);

  platform::GameObject::Destroy(&label->gameObject());
  host_.RunFrames(1);
  Check(*scene, *second);
  ASSERT_NE(scene->txtTest, nullptr);
  EXPECT_EQ(scene->txtTest->text, "두 번째");
  EXPECT_EQ(scene->txtTest->gameObject().parent(), &host_.host().PageRectTransform().gameObject());
}

// Without a host there is no page panel to show it on: nothing is made and the check still ends.
TEST_F(FontTestScene, WithoutAHostNothingIsShown) {
  FM_Utility::TextTest* scene = Place(false);
  platform::GameObject given("Given");
  platform::Text* from = given.AddComponent<platform::Text>();
  from->text = "보이지 않음";
  Check(*scene, *from);
  EXPECT_EQ(scene->txtTest, nullptr);
  EXPECT_EQ(host_.Find("UICanvas/PagePanel/TextTest"), nullptr);
}

}  // namespace
