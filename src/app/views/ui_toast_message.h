/*
 * Declares the toast view, whose pointers are wired by BuildTemplate and whose Show coroutine
 * picks the titled or the message-only layout. Initialize has to come before Show for an icon to
 * appear, as it supplies the source of the sprites.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/popups/popup_types.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameUI;

namespace UI {

// The toast on the top panel: an icon, an optional title and a message that fade in, stay and
// fade out.
class UI_Toast_Message : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Toast_Message";
  using eIconType = eToastIconType;
  static constexpr float kFadeSeconds = 0.2f;

  // Show uses the tween, both layout objects and the chosen layout's texts and image without a
  // null check, so they must be wired before it runs.
  platform::TweenAlpha* tween = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::GameObject* objMessageWithTitle = nullptr;
  platform::Image* imgIcon = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textMessage = nullptr;
  platform::GameObject* objSingleMessage = nullptr;
  platform::Image* imgSingleIcon = nullptr;
  platform::Text* textSingleMessage = nullptr;
  // True during either fade but false while the toast is held in between, so it does not tell
  // whether the toast is visible.
  bool isPlaying = false;

  static std::string IconSpriteName(eIconType type);

  void Initialize(IGame* iGame);
  platform::Routine Show(eIconType type, std::string title, std::string message, float duration,
                         std::function<void(platform::GameObject*)> onShow, std::function<void()> onClose);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  IGameUI* iUI = nullptr;
};

}  // namespace UI
