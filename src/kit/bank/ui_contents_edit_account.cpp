/*
 * Runs a bank account form: it is filled from the writer's stored record, edited through a bank
 * picker and two text fields, and sent to the backend by the save button. InitContents must come
 * first, since it hands over the host, subscribes the controls and puts in the stored values.
 * After that, edits go through CheckSaveCondition, which refreshes the save button's look and
 * reports the condition to the embedding view, except while initialData_ is still set. An accepted
 * save calls the completion callback and closes the registration popup; a refused one leaves the
 * form open.
 */
#include "kit/bank/ui_contents_edit_account.h"

#include <utility>

#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/bank/ui_popup_select_bank.h"
#include "net/http_connector.h"
#include "net/messages/service_messages.h"
#include "net/shop_requests.h"
#include "platform/runtime/routine.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr platform::Vector2 kBlockSize{900, 900};
constexpr platform::Vector2 kFieldSize{860, 110};
// The popup is closed by its type name, so this block needs no include of the view that embeds it.
constexpr const char* kRegisterPopup = "UI_Popup_Set_BankAccountInfo";

ZRInputField* Field(const char* name, GameObject* parent, platform::Vector2 pos) {
  GameObject* go = Place(name, parent, pos, kFieldSize);
  go->AddComponent<platform::Image>();
  return ZRInputField::Build(*go);
}

GameObject* Look(const char* name, GameObject* parent, platform::Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().Stretch();
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  // The layer covers the whole parent, so it must let taps through to the button it decorates.
  image->raycastTarget = false;
  return go;
}

}  // namespace

// Once, at the first set-up: the block is built inside its embedding view's template.
void UI_Contents_Edit_Account::Bind() {
  // InitContents may run again on the same block. Subscribing twice would run each handler twice,
  // and one tap on the check box would switch it on and straight off again.
  if (bound_) return;
  bound_ = true;
  const auto check = [this](const std::string&) { CheckSaveCondition(); };
  if (inputAccount) inputAccount->OnValueChanged().Subscribe(lifetime(), check);
  if (inputHolder) inputHolder->OnValueChanged().Subscribe(lifetime(), check);
  if (txtBankPlaceholder) txtBankPlaceholder->text = TxtMgr::Get("SelectBank_Placeholder");
  if (inputAccount) inputAccount->SetPlaceHolderText(TxtMgr::Get("InputBankAccount_Placeholder"));
  if (inputHolder) inputHolder->SetPlaceHolderText(TxtMgr::Get("Depositor_Placeholder"));
  if (txtSave) txtSave->text = TxtMgr::Get("Btn_SaveAccountInfo");
  if (txtGuide) txtGuide->text = TxtMgr::Get("BankAccount_Guide");
  if (txtCheck) txtCheck->text = TxtMgr::Get("txtCheckedAccountInfo");
  if (btnBank)
    btnBank->onClick().Subscribe(lifetime(), [this] {
      auto* picker = iGameUI ? iGameUI->ShowUI<UI_Popup_SelectBank>() : nullptr;
      if (picker)
        picker->InitPage(bankDatas_, platform::BindToOwner<int32_t>(Ref(), [this](int32_t key) { OnSelectBank(key); }));
    });
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (btnCheck)
    btnCheck->onClick().Subscribe(lifetime(), [this] {
      // The check mark's active state is the only record of the choice; IsChecked reads it back
      // from there.
      if (objChecked) objChecked->SetActive(!objChecked->activeSelf());
      CheckSaveCondition();
    });
}

