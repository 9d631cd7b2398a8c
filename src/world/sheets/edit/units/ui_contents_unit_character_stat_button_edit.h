#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace UI {

// One stat's button under the stat chart: its label (the name with the level in bold) and its remove button. A
// button taken from the pool starts unbound: the off look and an empty label.
class UI_ContentsUnit_Character_Stat_Button_Edit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Stat_Button_Edit";

  platform::Button* btnStat = nullptr;
  platform::Button* btnClose = nullptr;
  platform::GameObject* goOn = nullptr;
  platform::GameObject* goOff = nullptr;
  platform::Text* txtOn = nullptr;
  platform::Text* txtOff = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  void On(const std::string& text, bool isOn);
  void ShowCloseBtn(bool shown);
  bool IsOn() const;
  // The bound pair: the record and the pair's index in it.
  void Bind(std::shared_ptr<WorldCharacterComponent> record, size_t index);
  WorldCharacterComponentContent* Data() const;
  size_t Index() const { return index_; }
  void SetIndex(size_t index) { index_ = index; }
  platform::Button* BtnStat() const { return btnStat; }
  platform::Button* BtnClose() const { return btnClose; }

  // The label of a stat: its name, a space and its level in bold.
  static std::string Label(const WorldCharacterComponentContent& pair);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  std::shared_ptr<WorldCharacterComponent> record_;
  size_t index_ = 0;
};

}  // namespace UI
