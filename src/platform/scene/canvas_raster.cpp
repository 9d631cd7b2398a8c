/*
 * Software rasteriser that paints a tree of UI objects into an RGBA texture. RasterTree checks the
 * target and walks the tree parents first, so children cover their parents and later siblings
 * cover earlier ones. Images, textures and glyphs all end in Blend, which does no bounds checks,
 * so each path clips to the target before calling it. Canvas coordinates grow upwards and pixel
 * rows downwards; ToPixels is where the two meet.
 */
#include "platform/scene/canvas_raster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/font_text_measurer.h"
#include "platform/text/glyph_renderer.h"
#include "platform/text/rich_text.h"
#include "platform/text/utf16.h"

namespace platform {
namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Out-of-range values are clamped before rounding: 0.5 becomes 128 and 1.2 becomes 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// One drawing pass over a four-channel texture.
class Raster {
 public:
  Raster(Rect view, Texture& target, text::GlyphRenderer* glyphs)
      : view_(view),
        target_(target),
        glyphs_(glyphs),
        sx_(view.width > 0 ? static_cast<float>(target.width) / view.width : 0),
        sy_(view.height > 0 ? static_cast<float>(target.height) / view.height : 0) {}

  // Group alphas multiply on the way down, so a group at 0.5 inside another at 0.5 draws at 0.25.
  // A disabled graphic is skipped, but its children are still visited.
  void Draw(const GameObject& go, float alpha) {
    if (!go.activeSelf()) return;
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    if (alpha > 0) {
      const Rect r = go.transform().worldRect();
      if (auto* image = go.GetComponent<Image>(); image && image->enabled()) FillRect(r, image->color, alpha);
      if (auto* raw = go.GetComponent<RawImage>(); raw && raw->enabled()) DrawTexture(r, *raw, alpha);
      if (auto* label = go.GetComponent<Text>(); label && label->enabled()) DrawText(r, *label, alpha);
    }
    for (size_t i = 0; i < go.childCount(); ++i) Draw(*go.child(i), alpha);
  }

 private:
  struct PixelRect {
    int x0, y0, x1, y1;              // columns and rows from the top-left, the ends excluded
    float left, top, width, height;  // the exact rectangle in pixels
  };

  // The integer edges are clipped to the target, while the exact ones are not, so a texture or
  // label partly off the target keeps its true position and scale. An edge at 10.5 becomes 10 both
  // as a start and as an excluded end, so rectangles that touch there neither share nor miss a
  // pixel.
  PixelRect ToPixels(Rect r) const {
    const float left = (r.x - view_.x) * sx_;
    const float right = (r.x + r.width - view_.x) * sx_;
    const float top = (view_.y + view_.height - (r.y + r.height)) * sy_;
    const float bottom = (view_.y + view_.height - r.y) * sy_;
    // A pixel belongs to the rectangle its centre lies in.
    auto edge = [](float v, int limit) { return std::clamp(static_cast<int>(std::ceil(v - 0.5f)), 0, limit); };
    return {edge(left, target_.width),
            edge(top, target_.height),
            edge(right, target_.width),
            edge(bottom, target_.height),
            left,
            top,
            right - left,
            bottom - top};
  }

  // Source-over blending with colours not premultiplied by alpha. Red at 0.5 over a transparent
  // pixel stays full red with alpha 128; over opaque black it becomes red 128 with alpha 255. The
  // early return on zero alpha also keeps the division by out from being by zero. The caller must
  // pass a pixel inside the target.
  void Blend(int x, int y, float r, float g, float b, float a) {
    if (a <= 0) return;
    uint8_t* p =
        &target_.pixels[(static_cast<size_t>(y) * static_cast<size_t>(target_.width) + static_cast<size_t>(x)) * 4];
    a = std::min(a, 1.f);
    const float da = p[3] / 255.f;
    const float keep = da * (1 - a);
    const float out = a + keep;
    auto mix = [&](uint8_t d, float s) { return ToByte((s * a + d / 255.f * keep) / out); };
    p[0] = mix(p[0], r);
    p[1] = mix(p[1], g);
    p[2] = mix(p[2], b);
    p[3] = ToByte(out);
  }

  void FillRect(Rect r, Color c, float alpha) {
    const PixelRect p = ToPixels(r);
    const float a = c.a * alpha;
    for (int y = p.y0; y < p.y1; ++y)
      for (int x = p.x0; x < p.x1; ++x) Blend(x, y, c.r, c.g, c.b, a);
  }

