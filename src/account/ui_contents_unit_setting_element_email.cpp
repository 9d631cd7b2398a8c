/*
 * Gives the plain row a working edit button. SetType shows and binds it after the base set-up,
 * which hides it and ends old bindings; OnEditEmail opens the popup, whose callback refreshes the
 * screen.
 */
#include "account/ui_contents_unit_setting_element_email.h"

#include "account/state_setting_writer_info.h"
#include "account/ui_popup_edit_email.h"
#include "app/host/i_game.h"

namespace UI {

void UI_ContentsUnit_SettingElement_Email::SetType(IGameUI* ui) {
  UI_ContentsUnit_SettingElement::SetType(ui);
  if (!btnEdit) return;
  btnEdit->gameObject().SetActive(true);
  btnEdit->onClick().Subscribe(Bindings(), [this, ui] { OnEditEmail(ui); });
}

void UI_ContentsUnit_SettingElement_Email::OnEditEmail(IGameUI* ui) {
  auto* popup = ui ? ui->ShowUI<UI_Popup_Edit_Email>() : nullptr;
  if (!popup) return;
  auto* states = dynamic_cast<IGameState*>(ui);
  // Weak, so a screen closed in the meantime is simply not refreshed.
  std::weak_ptr<GameState::AbstractGameState> screen;
  if (auto* current = states ? states->CurrentState() : nullptr) screen = current->weak_from_this();
  popup->InitPopup(ui, [screen] {
    if (auto* info = dynamic_cast<GameState::StateSettingWriterInfo*>(screen.lock().get())) info->Refresh();
  });
}

}  // namespace UI
