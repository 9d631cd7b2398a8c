/*
 * Draws small object trees into a texture and checks the pixels that come out. The colour tests
 * build boxes with Fill on a 10 × 10 canvas, call Draw and read single pixels with At, so expected
 * values can be worked out by hand. The text tests compare only the bounds of the ink, since exact
 * glyph pixels depend on the installed font. Drawing adds to what the texture holds, so pixels are
 * reset between draws.
 */
#include "platform/scene/canvas_raster.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"
#include "platform/text/font_text_measurer.h"
#include "platform/text/glyph_renderer.h"

namespace platform {
namespace {

using Pixel = std::array<int, 4>;

// A 10 × 10 canvas drawn onto a 10 × 10 texture: one canvas unit a pixel, canvas y up, texture rows from the top.
class CanvasRasterTest : public ::testing::Test {
 protected:
  CanvasRasterTest() : root_("Root") {
    root_.transform().sizeDelta = {10, 10};
    target_.width = target_.height = 10;
    target_.pixels.assign(10 * 10 * 4, 0);
  }

  // The 5 is half the parent's side, so the parent must itself be 10 × 10 and cover the canvas. A
  // rectangle {0, 0, 5, 10} gets position (-2.5, 0), and {2, 2, 6, 6} gets (0, 0).
  GameObject* Box(const char* name, GameObject* parent, Rect r) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().sizeDelta = {r.width, r.height};
    // Centred on the parent's centre: x and y are the box's lower-left corner in the 10 × 10 canvas.
    go->transform().anchoredPosition = {r.x + r.width / 2 - 5, r.y + r.height / 2 - 5};
    return go;
  }
  Image* Fill(GameObject* parent, Rect r, Color c) {
    auto* image = Box("Fill", parent, r)->AddComponent<Image>();
    image->color = c;
    return image;
  }
  void Draw(text::GlyphRenderer* glyphs = nullptr) {
    RasterTree(root_, root_.transform().worldRect(), target_, glyphs);
  }
  // Column x, row y from the top.
  Pixel At(int x, int y) const {
    // At(7, 2) starts at byte (2 * 10 + 7) * 4 = 108. The range is not checked, so x and y must
    // stay within 0 to 9.
    const size_t i = (static_cast<size_t>(y) * 10 + static_cast<size_t>(x)) * 4;
    return {target_.pixels[i], target_.pixels[i + 1], target_.pixels[i + 2], target_.pixels[i + 3]};
  }

