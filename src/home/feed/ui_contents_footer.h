#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "home/abstract_home_module.h"
#include "platform/scene/game_object.h"

class CustomScrollRect;

namespace platform {
class Button;
class ContentSizeFitter;
class LayoutElement;
class Text;
}  // namespace platform

namespace UI {

// The folding footer at the end of a module list: folded it shows the short text, unfolded the full one. Each
// toggle keeps the list's end in view.
class UI_Contents_Footer : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Footer";

  platform::Button* btnBig = nullptr;
  platform::Button* btnSmall = nullptr;
  platform::Text* txtInfoFull = nullptr;
  platform::Text* txtInfoShort = nullptr;
  platform::LayoutElement* layoutElmnt = nullptr;

  // The list that holds the footer; only the first call takes effect, and it folds the footer.
  void InitContents(CustomScrollRect* scroll, platform::ContentSizeFitter* fitter);
  bool IsFolded() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickBigButton(bool isInitialize);
  void OnClickSmallButton();
  void RebuildList(bool scrollToBottom);

  CustomScrollRect* scroll = nullptr;
  platform::ContentSizeFitter* fitter = nullptr;
  float initHeight = 0;
  float heightDelta = 0;
};

}  // namespace UI
