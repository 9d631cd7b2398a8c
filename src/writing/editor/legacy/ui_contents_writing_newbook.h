#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

class IWorldUser;
namespace platform {
class AspectRatioFitter;
class NativeInputField;
}  // namespace platform

namespace UI {

// The first part of the early new-book form: the book's world, title and cover. Next is ready once the draft of
// the user service has a world and the form a title and a cover.
class UI_Contents_Writing_NewBook : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_NewBook";
  static constexpr int kTitleCount = 15;

  // The looks a button takes in its states, as the world button is coloured once a world is chosen.
  struct ColorSet {
    platform::Color normalColor = platform::Color::White();
    platform::Color highlightedColor = platform::Color::White();
    platform::Color pressedColor = platform::Color::White();
    platform::Color selectedColor = platform::Color::White();
    platform::Color disabledColor = platform::Color::White();
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
  };

  platform::Button* btnChoiceWorld = nullptr;
  platform::Button* btnUploadCover = nullptr;
  platform::Button* btnNext = nullptr;
  platform::GameObject* goNextOn = nullptr;
  platform::GameObject* goNextOff = nullptr;
  platform::RawImage* imgCover = nullptr;
  platform::NativeInputField* inpTitle = nullptr;
  platform::Text* txtChoiceWorld = nullptr;
  platform::Text* txtCount = nullptr;
  int titleCount = kTitleCount;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::RectTransform* rtMyCover = nullptr;
  IWorldUser* iUser = nullptr;
  ColorSet choiceWorldColors;

  platform::Button* BtnChoiceWorld() const { return btnChoiceWorld; }
  platform::Button* BtnUploadCover() const { return btnUploadCover; }
  platform::Button* BtnNext() const { return btnNext; }
  platform::NativeInputField* InpTitle() const { return inpTitle; }
  bool IsReady() const;

  void InitAfterCreation(IGameUI* ui) override;
  void ActivateNext();
  void DeactivateNext();
  void SetWorldTitle(const std::string& title);
  void Set(std::shared_ptr<platform::Texture> texture);
  void SetTitleLength(const std::string& text);
  void Verify();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
