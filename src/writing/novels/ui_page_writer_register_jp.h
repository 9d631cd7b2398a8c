#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class ZRInputField;
struct Default_Ack;
struct PassReward_Ack;

namespace UI {

class DateTimeScroller;
class UI_Contents_TotalDepthMenu;

// The real-name writer registration: name, birth date, gender and the agreement, for users of 14 and over. No
// screen opens it. What the user gives here goes to the backend and nowhere else.
class UI_Page_Writer_Register_JP : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writer_Register_JP";
  static constexpr int kMinimumAge = 14;
  static constexpr int kNameLimit = 20;
  static constexpr int kGenderCount = 3;
  static constexpr int32_t kRewardCoinKey = 7;
  static constexpr int32_t kAdult = 2;
  static constexpr float kToastSeconds = 1;

  // From the template.
  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* txtNickNameTitle = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::Text* txtName = nullptr;
  ZRInputField* inputName = nullptr;
  platform::Text* txtBirthTitle = nullptr;
  platform::Button* btnBirth = nullptr;
  platform::Text* txtBirth = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Toggle* toggleAgree = nullptr;
  platform::Text* txtAgree = nullptr;
  platform::Text* txtGender = nullptr;
  platform::GameObject* toggleGroup = nullptr;
  std::array<platform::Toggle*, kGenderCount> toggleGenders{};
  std::array<platform::Text*, kGenderCount> txtGenders{};
  platform::Button* btnConfirm = nullptr;
  platform::GameObject* objConfirmOn = nullptr;
  platform::GameObject* objConfirmOff = nullptr;
  DateTimeScroller* dateTimeScroller = nullptr;

  // "yyyy-MM-dd" once chosen.
  std::string birthDate;
  int genderIndex = -1;
  // What the top bar's close button does; the page hides itself when nobody set it.
  std::function<void()> onClickClose;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  // The birth date chosen on the picker.
  void OnSelectDate(const std::string& date);
  bool IsConfirmEnabled() const;
  void OnClickConfirm();
  // The gender the backend counts for a toggle: male 1, female 0, none 2.
  static int32_t GenderCode(int index);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnGenderChanged(int index, bool isOn);
  void RefreshConfirm();
  void OnRegister(const Default_Ack& ack);
  void OnReward(const PassReward_Ack& ack);
  void Close();
  void HideCover();

  IWorldUser* iUser = nullptr;
  TapLatch confirmLatch_;
};

}  // namespace UI