  void DrawTexture(Rect r, const RawImage& raw, float alpha) {
    const Texture* t = raw.texture.get();
    if (!t || t->width <= 0 || t->height <= 0) return;
    const int channels = t->Channels();
    // The texels are read by computed index, so a buffer whose size does not match its dimensions
    // is not drawn at all.
    if ((t->format != Texture::Format::RGBA32 && t->format != Texture::Format::RGB24) ||
        t->pixels.size() !=
            static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * static_cast<size_t>(channels))
      return;
    const PixelRect p = ToPixels(r);
    if (p.width <= 0 || p.height <= 0) return;
    const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
    // Coordinates past an edge repeat the edge texel, which the sampling below needs at the
    // borders. A missing alpha channel reads as opaque.
    auto texel = [&](int x, int y, int ch) {
      x = std::clamp(x, 0, t->width - 1);
      y = std::clamp(y, 0, t->height - 1);
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(t->width) + static_cast<size_t>(x)) *
                        static_cast<size_t>(channels);
      return ch < channels ? t->pixels[at + static_cast<size_t>(ch)] / 255.f : 1.f;
    };
    const Color c = raw.color;
    for (int y = p.y0; y < p.y1; ++y) {
      // Sampled between the four nearest texels, as a filtered texture is.
      const float v = (static_cast<float>(y) + 0.5f - p.top) / p.height * th - 0.5f;
      const int ty = static_cast<int>(std::floor(v));
      const float fy = v - static_cast<float>(ty);
      for (int x = p.x0; x < p.x1; ++x) {
        // Maps a pixel centre to texel centres. Two texels across four pixels give -0.25, 0.25,
        // 0.75 and 1.25. Floor is needed rather than truncation, so that -0.25 falls between
        // texels -1 and 0 with a weight of 0.75 on the latter.
        const float u = (static_cast<float>(x) + 0.5f - p.left) / p.width * tw - 0.5f;
        const int tx = static_cast<int>(std::floor(u));
        const float fx = u - static_cast<float>(tx);
        float s[4];
        for (int ch = 0; ch < 4; ++ch) {
          const float top = texel(tx, ty, ch) * (1 - fx) + texel(tx + 1, ty, ch) * fx;
          const float bottom = texel(tx, ty + 1, ch) * (1 - fx) + texel(tx + 1, ty + 1, ch) * fx;
          s[ch] = top * (1 - fy) + bottom * fy;
        }
        Blend(x, y, s[0] * c.r, s[1] * c.g, s[2] * c.b, s[3] * c.a * alpha);
      }
    }
  }

  struct Line {
    std::u32string chars;
    float width = 0;
  };

  // The shown text broken into lines: at each line break, and where a line would pass the width, after its last
  // blank (or before the character that does not fit when it has none), as the measurer wraps.
  std::vector<Line> Lines(const std::string& shown, int size, float width) {
    // Starts with one line, so there is always a last one; empty text yields a single empty line.
    std::vector<Line> lines(1);
    // Index of the last blank in the current line, forgotten whenever a new line starts.
    size_t lastBlank = std::u32string::npos;
    for (size_t pos = 0; pos < shown.size();) {
      const char32_t c = text::NextCodePoint(shown, pos);
      if (c == U'\n') {
        lines.emplace_back();
        lastBlank = std::u32string::npos;
        continue;
      }
      const float advance = glyphs_->Get(c, size).advance;
      Line& line = lines.back();
      // A blank never wraps and may hang past the width. A character wider than the whole line
      // still gets a line of its own, since an empty line is never broken.
      if (line.width + advance > width && !line.chars.empty() && !IsBlank(c)) {
        Line next;
        // With room for four equal characters, "ab cd" breaks at the d: "ab " stays, and the c
        // moves down to be joined by the d.
        if (lastBlank != std::u32string::npos) {
          next.chars = line.chars.substr(lastBlank + 1);
          line.chars.resize(lastBlank + 1);
        }
        line.width = Width(line.chars, size);
        next.width = Width(next.chars, size);
        lines.push_back(std::move(next));
        lastBlank = std::u32string::npos;
      }
      // Looked up again because adding a line may have moved the vector's contents, leaving the
      // earlier reference dangling.
      Line& current = lines.back();
      if (IsBlank(c)) lastBlank = current.chars.size();
      current.chars.push_back(c);
      current.width += advance;
    }
    return lines;
  }

