#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/host/e_home_module_action_type.h"
#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class ImageAspectRatioFitter;

namespace platform {
class LayoutElement;
}

namespace UI {

// A home module of one picture with a title, a text and an action button; the button runs the module's
// home-module action with its link and keys. The module is as tall as its background, measured after layout.
class UI_Contents_ImageButton : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_ImageButton";
  static constexpr int kMaxImageSize = 512;

  platform::RectTransform* rtfRoot = nullptr;
  platform::RectTransform* rtfBg = nullptr;
  platform::LayoutElement* layoutRoot = nullptr;
  platform::RawImage* imgMain = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnAction = nullptr;
  platform::Text* textBtnAction = nullptr;

  eHomeModuleActionType actionType = eHomeModuleActionType::None;
  std::string link;
  int path_key = 0;
  int world_key = 0;

  void SetData(const ImageButtonStructure& data);
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // A module filled while hidden takes its height when it is shown.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  platform::Routine FitHeightAfterLayout();

  PooledWebImage poolUnit;
};

}  // namespace UI
