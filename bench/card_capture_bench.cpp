// The photo card's save: one 900 × 1200 capture of a card design with a 1024 × 1024 portrait and ten texts of
// Korean and emoji, drawn in software through the capture camera and read back through PNG. Milliseconds per
// capture, and the peak of resident bytes a capture adds over what the scene holds. A capture of the wrong size,
// without alpha, or with nothing of the portrait in it is an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "aiimage/ui_contents_overlay_text.h"
#include "aiimage/ui_contents_photo_card.h"
#include "app/views/camera_capture.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "resident_memory.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1200;
constexpr int kPortraitSide = 1024;
constexpr int kTexts = 10;

std::shared_ptr<platform::Texture> Portrait() {
  auto t = std::make_shared<platform::Texture>();
  t->width = t->height = kPortraitSide;
  t->format = platform::Texture::Format::RGB24;
  t->pixels.resize(static_cast<size_t>(kPortraitSide) * kPortraitSide * 3);
  for (size_t p = 0; p < t->pixels.size(); ++p) t->pixels[p] = static_cast<unsigned char>((p * 7 / 3) & 0xFF);
  return t;
}

void BM_CardCapture(benchmark::State& state) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  platform::GameObject* canvasObject = platform::GameObject::Create("CaptureCanvas", &runtime.scene().root());
  canvasObject->transform().sizeDelta = {kWidth, kHeight};
  auto* canvas = canvasObject->AddComponent<platform::Canvas>();
  auto* camera = platform::GameObject::Create("CaptureCamera", canvasObject)->AddComponent<platform::Camera>();
  camera->clearFlags = platform::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0, 0, 0, 0};
  canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;

  platform::TemplateRegistry designs;
  UI::UI_Contents_PhotoCard::RegisterDesigns(designs);
  platform::GameObject* card = designs.Find(UI::UI_Contents_PhotoCard::kHologram)->Instantiate(*canvasObject);
  card->GetComponent<UI::UI_Contents_PhotoCard>()->SetData(Portrait());
  for (int i = 0; i < kTexts; ++i) {
    UI::UI_Contents_Overlay_Text* box = UI::UI_Contents_Overlay_Text::BuildUnder(card, "Text");
    box->transform().anchoredPosition = {0, 500.f - static_cast<float>(i) * 100};
    box->SetData("오늘의 나 🌙 " + std::to_string(i), platform::Text::kAlignCenter, {1, 1, 1, 1});
  }
  runtime.Tick();
  CameraCapture::Capture(*camera, kWidth, kHeight, 1, true);  // the glyphs are drawn from the font once

  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    const double before = StatusBytes("VmRSS");
    std::shared_ptr<platform::Texture> shot = CameraCapture::Capture(*camera, kWidth, kHeight, 1, true);
    peak = std::max(peak, StatusBytes("VmHWM") - before);
    if (!shot || shot->width != kWidth || shot->height != kHeight || !shot->HasAlpha()) {
      state.SkipWithError("the capture is not 900 x 1200 with alpha");
      return;
    }
    const size_t centre = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    if (shot->pixels[centre + 3] == 0) {
      state.SkipWithError("the portrait is missing from the capture");
      return;
    }
  }
  state.counters["peak_added_bytes"] = peak;
  state.counters["picture_bytes"] = static_cast<double>(kWidth) * kHeight * 4;
}
BENCHMARK(BM_CardCapture)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
