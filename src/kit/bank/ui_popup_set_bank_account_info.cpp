/*
 * Runs the account popup from its entry tween to its removal. InitPopup wires the close button,
 * passes the data on to the account block and slides the popup in; closing plays the tween
 * backwards and then destroys the popup. The closing_ flag links the two, so that one opening
 * closes once.
 */
#include "kit/bank/ui_popup_set_bank_account_info.h"

#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "kit/bank/ui_contents_edit_account.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Popup_Set_BankAccountInfo::InitPopup(IGameUI* ui, IWorldUser* user,
                                             const std::vector<BankListStructure>& bankDatas,
                                             const std::string& topBarTitle, const std::string& title, bool checkBox,
                                             std::function<void()> onComplete) {
  // Cleared so that a popup initialised again can be closed again.
  closing_ = false;
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(topBarTitle, true);
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] {
      // A second press during the reverse tween is ignored; it would start another OnClose and so
      // a second DestroyUI.
      if (!closing_) StartRoutine(OnClose());
    });
  }
  if (editAccount) editAccount->InitContents(ui, user, bankDatas, title, checkBox, std::move(onComplete));
  StartRoutine(Play_TP(ETweenDirection::Right_Left, kEntrySeconds, false));
}

platform::Routine UI_Popup_Set_BankAccountInfo::OnClose() {
  closing_ = true;
  // The popup has to exist until the tween ends, so DestroyUI waits for it.
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<platform::GameObject> UI_Popup_Set_BankAccountInfo::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* popup = root->AddComponent<UI_Popup_Set_BankAccountInfo>();
  popup->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  popup->editAccount = UI_Contents_Edit_Account::BuildUnder(root.get(), "EditAccount");
  return root;
}

}  // namespace UI
