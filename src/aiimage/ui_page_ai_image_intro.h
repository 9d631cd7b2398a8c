#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;

// The introduction of the AI image maker: what it does, its prices, and a strip of sample pictures that drifts
// left without end.
class UI_Page_AIimage_Intro : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_AIimage_Intro";
  static constexpr float kDefaultSpeed = 45;

  UI_Contents_MainMenuBar* topBar = nullptr;
  std::vector<platform::RectTransform*> rtfSamples;
  platform::Text* txtPrice = nullptr;
  platform::Button* btnStart = nullptr;
  platform::Text* txtStartBtn = nullptr;
  platform::Text* txtArdeo = nullptr;
  platform::Image* imgLogo = nullptr;
  platform::Text* txtSubTitle = nullptr;
  platform::Text* txtIntro_1 = nullptr;
  platform::Text* txtIntro_2 = nullptr;
  platform::Text* txtIntro_3 = nullptr;
  float speed = kDefaultSpeed;
  int sampleIndex = 0;

  // The start button's action; the state sets it.
  std::function<void()> onClickStart;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}
  // Moves the strip by one frame of the given length.
  void MoveSamples(float deltaTime);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Update() override;
};

}  // namespace UI
