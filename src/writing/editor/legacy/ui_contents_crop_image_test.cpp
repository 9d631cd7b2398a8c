/*
 * Builds the crop widget over a 600 × 800 picture in a scene of its own and checks its rectangle,
 * its corner handles and its cut. The fixture sets the rectangle through its insets, sends drags
 * to a handle, either by calling its handlers or through the scene's pointer, and reads the insets
 * back. The cutting tests give the widget a small picture whose pixels tell their own column and
 * row, so the cut shows where it was taken from. Each case builds a fresh widget, so no rectangle
 * or cut carries over.
 */
#include "writing/editor/legacy/ui_contents_crop_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"
#include "writing/editor/legacy/crop_area_handle.h"

namespace UI {
namespace {

using platform::GameObject;
using platform::Vector2;

// Distances from the picture's edges as the rect's offsets give them: left and bottom grow inward,
// right and top are negative inward. On the 600 × 800 picture {200, 200, -200, -300} is a
// rectangle 200 wide and 300 high; a positive right or top lies outside the picture.
struct Insets {
  float left, bottom, right, top;
};

constexpr Vector2 kPicture{600, 800};

class CropWidgetTest : public ::testing::Test {
 protected:
  CropWidgetTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    canvas_ = GameObject::Create("Canvas", &runtime_.scene().root());
    canvas_->transform().sizeDelta = {1080, 2400};
    canvas_->transform().anchoredPosition = {540, 1200};
  }
  // The tick lets the new components start before a test looks at them or moves them. The scene
  // keeps the widget; the pointer is only borrowed.
  UI_Contents_Crop_Image* Make(eTextureRatio ratio, Vector2 picture = kPicture) {
    UI_Contents_Crop_Image* widget = UI_Contents_Crop_Image::BuildUnder(canvas_, ratio, picture);
    runtime_.Tick();
    return widget;
  }
  // Returns the first handle of that corner among the direct children of the crop area, or null if
  // there is none; the callers use the result without a check.
  static CropAreaHandle* Handle(UI_Contents_Crop_Image* widget, eCornerSide side) {
    const GameObject& area = widget->rtCropArea->gameObject();
    for (size_t i = 0; i < area.childCount(); ++i)
      if (auto* h = area.child(i)->GetComponent<CropAreaHandle>(); h && h->cornerSide == side) return h;
    return nullptr;
  }
  static Insets InsetsOf(const UI_Contents_Crop_Image* widget) {
    const auto* rt = widget->rtCropArea;
    return {rt->offsetMin().x, rt->offsetMin().y, rt->offsetMax().x, rt->offsetMax().y};
  }
  static void SetInsets(UI_Contents_Crop_Image* widget, Insets i) {
    widget->rtCropArea->SetOffsetMin({i.left, i.bottom});
    widget->rtCropArea->SetOffsetMax({i.right, i.top});
  }
  // One drag of the handle, moved by each step in turn.
  static void Drag(CropAreaHandle* handle, const std::vector<Vector2>& steps) {
    platform::PointerEventData e;
    // The handlers are called directly, past the scene's pointer and whatever the component's
    // enabled state is. One event serves the whole drag, so OnEndDrag still sees the last step's
    // delta.
    handle->OnBeginDrag(e);
    for (Vector2 step : steps) {
      e.delta = step;
      handle->OnDrag(e);
    }
    handle->OnEndDrag(e);
  }

  platform::Runtime runtime_;
  GameObject* canvas_ = nullptr;
};

void ExpectInsets(const Insets& got, const Insets& want) {
  EXPECT_FLOAT_EQ(got.left, want.left);
  EXPECT_FLOAT_EQ(got.bottom, want.bottom);
  EXPECT_FLOAT_EQ(got.right, want.right);
  EXPECT_FLOAT_EQ(got.top, want.top);
}

TEST_F(CropWidgetTest, TheRectangleStartsCentredAtItsRatiosSize) {
  struct Case {
    eTextureRatio ratio;
    Vector2 size;
  } const cases[] = {{eTextureRatio::x11, {100, 100}},
                     {eTextureRatio::x23, {100, 150}},
                     {eTextureRatio::x32, {150, 100}},
                     {eTextureRatio::x34, {100, 175}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ratio));
    UI_Contents_Crop_Image* widget = Make(c.ratio);
    const float a = c.size.x / 2;
    const float b = c.size.y / 2;
    // Half the picture less half the size on each side: at 2:3 the size 100 × 150 gives {300 - 50,
    // 400 - 75, -250, -325}, which leaves 600 - 500 = 100 by 800 - 650 = 150.
    ExpectInsets(InsetsOf(widget), {300 - a, 400 - b, -(300 - a), -(400 - b)});
    CropAreaHandle* handle = Handle(widget, eCornerSide::LeftTop);
    // Despite their names, these two hold the starting size, which is also the size at which the
    // inward drags of the next test stop.
    EXPECT_EQ(handle->maxWidth, static_cast<int>(c.size.x));
    EXPECT_EQ(handle->maxHeight, static_cast<int>(c.size.y));
  }
}

