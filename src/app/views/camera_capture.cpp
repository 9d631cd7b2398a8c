/*
 * Renders one or more cameras into an off-screen target of the scaled size and returns the pixels
 * as a new texture. The single-camera form uses a temporary target and then gives the camera its
 * own back, while the form for several cameras leaves the target attached for the next capture.
 * Both return null when the scaled size comes to zero.
 */
#include "app/views/camera_capture.h"

#include <utility>

#include "platform/image/image_decoder.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/capture/render_texture.h"

namespace {

constexpr int kDepthBits = 24;

// Reads the rendered pixels into a new texture, then passes it through PNG and back.
std::shared_ptr<platform::Texture> ReadPixels(const platform::Texture& rendered, bool isTransparent) {
  auto texture = std::make_shared<platform::Texture>();
  texture->width = rendered.width;
  texture->height = rendered.height;
  texture->format = isTransparent ? platform::Texture::Format::RGBA32 : platform::Texture::Format::RGB24;
  const size_t count = static_cast<size_t>(rendered.width) * static_cast<size_t>(rendered.height);
  const size_t channels = static_cast<size_t>(texture->Channels());
  texture->pixels.assign(count * channels, 0);
  // The source must hold four bytes per pixel; with any other size the result stays all zero.
  // RGB24 leaves out the fourth byte.
  if (rendered.pixels.size() == count * 4)
    for (size_t i = 0; i < count; ++i)
      for (size_t c = 0; c < channels; ++c) texture->pixels[i * channels + c] = rendered.pixels[i * 4 + c];
  std::optional<std::string> png = platform::EncodeToPNG(*texture);
  std::optional<platform::Texture> back = png ? platform::DecodeImage(*png) : std::nullopt;
  // If encoding or decoding fails, the pixels read directly are returned.
  if (!back) return texture;
  // A picture decodes without alpha when it is opaque all over; the texture keeps the channels it was made with.
  if (isTransparent && !back->HasAlpha()) {
    // Prefilled with 255, so alpha stays opaque while the colours are copied: pixel 2 moves from
    // offset 6 to offset 8.
    std::vector<unsigned char> rgba(count * 4, 255);
    for (size_t i = 0; i < count; ++i)
      for (size_t c = 0; c < 3; ++c) rgba[i * 4 + c] = back->pixels[i * 3 + c];
    back->pixels = std::move(rgba);
    back->format = platform::Texture::Format::RGBA32;
  }
  texture->pixels = std::move(back->pixels);
  texture->format = back->format;
  return texture;
}

bool SizeOf(int width, int height, float scale, int& w, int& h) {
  // The cast cuts off the fraction: 101 at scale 0.5 gives 50, and 1 gives 0, which is refused.
  w = static_cast<int>(static_cast<float>(width) * scale);
  h = static_cast<int>(static_cast<float>(height) * scale);
  return w > 0 && h > 0;
}

}  // namespace

std::shared_ptr<platform::Texture> CameraCapture::Capture(platform::Camera& camera, int width, int height, float scale,
                                                          bool isTransparent) {
  int w = 0, h = 0;
  if (!SizeOf(width, height, scale, w, h)) return nullptr;
  // Holding the camera's own target here keeps it alive until it is put back.
  std::shared_ptr<platform::Texture> remembered = camera.targetTexture;
  auto target = std::make_shared<platform::RenderTexture>(w, h, kDepthBits);
  camera.targetTexture = target;
  camera.Render();
  camera.targetTexture = nullptr;
  // The pixels are copied out before the target is released.
  std::shared_ptr<platform::Texture> texture = ReadPixels(*target, isTransparent);
  target->Release();
  camera.targetTexture = std::move(remembered);
  return texture;
}

std::shared_ptr<platform::Texture> CameraCapture::Capture(std::span<platform::Camera* const> cameras, int width,
                                                          int height, float scale, bool isTransparent) {
  int w = 0, h = 0;
  if (cameras.empty() || !cameras.front() || !SizeOf(width, height, scale, w, h)) return nullptr;
  // The first camera's target decides whether the existing one is reused.
  std::shared_ptr<platform::Texture> target = cameras.front()->targetTexture;
  if (!target || target->width != w || target->height != h) {
    // Just a target bearing the capture name has its pixels freed; one from elsewhere is merely
    // replaced.
    if (target && target->name == kCaptureTarget) {
      target->pixels.clear();
      target->pixels.shrink_to_fit();
    }
    auto made = std::make_shared<platform::RenderTexture>(w, h, kDepthBits);
    made->name = kCaptureTarget;
    target = made;
    for (platform::Camera* camera : cameras)
      if (camera) camera->targetTexture = target;
  }
  // Cameras render in span order, and null entries after the first are skipped.
  for (platform::Camera* camera : cameras)
    if (camera) camera->Render();
  return ReadPixels(*target, isTransparent);
}
