#pragma once

#include "account/ui_contents_unit_setting_element.h"
#include "app/controls/tap_latch.h"

class IWorldUser;

namespace UI {

// The writer's payout account row: the plain row, whether an account is saved, and an edit button that opens
// the account registration.
class UI_ContentsUnit_SettingElement_BankAcc : public UI_ContentsUnit_SettingElement {
 public:
  platform::GameObject* objAccount = nullptr;
  platform::GameObject* objEmptyAccount = nullptr;

  void SetType(IGameUI* ui) override;
  void OnEditBankAcc(IGameUI* ui, IWorldUser* user);

 private:
  TapLatch editLatch_;
};

}  // namespace UI