void UI_Contents_Edit_Account::InitContents(IGameUI* ui, IWorldUser* user,
                                            const std::vector<BankListStructure>& bankDatas, const std::string& title,
                                            bool checkBox, std::function<void()> onComplete) {
  // The block is built inside its embedding view and knows the host from here on.
  if (ui && iGameUI != ui) InitAfterCreation(ui);
  Bind();
  // Set before the fields are filled, so a change handler that fires during the set-up ends at the
  // first line of CheckSaveCondition.
  initialData_ = true;
  bankDatas_ = bankDatas;
  onComplete_ = std::move(onComplete);
  if (txtTitle) txtTitle->text = title;
  storage_ = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  checkBoxShown_ = checkBox;
  if (objCheckBox) objCheckBox->SetActive(checkBox);
  if (objChecked) objChecked->SetActive(false);
  const WriterInfoStructure* writer = user ? user->WriterUserInfo() : nullptr;
  // -1 stands for no bank; HasBankAndTexts accepts any key from 0 up.
  bankKey_ = -1;
  icon_.Return();
  // A record without an account number is treated like no record: the placeholder shows and the
  // bank stays unchosen.
  if (!writer || writer->account_no.empty()) {
    if (objBankPlaceholder) objBankPlaceholder->SetActive(true);
    if (objBankChosen) objBankChosen->SetActive(false);
  } else {
    if (objBankPlaceholder) objBankPlaceholder->SetActive(false);
    if (objBankChosen) objBankChosen->SetActive(true);
    if (txtBankName) txtBankName->text = writer->bank_nm;
    if (inputAccount) inputAccount->SetText(writer->account_no);
    if (inputHolder) inputHolder->SetText(writer->user_nm);
    // A stored bank the list no longer names stays shown but chosen by none: the user picks again.
    for (const BankListStructure& bank : bankDatas_) {
      // The stored record is matched by bank name, and the key to send is taken from the list.
      if (bank.bank_nm != writer->bank_nm) continue;
      bankKey_ = bank.bank_key;
      SetImage(bank.img_url);
      break;
    }
  }
  CheckSaveCondition();
  // Called directly because CheckSaveCondition returns early while initialData_ is set. The look
  // starts off in both modes: either the box was just unchecked, or the flag itself keeps it off.
  ApplySaveLook();
  // On the host's runner: the block may be on a step that is not shown yet.
  if (iGame) iGame->SurrogateMono().StartRoutine(ClearInitialFlag());
}

platform::Routine UI_Contents_Edit_Account::ClearInitialFlag() {
  // The values just put in are the stored ones: only the user's first change reports a condition.
  const platform::OwnerRef self = Ref();
  co_await platform::NextFrame();
  // The host runs this routine, so it may outlast the block; the reference taken before the wait
  // tells whether the member can still be written.
  if (self.Alive()) initialData_ = false;
}

std::string UI_Contents_Edit_Account::BankAccountNo() const { return inputAccount ? inputAccount->Text() : ""; }

std::string UI_Contents_Edit_Account::BankDepositorName() const { return inputHolder ? inputHolder->Text() : ""; }

bool UI_Contents_Edit_Account::IsChecked() const { return objChecked && objChecked->activeSelf(); }

bool UI_Contents_Edit_Account::HasBankAndTexts() const {
  return bankKey_ >= 0 && !BankDepositorName().empty() && !BankAccountNo().empty();
}

// The check box counts only where it is shown; otherwise a bank and two non-empty texts are
// enough.
bool UI_Contents_Edit_Account::IsEnableRequest() const { return HasBankAndTexts() && (!checkBoxShown_ || IsChecked()); }

bool UI_Contents_Edit_Account::IsSaveLookOn() const { return objSaveOn && objSaveOn->activeSelf(); }

void UI_Contents_Edit_Account::CheckSaveCondition() {
  if (initialData_) return;
  const bool condition = IsEnableRequest();
  ApplySaveLook();
  // Reported on each call, even when the condition is the same as last time, so a listener must
  // cope with repeats.
  if (onCheckSaveCondition) onCheckSaveCondition(condition);
}

// Without the check box the look follows the whole condition; with it, the chosen bank and the checked box.
void UI_Contents_Edit_Account::ApplySaveLook() {
  bool on = false;
  // Look and reported condition can differ here: a chosen bank and a checked box with empty texts
  // light the button, while IsEnableRequest still gives false.
  if (checkBoxShown_)
    on = bankKey_ >= 0 && IsChecked();
  else if (initialData_)
    on = false;
  else
    on = HasBankAndTexts();
  if (objSaveOn && objSaveOn->activeSelf() != on) objSaveOn->SetActive(on);
  // The off layer mirrors the on layer, so it is switched when its state equals the wanted one,
  // not when it differs.
  if (objSaveOff && objSaveOff->activeSelf() == on) objSaveOff->SetActive(!on);
}

void UI_Contents_Edit_Account::SetBankKey(int32_t key) {
  bankKey_ = key;
  CheckSaveCondition();
}

void UI_Contents_Edit_Account::ShowChosenBank(const BankListStructure& bank) {
  if (txtBankName) txtBankName->text = bank.bank_nm;
  SetImage(bank.img_url);
  if (objBankPlaceholder) objBankPlaceholder->SetActive(false);
  if (objBankChosen) objBankChosen->SetActive(true);
}

void UI_Contents_Edit_Account::OnSelectBank(int32_t bankKey) {
  // A key that is not in the list falls through the loop: nothing changes and the picker stays
  // open.
  for (const BankListStructure& bank : bankDatas_) {
    if (bank.bank_key != bankKey) continue;
    ShowChosenBank(bank);
    // Comes after the display is updated, because setting the key runs the check and may call the
    // listener.
    SetBankKey(bank.bank_key);
    if (iGameUI) iGameUI->DestroyUI<UI_Popup_SelectBank>();
    return;
  }
}

