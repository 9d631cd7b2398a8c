/*
 * Declares a popup whose widgets are public pointers filled by BuildTemplate and whose request
 * state stays private. Callers show it, call InitPopup once it exists, and leave the rest to its
 * callbacks.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/writer_income_messages.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class ZRInputField;

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_Edit_Account;

// A one-screen withdrawal: amount and account together. No screen opens it; its request saves the account only.
class UI_Popup_Withdraw : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Withdraw";
  // Both limits are inclusive: 15000 and 2000000 can be asked for.
  static constexpr int32_t kMinAmount = 15000;
  static constexpr int32_t kMaxAmount = 2000000;
  static constexpr float kToastSeconds = 1;

  // These widgets belong to the object tree that BuildTemplate returns; the popup only points at
  // them.
  UI_Contents_TotalDepthMenu* topUI = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  UI_Contents_Edit_Account* editAccount = nullptr;
  platform::GameObject* objNonWriter = nullptr;
  platform::Text* txtBalance = nullptr;
  platform::Text* txtDesc = nullptr;
  ZRInputField* inputAmount = nullptr;
  platform::Button* btnRequest = nullptr;
  platform::GameObject* objRequestOn = nullptr;
  platform::GameObject* objRequestOff = nullptr;

  void InitPopup(IGameUI* ui, IWorldUser* user, const std::vector<BankListStructure>& bankDatas, int32_t totalAmount);
  // Changes the flag and the button's look together, so go through it rather than the widgets.
  void SetEnableRequest(bool on);
  bool IsRequestEnabled() const { return requestEnabled_; }
  void OnRequest(int32_t reqPrice);
  void ClosePopup();
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void Bind();
  void OnAmountChanged(const std::string& text);
  void OnClickRequest();
  // The amount without its thousands separators, or nothing (the toast told why).
  std::optional<int32_t> Amount();
  platform::Routine JobClose();

  int32_t totalAmount_ = 0;
  // Length of the grouped text after the last edit, used to tell typing from deleting.
  size_t lastLength_ = 0;
  bool bound_ = false;
  // True from the first close until InitPopup runs again.
  bool closing_ = false;
  bool requestEnabled_ = false;
};

}  // namespace UI
