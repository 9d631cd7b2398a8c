/*
 * Checks the colour function by itself, then one drawn row through the label, the object name and
 * the image together.
 */
#include "testscenes/scroll_index_callback1.h"

#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

TEST(ScrollIndexCallback1Test, RainbowSegmentsAndClamping) {
  struct Case {
    float p;
    platform::Color color;
  };
  // For 0.75 the scaled value is 4.5, which is segment 4 with half of it done: red has risen to
  // 0.5 while blue stays full.
  const Case cases[] = {
      {0, {1, 0, 0, 1}},
      {0.5f, {0, 1, 1, 1}},  // row 25 of 50
      {1.f / 12, {1, 0.5f, 0, 1}},
      {0.75f, {0.5f, 0, 1, 1}},
      {-3, {1, 0, 0, 1}},
      // The end wraps to the first segment's start.
      {1, {1, 0, 0, 1}},
      {7, {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const platform::Color got = ScrollIndexCallback1::Rainbow(c.p);
    // The tolerance absorbs float rounding, as 1/12 has no exact binary form.
    EXPECT_NEAR(got.r, c.color.r, 1e-5);
    EXPECT_NEAR(got.g, c.color.g, 1e-5);
    EXPECT_NEAR(got.b, c.color.b, 1e-5);
    EXPECT_EQ(got.a, 1);
  }
}

TEST(ScrollIndexCallback1Test, RowFillsLabelsNameAndColour) {
  testhost::TestHost host;
  platform::GameObject* go = platform::GameObject::Create("Cell", host.Find("UICanvas/PagePanel"));
  auto* cell = go->AddComponent<ScrollIndexCallback1>();
  cell->image = platform::GameObject::Create("Image", go)->AddComponent<platform::Image>();
  cell->text = platform::GameObject::Create("Text", go)->AddComponent<platform::Text>();
  // The row data may be null here because the cell draws from the index only.
  cell->OnUpdateScroll(25, nullptr, nullptr);
  EXPECT_EQ(cell->text->text, "Cell 25");
  EXPECT_EQ(go->name(), "Cell 25");
  // Exact comparison works for this row: 25 / 50 is exactly 0.5, which scales to 3 with no
  // fraction.
  EXPECT_EQ(cell->image->color, (platform::Color{0, 1, 1, 1}));
  // A cell without its second label or button still draws.
  EXPECT_EQ(cell->tmpText, nullptr);
}

}  // namespace
