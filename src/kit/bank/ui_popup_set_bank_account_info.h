/*
 * Declares a popup that pairs a top bar with the account block and keeps just one piece of state
 * of its own, whether it is closing.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/writer_income_messages.h"

class IWorldUser;

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Contents_Edit_Account;

// Registers the payout account: the account block in a popup of its own.
class UI_Popup_Set_BankAccountInfo : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Set_BankAccountInfo";
  static constexpr float kEntrySeconds = 0.25f;

  // BuildTemplate sets both pointers; InitPopup skips the part whose pointer is null.
  UI_Contents_TotalDepthMenu* topUI = nullptr;
  UI_Contents_Edit_Account* editAccount = nullptr;

  void InitPopup(IGameUI* ui, IWorldUser* user, const std::vector<BankListStructure>& bankDatas,
                 const std::string& topBarTitle, const std::string& title, bool checkBox,
                 std::function<void()> onComplete);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  // Started as a routine by the top bar's close callback, since it waits for a tween.
  platform::Routine OnClose();
  // True from the start of OnClose until the next InitPopup.
  bool closing_ = false;
};

}  // namespace UI
