#pragma once

#include "platform/image/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"

namespace platform {

namespace text {
class GlyphRenderer;
}

// Draws a UI tree into a texture in software, as a camera would draw its canvas: the part of canvas space that
// view covers fills the texture. Objects draw parent first, children in sibling order; inactive objects and
// disabled components draw nothing. An Image fills its rectangle with its colour (sprites keep no pixels here),
// a RawImage draws its texture scaled to its rectangle and tinted by its colour, a Text draws its lines (tags
// left out) with the glyphs given, wrapped at its rectangle's width and aligned as it says; each is faded by the
// canvas groups above it and laid over what is drawn before. The texture must hold four channels a pixel (RGBA,
// rows from the top); other textures are left as they are. Without glyphs, texts draw nothing.
void RasterTree(const GameObject& root, Rect view, Texture& target, text::GlyphRenderer* glyphs);

// Fills every pixel of a four-channel texture with one colour.
void ClearPixels(Texture& target, Color color);

// The glyphs this runtime's captures draw texts with: the Korean font, opened on first use; none when this
// machine has none.
text::GlyphRenderer* CaptureGlyphs();

}  // namespace platform