// The ratio binds the movement, not the rectangle: at 1:1 a 200 × 300 start dragged up by 40
// becomes 240 × 340. At 2:3, 30 to the left adds 30 × 3 / 2 = 45 to the height, so top goes from
// -300 to -255. A drag past an edge is cut to what is left, and the other axis follows the
// shortened movement: 80 outward from left 50 moves both by 50.
TEST_F(CropWidgetTest, CornerDragsKeepTheRatioThePictureAndTheSmallestSize) {
  struct Case {
    const char* name;
    eTextureRatio ratio;
    eCornerSide corner;
    Insets start;
    std::vector<Vector2> steps;
    Insets end;
  } const cases[] = {
      {"left 30 on the top-left corner at 2:3",
       eTextureRatio::x23,
       eCornerSide::LeftTop,
       {200, 200, -200, -300},
       {{-30, 0}},
       {170, 200, -200, -255}},
      {"up 40 on the top-right corner at 1:1",
       eTextureRatio::x11,
       eCornerSide::RightTop,
       {200, 200, -200, -300},
       {{0, 40}},
       {200, 200, -160, -260}},
      {"outward past the left edge stops at it",
       eTextureRatio::x11,
       eCornerSide::LeftBottom,
       {50, 300, -200, -200},
       {{-80, 0}},
       {0, 250, -200, -200}},
      {"outward past the bottom edge stops at it",
       eTextureRatio::x11,
       eCornerSide::RightBottom,
       {200, 30, -200, -200},
       {{0, -70}},
       {200, 0, -170, -200}},
      {"a corner at the edge does not move outward",
       eTextureRatio::x11,
       eCornerSide::LeftTop,
       {0, 200, -200, -300},
       {{-20, 0}, {0, 20}},
       {0, 200, -200, -300}},
      {"inward to the smallest width at 3:2",
       eTextureRatio::x32,
       eCornerSide::RightBottom,
       {100, 100, -100, -100},
       {{-1000, 0}},
       {100, 600, -350, -100}},
      {"inward to the smallest height at 1:1",
       eTextureRatio::x11,
       eCornerSide::LeftTop,
       {100, 100, -100, -100},
       {{0, -1000}},
       {400, 100, -100, -600}},
  };
  // The corner opposite the dragged one stays put. A far inward drag lands on the smallest size on
  // both axes, whatever the start's shape: at 3:2, 400 × 600 becomes 150 × 100, with left and top
  // unchanged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Contents_Crop_Image* widget = Make(c.ratio);
    SetInsets(widget, c.start);
    Drag(Handle(widget, c.corner), c.steps);
    const Insets got = InsetsOf(widget);
    ExpectInsets(got, c.end);
    EXPECT_GE(got.left, 0);
    EXPECT_GE(got.bottom, 0);
    EXPECT_LE(got.right, 0);
    EXPECT_LE(got.top, 0);
  }
}

TEST_F(CropWidgetTest, AFingerDragsAHandleAtTheCanvasScale) {
  // The canvas is drawn for a 1920-high reference on a 2400-pixel screen: a movement counts 0.8.
  canvas_->AddComponent<platform::CanvasScaler>()->referenceResolution = {1080, 1920};
  UI_Contents_Crop_Image* widget = Make(eTextureRatio::x11);
  SetInsets(widget, {200, 200, -200, -300});
  CropAreaHandle* handle = Handle(widget, eCornerSide::LeftTop);
  ASSERT_NE(handle->_canvasScaler, nullptr);
  ASSERT_TRUE(runtime_.scene().pointers().Press(&handle->gameObject()));
  runtime_.scene().pointers().MoveBy({-50, 0});
  runtime_.scene().pointers().Release();
  // The 50 pixels count as 50 × 1920 / 2400 = 40 units, so left goes from 200 to 160 and, at 1:1,
  // top from -300 to -260. The drags of the previous test run without a scaler and count one for
  // one.
  ExpectInsets(InsetsOf(widget), {160, 200, -200, -260});
}

