#include "app/views/ui_top_fade_in_out.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "platform/runtime/runtime.h"

namespace UI {

using platform::Routine;

UI_Top_FadeInOut* UI_Top_FadeInOut::SetColor(platform::Color c) {
  if (img) {
    img->SetEnabled(true);
    img->color = c;
  }
  return this;
}

UI_Top_FadeInOut* UI_Top_FadeInOut::SetAlpha(float alpha) {
  bgAlpha = alpha;
  if (img) img->color.a = alpha;
  return this;
}

// The image list is built before the await: a braced list inside a co_await trips the compiler.
Routine UI_Top_FadeInOut::JobFadeIn(float duration) {
  std::vector<platform::Image*> images(1, img);
  co_await JobFadeInOut(duration, bgAlpha, 0, std::move(images));
}

Routine UI_Top_FadeInOut::JobFadeOut(float duration) {
  std::vector<platform::Image*> images(1, img);
  co_await JobFadeInOut(duration, 0, 1, std::move(images));
}

Routine UI_Top_FadeInOut::JobFadeInOut(float duration, float from, float to, std::vector<platform::Image*> images) {
  std::erase(images, nullptr);
  if (images.empty()) co_return;
  for (platform::Image* image : images) {
    image->gameObject().SetActive(true);
    image->color.a = from;
    tweens.push_back(Fade{&image->gameObject(), image, from, to, duration, 0});
  }
  co_await platform::Seconds{duration};
  // The fades have reached their end by now; make sure the last value is applied exactly.
  for (auto& f : tweens)
    if (f.target) f.image->color.a = f.to;
  tweens.clear();
}

Routine UI_Top_FadeInOut::JobLoading(std::vector<platform::Image*> images) {
  for (platform::Image* image : images)
    if (image) image->gameObject().SetActive(true);
  co_await platform::While([this] { return isLoading; });
  co_await JobFadeIn(0.5f);
  for (platform::Image* image : images)
    if (image) image->gameObject().SetActive(false);
  if (isAutoReturn && iGameUI) iGameUI->PushUI(this);
}

void UI_Top_FadeInOut::Update() {
  const float dt = static_cast<float>(platform::Runtime::Instance().time().deltaTime);
  for (auto& f : tweens) {
    if (!f.target) continue;
    f.elapsed = std::min(f.duration, f.elapsed + dt);
    float t = f.duration > 0 ? f.elapsed / f.duration : 1.f;
    f.image->color.a = platform::Lerp(f.from, f.to, t);
    // A sleeping frame loop wakes at the fade's end; the step is by elapsed time, so the end comes out the same.
    const double scale = platform::Runtime::Instance().time().timeScale;
    if (f.elapsed < f.duration && scale > 0) platform::Runtime::Instance().WakeWithin((f.duration - f.elapsed) / scale);
  }
}

void UI_Top_FadeInOut::OnDisable() {
  // A cover hidden mid-fade keeps the alpha it had.
  tweens.clear();
}

std::unique_ptr<platform::GameObject> UI_Top_FadeInOut::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Top_FadeInOut>();
  view->img = root->AddComponent<platform::Image>();
  view->img->color = platform::Color::White();
  return root;
}

}  // namespace UI
