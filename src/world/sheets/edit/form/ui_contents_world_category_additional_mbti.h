#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"

namespace UI {

class UI_ContentsUnit_ToggleButton;

// The MBTI part of a character page's form: a check button that turns it on, and one two-sided toggle per axis.
// Active while its on-mark shows.
class UI_Contents_World_Category_Additional_MBTI : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_World_Category_Additional_MBTI";
  static constexpr int kAxisCount = static_cast<int>(eMBTI::Max);

  platform::Button* btnCheck = nullptr;
  platform::GameObject* objCheckOn = nullptr;
  platform::GameObject* objOption = nullptr;
  std::array<UI_ContentsUnit_ToggleButton*, kAxisCount> BtnToggles{};

  // The letters of an axis, the left side's first.
  static std::string_view Letters(eMBTI axis);

  void InitContents(std::function<void()> onClickCheckButton);
  // Turns the block on with the letters of a stored "[XXXX ...]" text (characters 1 to 4).
  void SetMbti(const std::string& mbti);
  // Every toggle's taps, with the toggle's axis.
  void SetEditModeCallback(std::function<void(eMBTI)> callback);
  // The toggles' four letters, a blank and their description.
  std::string GetSettingString() const;
  // The letter the toggle of an axis shows.
  char LetterOf(eMBTI axis) const;
  bool IsActive() const;
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetActive(bool on);
  std::function<void()> onClickCheckButton_;
};

}  // namespace UI