TEST_F(CropWidgetTest, AHandleWithoutATargetTurnsItselfOff) {
  UI_Contents_Crop_Image* widget = Make(eTextureRatio::x11);
  GameObject* go = GameObject::Create("Stray", &widget->rtCropArea->gameObject());
  auto* stray = go->AddComponent<CropAreaHandle>();
  runtime_.Tick();
  EXPECT_FALSE(stray->enabled());
  const Insets before = InsetsOf(widget);
  // Since Drag reaches the handlers of a disabled component too, unchanged insets show that the
  // handler itself ignores the movement, not just that no event arrives.
  Drag(stray, {{-30, 0}});
  ExpectInsets(InsetsOf(widget), before);
}

// A picture whose pixel at column c, row r from the bottom is (c, r, 7).
std::shared_ptr<platform::Texture> Grid(int width, int height, platform::Texture::Format format) {
  // Rows are stored from the top down, three bytes a pixel whatever the format says. Width and
  // height must stay within 256, or the column and row would wrap in their bytes.
  auto t = std::make_shared<platform::Texture>();
  t->width = width;
  t->height = height;
  t->format = format;
  for (int row = height - 1; row >= 0; --row)
    for (int c = 0; c < width; ++c)
      t->pixels.insert(t->pixels.end(), {static_cast<unsigned char>(c), static_cast<unsigned char>(row), 7});
  return t;
}

// The rectangle is cut to the picture first and then scaled by 150 / 600. With left -100 and right
// -300 it spans -100 to 300, of which 0 to 300 lies on the picture: 300 / 4 = 75 columns from
// column 0. With left 500 and right 100, only 500 to 600 counts: 25 columns from column 125.
TEST_F(CropWidgetTest, TheCutReadsOnlyThePartOfTheRectangleOnThePicture) {
  struct Case {
    const char* name;
    Insets insets;  // on a 600 × 800 rect showing a 150 × 200 picture: a quarter pixel a unit
    int width;      // of the cut; 0: no cut
    int height;
    int firstColumn;  // of the cut's bottom-left pixel
    int firstRow;
  } const cases[] = {
      {"inside", {100, 200, -300, -400}, 50, 50, 25, 50},
      {"partly past the left and bottom edges", {-100, -200, -300, -400}, 75, 100, 0, 0},
      {"partly past the right edge", {500, 0, 100, -600}, 25, 50, 125, 0},
      {"wholly beside the picture", {700, 0, 900, 0}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Contents_Crop_Image* widget = Make(eTextureRatio::x11);
    widget->texOrgImage->texture = Grid(150, 200, platform::Texture::Format::RGB24);
    SetInsets(widget, c.insets);
    widget->btnCrop->OnPointerClick();
    const std::shared_ptr<platform::Texture> cut = widget->textCropImage->texture;
    if (c.width == 0) {
      EXPECT_EQ(cut, nullptr);
      continue;
    }
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width, c.width);
    EXPECT_EQ(cut->height, c.height);
    // The bottom row comes last in the pixels, so its first pixel starts after height - 1 full
    // rows.
    const size_t bottomLeft = static_cast<size_t>(cut->height - 1) * cut->width * 3;
    EXPECT_EQ(cut->pixels.at(bottomLeft), c.firstColumn);
    EXPECT_EQ(cut->pixels.at(bottomLeft + 1), c.firstRow);
    const platform::Rect crop = widget->rtCropArea->rect();
    // The preview takes the size of the whole rectangle, including what lies off the picture: a
    // cut of 75 × 100 pixels is shown at 400 × 600 units.
    EXPECT_FLOAT_EQ(widget->textCropImage->transform().sizeDelta.x, crop.width);
    EXPECT_FLOAT_EQ(widget->textCropImage->transform().sizeDelta.y, crop.height);
  }
}

// DoCrop leaves the result empty both for a block-compressed format, whose pixels can't be picked
// out one by one, and for no picture at all.
TEST_F(CropWidgetTest, APictureWithoutReadablePixelsIsNotCut) {
  UI_Contents_Crop_Image* widget = Make(eTextureRatio::x11);
  auto compressed = Grid(150, 200, platform::Texture::Format::ETC2_RGB);
  widget->texOrgImage->texture = compressed;
  widget->DoCrop();
  EXPECT_EQ(widget->textCropImage->texture, nullptr);
  widget->texOrgImage->texture = nullptr;
  widget->DoCrop();
  EXPECT_EQ(widget->textCropImage->texture, nullptr);
}

}  // namespace
}  // namespace UI
