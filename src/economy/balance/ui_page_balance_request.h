#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "net/messages/writer_income_messages.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Edit_Account;

// The withdrawal request in four steps: amount, payee, bank account, confirmation. The registration number lives
// in its two inputs only and goes with the page.
class UI_Page_Balance_Request : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_Request";
  static constexpr int kStepCount = 4;
  static constexpr int32_t kMinAmount = 15000;
  static constexpr int32_t kMaxAmount = 2000000;
  static constexpr float kToastSeconds = 1;

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::Text* txtTitle = nullptr;
  std::array<platform::GameObject*, kStepCount> objSteps{};
  std::array<platform::GameObject*, kStepCount> objStepContents{};
  platform::Text* txtBalanceTitle = nullptr;
  platform::Text* txtBalance = nullptr;
  ZRInputField* inputAmount = nullptr;
  platform::Text* txtAmountGuide = nullptr;
  platform::Text* txtNameTitle = nullptr;
  ZRInputField* inputName = nullptr;
  platform::Text* txtIdTitle = nullptr;
  ZRInputField* inputIdFront = nullptr;
  ZRInputField* inputIdBack = nullptr;
  platform::Text* txtIdGuide = nullptr;
  UI_Contents_Edit_Account* editBank = nullptr;
  platform::Text* txtNoticeTitle = nullptr;
  platform::Text* txtTotalGuide = nullptr;
  platform::Button* btnAgree = nullptr;
  platform::GameObject* objAgreeOn = nullptr;
  platform::Text* txtAgree = nullptr;

  // Set by the state: the request was taken.
  std::function<void()> onRequestComplete;

  UI_Contents_MainMenuBar* TopBar() const { return uiTopBar; }
  void SetData(int32_t totalAmount, const std::vector<BankListStructure>& bankDatas);
  void SetStep(int step);
  int CurStep() const { return curStep_; }
  int32_t RequestAmount() const { return requestAmount_; }
  bool IsNextEnabled() const { return nextEnabled_; }
  bool IsFilledAllInput() const;
  void OnClickPrev();
  void OnClickNext();
  void ScrollToTop() override {}

  // A whole number as typed, or nothing (letters, a number beyond 32 bits).
  static std::optional<int32_t> ParseAmount(const std::string& text);
  // The popup text that refuses an amount, or empty when it may be asked.
  static std::string_view AmountRefusal(int32_t amount, int32_t totalAmount);
  // Whether the two typed parts join to a registration number that passes its check digit.
  static bool IsValidRegistrationNumber(const std::string& front, const std::string& back);
  // The popup text of a refused request.
  static std::string RefusalText(int err);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void SetNextEnabled(bool on);
  void ShowNotice(std::string_view key);
  platform::Routine SendRequest();

  int32_t totalAmount_ = 0;
  int32_t requestAmount_ = 0;
  int curStep_ = 0;
  bool nextEnabled_ = false;
  TapLatch sendLatch_;
};

}  // namespace UI
