#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/scene/math.h"

class ZRInputField;

namespace platform {
class Button;
class GameObject;
class Text;
class TweenAlpha;
class TweenPosition;
}  // namespace platform

namespace UI {

// The stat editing popup: a stat's name and level, the level changed by plus and minus buttons that repeat while
// held. Confirm writes both into the pair and hands the level to the caller; cancel and the background write
// nothing. Each tap on a stat opens a new one, destroyed when hidden.
class UI_Popup_Character_Modal_Menu : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Character_Modal_Menu";
  static constexpr int kNameLimit = 10;
  // How long a button is held before it starts repeating.
  static constexpr float kHoldDelay = 0.5f;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtStatName = nullptr;
  ZRInputField* inpStatName = nullptr;
  platform::Text* txtStatTitle = nullptr;
  platform::Text* txtStatValue = nullptr;
  platform::Text* txtCount = nullptr;
  std::string colorOff = "#C8C8C8";
  platform::Button* btnPlus = nullptr;
  platform::Button* btnMinus = nullptr;
  std::vector<platform::Text*> txtAdd;
  platform::Button* btnAdd = nullptr;
  platform::GameObject* goOn = nullptr;
  platform::GameObject* goOff = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::Text* txtCancel = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Button* btnBg = nullptr;
  float duration = 0.5f;
  float time = 1.5f;
  int statValueMin = 0;
  int statValueMax = 100;
  platform::TweenAlpha* twnAlpha = nullptr;
  platform::TweenPosition* twnPosition = nullptr;
  platform::Color statValueColorOn{0, 0, 0, 1};
  platform::Color statValueColorOff{0.78f, 0.78f, 0.78f, 1};

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  using Base::Show;
  // Edits the record's pair at index; onComplete hears the confirmed level.
  void Show(std::shared_ptr<WorldCharacterComponent> record, size_t index, std::function<void(int)> onComplete);
  void Hide() override;
  void OnOff(bool isOn);
  // Starts or stops a repeat run towards the bound end.
  void Run(int end);
  void Stop();

  // Holding and releasing plus or minus (the driver and tests press through these).
  void PressPlus();
  void PressMinus();
  void Release();
  void OnPlus();
  void OnMinus();
  void OnConfirm();
  void OnCancel();

  int StatValue() const { return statValue; }
  bool IsRunning() const { return running_.IsRunning(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;

 private:
  platform::Routine JobShow();
  platform::Routine JobHide();
  platform::Routine JobRun(int to);
  void ShowValue();
  void SetValueColor(bool on);
  void ShowCount(const std::string& name);
  WorldCharacterComponentContent* Pair() const;

  int statValue = 0;
  std::function<void(int)> onComplete;
  int end = -1;
  float runTime = 0;
  std::string countFormat;
  std::shared_ptr<WorldCharacterComponent> record_;
  size_t index_ = 0;
  platform::RoutineHandle running_;
  platform::RoutineHandle showing_;
  platform::RoutineHandle hidingRoutine_;
  bool hiding_ = false;
};

}  // namespace UI
