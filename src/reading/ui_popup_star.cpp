/*
 * Turns touches on a bar into a star rating in half steps. StarBar converts the finger's x into a
 * slider value, and the popup reads that slider through Value and lifts it to the minimum in
 * Update. The slider is the one place the rating is kept, so the two classes share no other state.
 */
#include "reading/ui_popup_star.h"

#include <algorithm>
#include <cmath>

#include "app/views/template_parts.h"
#include "platform/scene/input.h"
#include "platform/scene/rect_transform.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBoxSize{880, 560};
constexpr platform::Vector2 kBarSize{640, 80};
constexpr platform::Vector2 kButtonSize{360, 120};
constexpr float kTitleY = 200;
constexpr float kContentsY = 120;
constexpr float kBarY = 0;
constexpr float kButtonsY = -200;
constexpr float kButtonX = 200;

// The bar's touch area: a press or a drag puts the slider at the half star under the finger.
class StarBar : public platform::Component, public platform::PointerDownHandler, public platform::DragHandler {
 public:
  platform::Slider* slider = nullptr;

  void OnPointerDown(const platform::PointerEventData& e) override { MoveTo(e.position.x); }
  void OnBeginDrag(const platform::PointerEventData& e) override { MoveTo(e.position.x); }
  void OnDrag(const platform::PointerEventData& e) override { MoveTo(e.position.x); }
  void OnEndDrag(const platform::PointerEventData& e) override { MoveTo(e.position.x); }

 private:
  void MoveTo(float x) {
    const platform::Rect r = transform().worldRect();
    // A bar not laid out yet has no width, and the division below would fail.
    if (!slider || r.width <= 0) return;
    // Clamped, so a drag that runs past either end of the bar stays at that end.
    const float along = std::clamp((x - r.x) / r.width, 0.f, 1.f);
    const float raw = slider->minValue + along * (slider->maxValue - slider->minValue);
    // Rounds to the nearest step: 250 into a 640 wide bar is 0.39 of the way, raw 1.95, 3.9 steps,
    // rounded to 4, so 2 stars.
    slider->SetValue(std::round(raw / UI_Popup_Star::kStep) * UI_Popup_Star::kStep);
  }
};

}  // namespace

// Covers the time between a touch at the far left, which sets 0, and the next Update. Without a
// slider the answer is kMinStars.
float UI_Popup_Star::Value() const { return sldStar ? std::max(kMinStars, sldStar->value()) : kMinStars; }

void UI_Popup_Star::Update() {
  if (sldStar && sldStar->value() < kMinStars) sldStar->SetValue(kMinStars);
}

std::unique_ptr<platform::GameObject> UI_Popup_Star::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  // A dimmed backdrop that takes the touches meant for the page below.
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  platform::GameObject* box = parts::Place("Box", root.get(), {}, kBoxSize);
  box->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Star>();
  view->title = parts::Label("Title", box, {0, kTitleY});
  view->txtContents = parts::Label("Contents", box, {0, kContentsY});
  platform::GameObject* bar = parts::Place("SldStar", box, {0, kBarY}, kBarSize);
  bar->AddComponent<platform::Image>();
  view->sldStar = bar->AddComponent<platform::Slider>();
  // Zero rather than kMinStars keeps a star at one fifth of the bar's width; the one star minimum
  // is applied in Value and Update.
  view->sldStar->minValue = 0;
  view->sldStar->maxValue = kMaxStars;
  // A full rating until the reader moves the bar.
  view->sldStar->SetValue(kMaxStars);
  bar->AddComponent<StarBar>()->slider = view->sldStar;
  view->btnConfirm = parts::TextButton("BtnConfirm", box, {0, kButtonsY}, kButtonSize, view->txtConfirm);
  view->btnYes = parts::TextButton("BtnYes", box, {-kButtonX, kButtonsY}, kButtonSize, view->txtYes);
  view->btnNo = parts::TextButton("BtnNo", box, {kButtonX, kButtonsY}, kButtonSize, view->txtNo);
  return root;
}

}  // namespace UI
