/*
 * Keeps a running average of the frame time and writes it to a text object that Awake creates as a
 * child. Update moves the average on every frame, and LateUpdate then decides whether the label
 * shows, so the text already includes the current frame.
 */
#include "app/host/fps_checker.h"

#include "content/assets/asset_info.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

platform::Rect FPSChecker::AreaFor(int screenWidth) {
  // Centres the label: a screen 1080 wide gives (1080 - 100) / 2 = 490.
  const float x = (static_cast<float>(screenWidth) - kLabelWidth) * 0.5f;
  return {x, kLabelTop, kLabelWidth, kLabelHeight};
}

// Two percent of the height in whole numbers, so 1920 gives 38.
int FPSChecker::FontSizeFor(int screenHeight) { return screenHeight * 2 / 100; }

float FPSChecker::Smooth(float average, float unscaledDelta) {
  // An average of 0.02 s and a frame of 0.12 s give 0.03 s, so one slow frame shows only faintly.
  return average + (unscaledDelta - average) * kSmoothing;
}

std::string FPSChecker::Label(float deltaTime) {
  const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
  return platform::text::Format("{0:0.0} ms ({1:0.} fps)", static_cast<double>(deltaTime) * 1000.0, fps);
}

const platform::Text* FPSChecker::label() const { return text_ && text_->gameObject().activeSelf() ? text_ : nullptr; }

void FPSChecker::Awake() {
  platform::Device& device = platform::Runtime::Instance().device();
  m_Area = AreaFor(device.ScreenWidth());
  m_fStartX = m_Area.x;
  m_FontSize = FontSizeFor(device.ScreenHeight());
  platform::GameObject* go = platform::GameObject::Create("FPSLabel", &gameObject());
  platform::RectTransform& rt = go->transform();
  // Screen pixels from the upper left, as the immediate-mode pass places its labels.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {0, 1};
  rt.pivot = {0, 1};
  // The y is negated because the anchored position grows upwards from the top edge.
  rt.anchoredPosition = {m_Area.x, -m_Area.y};
  rt.sizeDelta = {m_Area.width, m_Area.height};
  text_ = go->AddComponent<platform::Text>();
  text_->alignment = platform::Text::kAlignTopLeft;
  text_->fontSize = m_FontSize;
  text_->color = m_Color;
  // Starts hidden, so label() is null until LateUpdate switches it on.
  go->SetActive(false);
}

void FPSChecker::Update() {
  m_fDeltaTime = Smooth(m_fDeltaTime, static_cast<float>(platform::Runtime::Instance().time().unscaledDeltaTime));
}

void FPSChecker::LateUpdate() {
  // Read every pass, so that a configuration loaded later switches the label on without a restart.
  const bool show = m_bGUI && AssetInfo::Instance().IsFPSShowing();
  if (show) text_->text = Label(m_fDeltaTime);
  // Touches the object only when the state changes, not on each frame.
  if (text_->gameObject().activeSelf() != show) text_->gameObject().SetActive(show);
}
