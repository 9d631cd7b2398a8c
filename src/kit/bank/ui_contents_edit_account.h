#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "net/messages/writer_income_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldUser;
class IWorldStorage;
class ZRInputField;

namespace UI {

// The payout account: bank, account number and holder's name, a save button and, where the embedding view asks
// for it, a confirmation check box. The values live in the block only; saving goes to the backend.
class UI_Contents_Edit_Account : public Base {
 public:
  static constexpr int kMaxImageSize = 256;

  platform::Text* txtTitle = nullptr;
  platform::Button* btnBank = nullptr;
  platform::GameObject* objBankPlaceholder = nullptr;
  platform::Text* txtBankPlaceholder = nullptr;
  platform::GameObject* objBankChosen = nullptr;
  platform::Text* txtBankName = nullptr;
  platform::RawImage* imgBankIcon = nullptr;
  ZRInputField* inputAccount = nullptr;
  ZRInputField* inputHolder = nullptr;
  platform::GameObject* objCheckBox = nullptr;
  platform::Button* btnCheck = nullptr;
  platform::GameObject* objChecked = nullptr;
  platform::Text* txtCheck = nullptr;
  platform::Button* btnSave = nullptr;
  platform::Text* txtSave = nullptr;
  platform::GameObject* objSaveOn = nullptr;
  platform::GameObject* objSaveOff = nullptr;
  platform::Text* txtGuide = nullptr;

  // Told of every change of the save condition once the initial values are in.
  std::function<void(bool)> onCheckSaveCondition;

  void InitContents(IGameUI* ui, IWorldUser* user, const std::vector<BankListStructure>& bankDatas,
                    const std::string& title, bool checkBox, std::function<void()> onComplete);
  int32_t BankKey() const { return bankKey_; }
  std::string BankAccountNo() const;
  std::string BankDepositorName() const;
  bool IsEnableRequest() const;
  bool IsChecked() const;
  bool IsSaveLookOn() const;
  void CheckSaveCondition();
  void SetImage(const std::string& url);
  // What the picker reports.
  void OnSelectBank(int32_t bankKey);
  void OnClickSave();
  void ScrollToTop() override {}

  static UI_Contents_Edit_Account* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  bool HasBankAndTexts() const;
  void ShowChosenBank(const BankListStructure& bank);
  void ApplySaveLook();
  void SetBankKey(int32_t key);
  platform::Routine ClearInitialFlag();

  int32_t bankKey_ = -1;
  std::vector<BankListStructure> bankDatas_;
  bool bound_ = false;
  bool initialData_ = false;
  bool checkBoxShown_ = false;
  IWorldStorage* storage_ = nullptr;
  PooledWebImage icon_;
  std::function<void()> onComplete_;
  TapLatch saveLatch_;
};

}  // namespace UI