void UI_Contents_Edit_Account::SetImage(const std::string& url) {
  // Returned even when the new address is empty, so a bank without a picture does not keep the
  // previous bank's icon.
  icon_.Return();
  if (url.empty()) return;
  icon_.Load(storage_, imgBankIcon, url, kMaxImageSize, false);
}

void UI_Contents_Edit_Account::OnClickSave() {
  // One save at a time; a refusal is told and leaves what was typed; only an accepted save closes.
  TapLatch::Hold hold = saveLatch_.TryHold();
  if (!hold) return;
  // Both callbacks carry the hold, so the latch opens again after an answer as well as after a
  // failed request.
  ShopRequests::ReqWriterBankAccountEdit(
      bankKey_, BankAccountNo(), BankDepositorName(),
      platform::BindToOwner<const Default_Ack&>(Ref(),
                                                [this, hold](const Default_Ack& ack) {
                                                  // Released before the result is looked at, so a
                                                  // refused save can be tried again.
                                                  hold.Release();
                                                  if (ack.result.err != 0) {
                                                    HttpConnector::Instance().ShowCommonError(ack.result.err);
                                                    return;
                                                  }
                                                  // The copy keeps the callback alive while it runs,
                                                  // even if the call replaces or destroys onComplete_.
                                                  if (auto done = onComplete_) done();
                                                  if (iGameUI) iGameUI->DestroyUIByTypeName(kRegisterPopup);
                                                }),
      [hold](const Http_Ack_Error&) { hold.Release(); });
}

void UI_Contents_Edit_Account::OnDestroy() {
  icon_.Return();
  Base::OnDestroy();
}

// Creates the block under the given parent and returns a pointer that does not own it. The rows
// run downwards from the title at 400 to the guide at -360, within the 450 that half the block's
// height allows.
UI_Contents_Edit_Account* UI_Contents_Edit_Account::BuildUnder(GameObject* parent, const char* name) {
  GameObject* root = Place(name, parent, {0, 0}, kBlockSize);
  auto* block = root->AddComponent<UI_Contents_Edit_Account>();
  block->txtTitle = Label("TextTitle", root, {0, 400});
  GameObject* bank = Place("BtnBank", root, {0, 280}, kFieldSize);
  bank->AddComponent<platform::Image>();
  block->btnBank = bank->AddComponent<platform::Button>();
  block->objBankPlaceholder = Place("Placeholder", bank, {}, kFieldSize);
  block->txtBankPlaceholder = Label("Text", block->objBankPlaceholder);
  block->objBankChosen = Place("Chosen", bank, {}, kFieldSize);
  block->txtBankName = Label("TextName", block->objBankChosen, {60, 0});
  block->imgBankIcon = Place("Icon", block->objBankChosen, {-380, 0}, {80, 80})->AddComponent<platform::RawImage>();
  // Matches the initial bankKey_ of -1: the placeholder is visible and no bank is chosen.
  block->objBankChosen->SetActive(false);
  block->inputAccount = Field("InputAccount", root, {0, 150});
  block->inputAccount->SetSecret(true);
  block->inputHolder = Field("InputHolder", root, {0, 20});
  block->objCheckBox = Place("CheckBox", root, {0, -100}, kFieldSize);
  block->btnCheck = block->objCheckBox->AddComponent<platform::Button>();
  block->objCheckBox->AddComponent<platform::Image>();
  block->objChecked = Look("Checked", block->objCheckBox, {0.25f, 0.4f, 0.95f, 1});
  block->objChecked->SetActive(false);
  block->txtCheck = Label("Text", block->objCheckBox);
  block->objCheckBox->SetActive(false);
  GameObject* save = Place("BtnSave", root, {0, -240}, kFieldSize);
  save->AddComponent<platform::Image>();
  block->btnSave = save->AddComponent<platform::Button>();
  block->objSaveOn = Look("ObjEnable", save, {0.25f, 0.4f, 0.95f, 1});
  block->objSaveOff = Look("ObjDisable", save, {0.8f, 0.8f, 0.8f, 1});
  // The template starts with the disabled look, the same state ApplySaveLook gives a freshly
  // set-up block.
  block->objSaveOn->SetActive(false);
  block->txtSave = Label("Text", save);
  block->txtGuide = Label("TextGuide", root, {0, -360});
  return block;
}

}  // namespace UI
