#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A full-screen image on the top panel whose alpha is animated: it hides a state change and fades
// the new page in.
class UI_Top_FadeInOut : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Top_FadeInOut";

  platform::Image* img = nullptr;
  bool isLoading = false;
  bool isAutoReturn = false;
  float bgAlpha = 1;

  UI_Top_FadeInOut* SetColor(platform::Color c);
  UI_Top_FadeInOut* SetAlpha(float alpha);
  platform::Routine JobFadeIn(float duration);
  platform::Routine JobFadeOut(float duration);
  platform::Routine JobFadeInOut(float duration, float from, float to, std::vector<platform::Image*> images);
  platform::Routine JobLoading(std::vector<platform::Image*> images);
  void ScrollToTop() override {}

  size_t RunningFades() const { return tweens.size(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Fade {
    platform::ObjectRef target;
    platform::Image* image;
    float from, to, duration, elapsed;
  };
  std::vector<Fade> tweens;
};

}  // namespace UI