  float Width(const std::u32string& chars, int size) {
    float w = 0;
    for (char32_t c : chars) w += glyphs_->Get(c, size).advance;
    return w;
  }

  void DrawText(Rect r, const Text& label, float alpha) {
    if (!glyphs_ || label.text.empty() || label.fontSize <= 0) return;
    const PixelRect p = ToPixels(r);
    // Font size follows the vertical scale: 20 units at half a pixel per unit gives 10 pixels, and
    // it never drops below 1.
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(label.fontSize) * sy_)));
    // A hair of room, so that a label sized to its own text does not wrap its last character.
    const std::vector<Line> lines = Lines(text::StripRichTextTags(label.text), size, p.width + 0.5f);
    const float lineHeight = glyphs_->LineHeight(size);
    const float total = lineHeight * static_cast<float>(lines.size());
    float top = p.top;
    // The alignment is read as bits: 512 centres the block vertically and 1024 sets it at the
    // bottom, while 2 centres a line and 4 sets it to the right. With none of these, text starts
    // at the top left.
    if (label.alignment & 512) top = p.top + (p.height - total) / 2;
    if (label.alignment & 1024) top = p.top + p.height - total;
    const Color c = label.color;
    for (size_t i = 0; i < lines.size(); ++i) {
      float pen = p.left;
      if (label.alignment & 2) pen = p.left + (p.width - lines[i].width) / 2;
      if (label.alignment & 4) pen = p.left + p.width - lines[i].width;
      const int baseline =
          static_cast<int>(std::lround(top + glyphs_->Ascender(size) + lineHeight * static_cast<float>(i)));
      for (char32_t ch : lines[i].chars) {
        const text::GlyphRenderer::Glyph& g = glyphs_->Get(ch, size);
        // The pen keeps its fraction and only the drawn position is rounded, so rounding errors do
        // not add up along a line.
        const int gx = static_cast<int>(std::lround(pen)) + g.left;
        const int gy = baseline - g.top;
        for (int y = 0; y < g.rows; ++y) {
          const int ty = gy + y;
          // Glyphs are clipped to the target and not to the label, so long text may run outside
          // its rectangle.
          if (ty < 0 || ty >= target_.height) continue;
          for (int x = 0; x < g.width; ++x) {
            const int tx = gx + x;
            if (tx < 0 || tx >= target_.width) continue;
            const uint8_t cover =
                g.coverage[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)];
            if (cover) Blend(tx, ty, c.r, c.g, c.b, cover / 255.f * c.a * alpha);
          }
        }
        pen += g.advance;
      }
    }
  }

  Rect view_;
  Texture& target_;
  text::GlyphRenderer* glyphs_;
  float sx_, sy_;
};

// The check that makes Blend's indexing valid: the buffer holds exactly four bytes for each pixel.
bool FourChannels(const Texture& t) {
  return t.width > 0 && t.height > 0 &&
         t.pixels.size() == static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

// The capture font of one runtime.
struct CaptureFont {
  explicit CaptureFont(Runtime&) {
    const std::filesystem::path file = text::FontTextMeasurer::FindKoreanFont();
    // With no font found, or one that does not open, the renderer stays null and labels are left
    // out while everything else is still drawn.
    if (file.empty()) return;
    if (auto opened = text::GlyphRenderer::Open(file)) glyphs = std::move(opened).value();
  }
  std::unique_ptr<text::GlyphRenderer> glyphs;
};

}  // namespace

void RasterTree(const GameObject& root, Rect view, Texture& target, text::GlyphRenderer* glyphs) {
  if (!FourChannels(target) || view.width <= 0 || view.height <= 0) return;
  Raster(view, target, glyphs).Draw(root, 1);
}

// Overwrites every pixel, alpha included, instead of blending. A target without a four-channel
// buffer is left as it is.
void ClearPixels(Texture& target, Color color) {
  if (!FourChannels(target)) return;
  const uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < target.pixels.size(); i += 4)
    std::copy(px, px + 4, target.pixels.begin() + static_cast<ptrdiff_t>(i));
}

// The font part keeps ownership, so the caller must not delete the result. It is null without a
// runtime or a usable font, which RasterTree accepts.
text::GlyphRenderer* CaptureGlyphs() {
  Runtime* rt = Runtime::TryInstance();
  return rt ? rt->Part<CaptureFont>().glyphs.get() : nullptr;
}

}  // namespace platform
