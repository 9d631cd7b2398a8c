#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

namespace UI {

// The page behind which StateLogo loads: the logo and a loading bar that the state drives. Its template ships
// with the app, so it exists before any bundle is loaded.
class UI_Page_Logo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Logo";
  static constexpr float kMessageFadeSeconds = 0.5f;

  platform::Slider* sldLoadingBar = nullptr;
  platform::Text* txtMessage = nullptr;
  std::shared_ptr<platform::SpriteAtlas> atlas;
  platform::Image* imgLogo = nullptr;
  platform::TweenAlpha* tweenAlphaMessage = nullptr;
  std::vector<platform::TweenPosition*> tweenPosistionObj;
  std::vector<platform::TweenScale*> tweenScaleObj;

  platform::Slider* SldLoadingBar() const { return sldLoadingBar; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Show() override;
  // Not supported: the page has nothing to scroll.
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