  // Declared before root_, so the runtime exists before the tree and outlives it.
  Runtime runtime_{std::make_unique<ManualClock>()};
  GameObject root_;
  Texture target_;
};

TEST_F(CanvasRasterTest, FillsTintAndFadeOverWhatIsDrawnBefore) {
  struct Case {
    const char* name;
    Color under;  // drawn first over the whole canvas; alpha 0 leaves the canvas transparent
    Color over;
    float groupAlpha;
    Pixel expected;
  };
  // Half alpha is 127.5 of 255, expected as 128. Opaque black in a group at 0.5 gives the same
  // result as black at alpha 0.5, because the two alphas multiply.
  const Case cases[] = {
      {"opaque over transparent", {0, 0, 0, 0}, {1, 0, 0, 1}, 1, {255, 0, 0, 255}},
      {"half alpha over transparent keeps its colour", {0, 0, 0, 0}, {0, 0, 1, 0.5f}, 1, {0, 0, 255, 128}},
      {"half alpha over opaque white mixes", {1, 1, 1, 1}, {0, 0, 0, 0.5f}, 1, {128, 128, 128, 255}},
      {"a group's alpha fades what is under it", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.5f, {128, 128, 128, 255}},
      {"a group at zero draws nothing", {0, 1, 0, 1}, {1, 0, 0, 1}, 0, {0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearPixels(target_, {0, 0, 0, 0});
    // The cases share one root, so the last case's boxes must go first. The test runs before the
    // decrement: two children give indexes 1 and 0, and an empty root skips the body without the
    // unsigned index wrapping into it.
    for (size_t i = root_.childCount(); i-- > 0;) GameObject::Destroy(root_.child(i));
    runtime_.scene().EndOfFrame();
    Fill(&root_, {0, 0, 10, 10}, c.under);
    GameObject* group = Box("Group", &root_, {0, 0, 10, 10});
    group->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
    Fill(group, {2, 2, 6, 6}, c.over);
    Draw();
    EXPECT_EQ(At(5, 5), c.expected);
    EXPECT_EQ(At(0, 0), At(9, 9)) << "outside the box only the first fill shows";
  }
}

TEST_F(CanvasRasterTest, BoxesLandWherePlacedAndLaterSiblingsDrawOnTop) {
  Fill(&root_, {0, 0, 5, 10}, {1, 0, 0, 1});  // the left half
  Fill(&root_, {0, 0, 10, 5}, {0, 0, 1, 1});  // the lower half, drawn after
  Draw();
  // Rows run down while canvas y runs up, so the box at y 0 to 5 fills rows 5 to 9: row 7 is
  // inside it, row 2 is not.
  EXPECT_EQ(At(2, 2), (Pixel{255, 0, 0, 255})) << "upper left: only the first";
  EXPECT_EQ(At(2, 7), (Pixel{0, 0, 255, 255})) << "lower left: the second over the first";
  EXPECT_EQ(At(7, 2), (Pixel{0, 0, 0, 0})) << "upper right: nothing";
  EXPECT_EQ(At(7, 7), (Pixel{0, 0, 255, 255}));
}

TEST_F(CanvasRasterTest, InactiveObjectsAndDisabledComponentsDrawNothing) {
  GameObject* hidden = Box("Hidden", &root_, {0, 0, 10, 10});
  Fill(hidden, {0, 0, 10, 10}, {1, 0, 0, 1});
  // The fill inside stays active itself; its parent's flag alone has to keep it from drawing.
  hidden->SetActive(false);
  Fill(&root_, {0, 0, 10, 10}, {0, 1, 0, 1})->SetEnabled(false);
  Draw();
  EXPECT_EQ(At(5, 5), (Pixel{0, 0, 0, 0}));
}

TEST_F(CanvasRasterTest, RawImagesScaleTheirTexturesIntoTheirRectanglesTinted) {
  // Two columns: red on the left, blue on the right, over both rows.
  auto texture = std::make_shared<Texture>();
  texture->width = 2, texture->height = 2, texture->format = Texture::Format::RGB24;
  // Three bytes a pixel, so 2 × 2 pixels take 12 bytes, each row red then blue.
  texture->pixels = {255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 255};
  auto* raw = Box("Raw", &root_, {0, 0, 10, 10})->AddComponent<RawImage>();
  raw->texture = texture;
  raw->color = {1, 1, 1, 0.5f};
  Draw();
  EXPECT_EQ(At(0, 5), (Pixel{255, 0, 0, 128}));
  EXPECT_EQ(At(9, 5), (Pixel{0, 0, 255, 128}));
  // Column 5 has its centre at 5.5 * 2 / 10 = 1.1 texels, between the texel centres at 0.5 and
  // 1.5, so both colours contribute.
  const Pixel middle = At(5, 5);
  EXPECT_GT(middle[0], 0) << "filtered between the two columns";
  EXPECT_GT(middle[2], 0);

  // A texture whose pixels do not match its size is skipped, not read past its end.
  ClearPixels(target_, {0, 0, 0, 0});
  // The component shares this texture, so the next draw sees 3 bytes where the size calls for 12.
  texture->pixels.resize(3);
  Draw();
  EXPECT_EQ(At(5, 5), (Pixel{0, 0, 0, 0}));
}

TEST_F(CanvasRasterTest, ATargetWithoutFourChannelsOrAnEmptyViewIsLeftAlone) {
  Fill(&root_, {0, 0, 10, 10}, {1, 0, 0, 1});
  // The width and height still say 10 × 10, so only the byte count, 300 in place of 400, tells
  // that a channel is missing.
  target_.pixels.resize(10 * 10 * 3);
  Draw();
  EXPECT_EQ(target_.pixels, std::vector<unsigned char>(300, 0));
  // Back to four channels, so that the empty view is the only reason left not to draw.
  target_.pixels.assign(400, 0);
  RasterTree(root_, {0, 0, 0, 0}, target_, nullptr);
  EXPECT_EQ(target_.pixels, std::vector<unsigned char>(400, 0));
}

// Texts, with the Korean font this machine has.
class TextRasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto file = text::FontTextMeasurer::FindKoreanFont();
    // Skipping in SetUp also keeps the test body from running, so glyphs_ is never used while
    // null.
    if (file.empty()) GTEST_SKIP() << "no Korean font installed";
    auto opened = text::GlyphRenderer::Open(file);
    ASSERT_TRUE(opened) << opened.error();
    glyphs_ = std::move(opened).value();
    root_.transform().sizeDelta = {kSide, kSide};
    target_.width = target_.height = kSide;
    target_.pixels.assign(kSide * kSide * 4, 0);
  }
  Text* Label(std::string text, int alignment, float width) {
    GameObject* go = GameObject::Create("Label", &root_);
    go->transform().sizeDelta = {width, kSide};
    auto* label = go->AddComponent<Text>();
    label->text = std::move(text);
    label->alignment = alignment;
    label->fontSize = 20;
    label->color = {1, 0, 0, 1};
    return label;
  }
  struct Ink {
    // Starts inside out, so the first inked pixel sets all four bounds. With no ink, right stays
    // -1, which the alignment test checks before it trusts the other bounds.
    int left = kSide, right = -1, top = kSide, bottom = -1;
  };
  Ink InkOf() {
    ClearPixels(target_, {0, 0, 0, 0});
    RasterTree(root_, root_.transform().worldRect(), target_, glyphs_.get());
    Ink ink;
    // Only alpha is read, so faint glyph edges count as ink whatever the text's colour.
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (target_.pixels[(static_cast<size_t>(y) * kSide + static_cast<size_t>(x)) * 4 + 3] > 0) {
          ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
          ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
  }

  static constexpr int kSide = 200;
  Runtime runtime_{std::make_unique<ManualClock>()};
  std::unique_ptr<text::GlyphRenderer> glyphs_;
  GameObject root_{"Root"};
  Texture target_;
};

TEST_F(TextRasterTest, LinesSitWhereTheAlignmentSays) {
  struct Case {
    int alignment;
    bool nearLeft, nearRight, nearTop, middle;
  };
  const Case cases[] = {
      {Text::kAlignTopLeft, true, false, true, false},
      {Text::kAlignLeft, true, false, false, true},
      {Text::kAlignCenter, false, false, false, true},
      {Text::kAlignRight, false, true, false, true},
  };
  Text* label = Label("가나다", Text::kAlignTopLeft, kSide);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    label->alignment = c.alignment;
    const Ink ink = InkOf();
    ASSERT_GE(ink.right, 0) << "the text drew";
    EXPECT_EQ(ink.left < 10, c.nearLeft);
    EXPECT_EQ(ink.right > kSide - 10, c.nearRight);
    EXPECT_EQ(ink.top < 10, c.nearTop);
    // The ink must begin above row 100 and end below row 80, loose enough for fonts whose glyphs
    // sit differently within the line.
    if (c.middle) {
      EXPECT_LT(ink.top, kSide / 2);
      EXPECT_GT(ink.bottom, kSide / 2 - 20);
    }
    if (c.alignment == Text::kAlignCenter) {
      EXPECT_NEAR((ink.left + ink.right) / 2, kSide / 2, 6);
    }
  }
}

TEST_F(TextRasterTest, ATextWiderThanItsRectangleWrapsOntoMoreLines) {
  Text* label = Label("가나다 라마바 사아자", Text::kAlignTopLeft, kSide);
  const Ink wide = InkOf();
  // At size 20 a three-syllable word is roughly 60 wide, so one word fits in 70 and two do not.
  label->transform().sizeDelta = {70, kSide};
  const Ink narrow = InkOf();
  // The ink of a single line leaves out the gaps between lines, so the bound is a factor of two,
  // not an exact three.
  EXPECT_GT(narrow.bottom - narrow.top, 2 * (wide.bottom - wide.top)) << "three lines in place of one";
  EXPECT_LT(narrow.right - narrow.left, 75);
  // Tags do not show: the tagged text inks the same pixels.
  label->text = "<b>가나다</b> 라마바 사아자";
  const Ink tagged = InkOf();
  EXPECT_EQ(tagged.right, narrow.right);
  EXPECT_EQ(tagged.bottom, narrow.bottom);
}

}  // namespace
}  // namespace platform
