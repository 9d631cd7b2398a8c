/*
 * Fits pictures of known pixel sizes into a 200 × 200 box and compares the element's resulting
 * size. Most tests build the element through Make and then assign a texture or sprite, since the
 * fitter reads the picture only when a fitting is called. The last test also runs a frame to see
 * the enclosing layout rebuilt.
 */
#include "app/behaviours/image_aspect_ratio_fitter.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/runtime.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Only the dimensions are filled in, which is all the fitter reads from a texture.
std::shared_ptr<platform::Texture> TextureOf(int width, int height) {
  auto t = std::make_shared<platform::Texture>();
  t->width = width;
  t->height = height;
  return t;
}

// A picture element that starts as a 200 × 200 box inside a 200 × 200 parent.
class ImageAspectRatioFitterTest : public ::testing::Test {
 protected:
  ImageAspectRatioFitterTest() : clock_(new platform::ManualClock), runtime_(std::unique_ptr<platform::Clock>(clock_)) {
    box_ = GameObject::Create("Box", &runtime_.scene().root());
    box_->transform().sizeDelta = {200, 200};
  }
  // The element is kept inactive while it is put together, so that the fitter wakes with the size
  // and the picture component already in place. Waking earlier, it would measure another box and
  // find no picture.
  template <class Picture>
  ImageAspectRatioFitter* Make(Picture** picture) {
    GameObject* go = GameObject::Create("Picture", box_);
    go->SetActive(false);
    go->transform().sizeDelta = {200, 200};
    *picture = go->AddComponent<Picture>();
    auto* f = go->AddComponent<ImageAspectRatioFitter>();
    go->SetActive(true);
    return f;
  }
  static Vector2 SizeOf(const platform::Component* c) { return c->transform().rect().size(); }

  // Owned by runtime_ and declared before it, because the constructor creates the clock first and
  // then hands it over.
  platform::ManualClock* clock_;
  platform::Runtime runtime_;
  GameObject* box_ = nullptr;
};

