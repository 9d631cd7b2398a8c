/*
 * Runs the popup in which a writer changes the e-mail address. InitPopup loads the stored address
 * and resets the popup's state, and each edit then switches the save button between its two looks.
 * A save checks the format, sends one request at a time and leaves the popup open unless the
 * backend accepts. The flag closing_ is shared by the save and the back tap, so once either has
 * begun to close the popup the other does nothing.
 */
#include "account/ui_popup_edit_email.h"

#include <utility>

#include "app/controls/auto_position_input_field.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/service_messages.h"
#include "net/shop_requests.h"
#include "services/utilities/utilities.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr platform::Vector2 kInputPos{0, 200};
constexpr platform::Vector2 kInputSize{900, 110};
constexpr platform::Vector2 kSavePos{0, -200};
constexpr platform::Vector2 kSaveSize{900, 120};

// Makes one of the save button's two faces, stretched over the button. Both carry the same text,
// so only the colour differs when ShowSaveLook swaps them. The image takes no raycasts, which
// leaves the taps to the button underneath.
GameObject* Look(const char* name, GameObject* button, platform::Color color) {
  GameObject* go = GameObject::Create(name, button);
  go->transform().Stretch();
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  image->raycastTarget = false;
  Label("Text", go)->text = TxtMgr::Get("Btn_Save");
  return go;
}

}  // namespace

void UI_Popup_Edit_Email::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (btnSave) btnSave->onClick().Subscribe(lifetime(), [this] { OnClickSave(); });
  if (inputEmail) inputEmail->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { ShowSaveLook(); });
}

void UI_Popup_Edit_Email::InitPopup(IGameUI* ui, std::function<void()> onComplete) {
  onComplete_ = std::move(onComplete);
  closing_ = false;
  IWorldUser* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  const WriterInfoStructure* writer = user ? user->WriterUserInfo() : nullptr;
  // Without a user world or a writer record the baseline is an empty string, so the field starts
  // empty and any typed character counts as a change.
  stored_ = writer ? writer->email : std::string();
  // Filling the field without a notification does not run ShowSaveLook, which is why InitPopup
  // calls it explicitly further down.
  if (inputEmail) inputEmail->SetTextWithoutNotify(stored_);
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Title_Top_Email_Edit"), true);
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] {
      if (!closing_) StartRoutine(OnClose());
    });
  }
  ShowSaveLook();
  StartRoutine(Play_TP(ETweenDirection::Right_Left, kEntrySeconds, false));
}

void UI_Popup_Edit_Email::ShowSaveLook() {
  // The comparison is with the stored address, not with the previous keystroke: adding a letter
  // shows the enabled look, and deleting it again brings the disabled one back.
  const bool changed = inputEmail && inputEmail->text() != stored_;
  if (objDisable) objDisable->SetActive(!changed);
  if (objEnable) objEnable->SetActive(changed);
}

void UI_Popup_Edit_Email::OnClickSave() {
  // The latch stops a second save while a request is out; closing_ stops one during the closing
  // transition.
  if (!inputEmail || closing_ || saveLatch_.IsHeld()) return;
  const std::string email = inputEmail->text();
  if (!Utilities::IsValidEmailString(email)) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Email_Format_Error"));
    return;
  }
  TapLatch::Hold hold = saveLatch_.TryHold();
  ShopRequests::ReqWriterEmailEdit(
      email,
      platform::BindToOwner<const Default_Ack&>(
          Ref(),
          [this, hold](const Default_Ack& ack) {
            // Released before the result is examined, so that after a taken address or a refusal
            // the user can correct the text and save again.
            hold.Release();
            const int err = ack.result.err;
            if (err == kEmailTaken) {
              if (auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_AB>() : nullptr) {
                popup->Set({}, TxtMgr::Get("Alert_Exist_Email"), ePopupBtnType::Confirm);
                popup->onResult = nullptr;
              }
              return;
            }
            // A refusal is told; the typed address stays.
            if (err != 0) {
              if (iGame) iGame->HandleCommonError(err);
              return;
            }
            // Set before the completion runs, so nothing it triggers can start OnClose or another
            // save on a popup about to be destroyed.
            closing_ = true;
            // Runs a copy, so the callable stays intact even if onComplete_ is replaced during the
            // call.
            if (auto done = onComplete_) done();
            if (iGameUI) iGameUI->DestroyUI(this);
          }),
      nullptr);
}

platform::Routine UI_Popup_Edit_Email::OnClose() {
  // Must be set before the wait: the popup stays on screen while the transition plays backwards,
  // and a second back tap would otherwise start this routine again.
  closing_ = true;
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<GameObject> UI_Popup_Edit_Email::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* popup = root->AddComponent<UI_Popup_Edit_Email>();
  popup->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* input = Place("InputEmail", root.get(), kInputPos, kInputSize);
  input->AddComponent<platform::Image>();
  popup->inputEmail = input->AddComponent<AutoPositionInputField>();
  popup->inputEmail->textComponent = Label("Text", input);
  GameObject* save = Place("BtnSave", root.get(), kSavePos, kSaveSize);
  save->AddComponent<platform::Image>();
  popup->btnSave = save->AddComponent<platform::Button>();
  popup->objEnable = Look("ObjEnable", save, {0.25f, 0.4f, 0.95f, 1});
  popup->objDisable = Look("ObjDisable", save, {0.8f, 0.8f, 0.8f, 1});
  return root;
}

}  // namespace UI