TEST_F(ImageAspectRatioFitterTest, APictureCoversItsBoxFitsItsParentOrTakesTheBoxHeight) {
  enum class Op { Cover, FitInParent, HeightControlsWidth };
  struct Case {
    int width, height;
    Op op;
    Vector2 size;
  };
  // Ratio 2 covers as 400 × 200 and fits as 200 × 100; ratio 0.5 covers as 200 × 400 and fits as
  // 100 × 200. Taking the box height gives 200 × 2 = 400 or 200 × 0.5 = 100 for the width, so only
  // the tall picture tells that operation from covering. The square has the box's own ratio and
  // fills it.
  const Case cases[] = {
      {1000, 500, Op::Cover, {400, 200}},
      {1000, 500, Op::FitInParent, {200, 100}},
      {1000, 500, Op::HeightControlsWidth, {400, 200}},
      {500, 1000, Op::Cover, {200, 400}},
      {500, 1000, Op::FitInParent, {100, 200}},
      {500, 1000, Op::HeightControlsWidth, {100, 200}},
      {300, 300, Op::Cover, {200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " op " << static_cast<int>(c.op));
    platform::RawImage* raw = nullptr;
    ImageAspectRatioFitter* f = Make(&raw);
    EXPECT_EQ(f->OriginSize(), (Vector2{200, 200})) << "initialised on creation";
    raw->texture = TextureOf(c.width, c.height);
    if (c.op == Op::Cover) f->SetAspectRatioFitter();
    if (c.op == Op::FitInParent) f->SetAspectRatioFitter_FitInParent();
    if (c.op == Op::HeightControlsWidth) f->SetAspectRatioFitter_HeightControlsWidth();
    EXPECT_EQ(SizeOf(raw), c.size);
    // Each case gets a new element, because a fitted one would no longer have the starting size.
    GameObject::Destroy(&raw->gameObject());
    runtime_.scene().EndOfFrame();
  }
}

TEST_F(ImageAspectRatioFitterTest, ASpriteImageUsesItsSpritesRectangle) {
  platform::Image* image = nullptr;
  ImageAspectRatioFitter* f = Make(&image);
  EXPECT_EQ(f->image, image);
  image->sprite = std::make_shared<platform::Sprite>(platform::Sprite{"banner", {0, 0, 1000, 500}});
  f->SetAspectRatioFitter();
  EXPECT_EQ(SizeOf(image), (Vector2{400, 200}));
  // The sprite is wider than the box, so covering it fixes the height and lets the width follow.
  EXPECT_EQ(f->fitter->aspectMode(), platform::AspectRatioFitter::AspectMode::HeightControlsWidth);
  // Restores the box measured at the start, not the size before the last fit, and leaves the
  // fitter idle.
  f->SetDefaultRatio();
  EXPECT_EQ(SizeOf(image), (Vector2{200, 200}));
  EXPECT_EQ(f->fitter->aspectMode(), platform::AspectRatioFitter::AspectMode::None);
}

// Goes through the ways a picture can be missing: no texture, a side of 0, no sprite, a sprite
// without a size, and no image component at all.
TEST_F(ImageAspectRatioFitterTest, NothingToShowLeavesTheElementAlone) {
  platform::RawImage* raw = nullptr;
  ImageAspectRatioFitter* f = Make(&raw);
  f->SetAspectRatioFitter();
  f->SetAspectRatioFitter_FitInParent();
  f->SetAspectRatioFitter_HeightControlsWidth();
  EXPECT_EQ(SizeOf(raw), (Vector2{200, 200})) << "no texture";
  // One side of 0 is enough to refuse, even though the other is 500.
  raw->texture = TextureOf(0, 500);
  f->SetAspectRatioFitter();
  EXPECT_EQ(SizeOf(raw), (Vector2{200, 200})) << "a texture with no width has no ratio";

  platform::Image* image = nullptr;
  ImageAspectRatioFitter* g = Make(&image);
  g->SetAspectRatioFitter_FitInParent();
  image->sprite = std::make_shared<platform::Sprite>(platform::Sprite{"unmeasured"});
  g->SetAspectRatioFitter();
  EXPECT_EQ(SizeOf(image), (Vector2{200, 200})) << "no sprite, then a sprite of unknown size";

  GameObject* bare = GameObject::Create("Bare", box_);
  bare->transform().sizeDelta = {50, 50};
  auto* h = bare->AddComponent<ImageAspectRatioFitter>();
  // The fitter finds neither kind of image here, so the call returns before it sets a mode or a
  // size.
  h->SetAspectRatioFitter();
  EXPECT_EQ(bare->transform().rect().size(), (Vector2{50, 50})) << "no picture element";
}

TEST_F(ImageAspectRatioFitterTest, AReducedBoxScalesTheFit) {
  platform::RawImage* raw = nullptr;
  ImageAspectRatioFitter* f = Make(&raw);
  // Make has already initialised the fitter with factor 1; this second call measures the still
  // unfitted 200 × 200 element again and halves it.
  f->Initialize(0.5f);
  EXPECT_EQ(f->OriginSize(), (Vector2{100, 100}));
  raw->texture = TextureOf(1000, 500);
  f->SetAspectRatioFitter();
  // Ratio 2 over a box 100 high: the height stays 100 and the width becomes 200.
  EXPECT_EQ(SizeOf(raw), (Vector2{200, 100}));
}

TEST_F(ImageAspectRatioFitterTest, AFitMarksTheListItSitsInForTheFramesEnd) {
  // Pictures in a column: their fits re-place the column once, when the frame ends.
  box_->AddComponent<platform::VerticalLayoutGroup>();
  platform::RawImage* first = nullptr;
  platform::RawImage* second = nullptr;
  ImageAspectRatioFitter* f = Make(&first);
  ImageAspectRatioFitter* g = Make(&second);
  platform::LayoutRebuilder::ForceUpdateCanvases();
  // The distance from the first picture's bottom edge to the second one's top edge, taken while
  // both are still 200 high.
  const float gap = first->transform().worldRect().min().y - second->transform().worldRect().max().y;
  first->texture = TextureOf(1000, 500);
  second->texture = TextureOf(1000, 500);
  f->SetAspectRatioFitter_FitInParent();
  g->SetAspectRatioFitter();
  // Both pictures sit in the same column, so two fits leave one mark and not two.
  EXPECT_EQ(platform::LayoutRebuilder::MarkedLayoutCount(), 1u);
  clock_->Advance(1.0 / 60);
  runtime_.Tick();
  EXPECT_EQ(platform::LayoutRebuilder::MarkedLayoutCount(), 0u);
  // The first picture has shrunk from 200 to 100 high, so the distance holds only if the column
  // was laid out again. The comparison allows for float rounding in the world positions.
  EXPECT_FLOAT_EQ(first->transform().worldRect().min().y - second->transform().worldRect().max().y, gap)
      << "the column placed the second picture right below the first at its new size";
}

}  // namespace
