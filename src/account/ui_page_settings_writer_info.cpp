/*
 * Builds the page that shows a writer's registered details as setting rows, and wires its top bar.
 * BuildTemplate assembles the object tree and stores the widget pointers in the page; InitPage
 * then adds what depends on the running game: title, back handler, user world and row contents.
 */
#include "account/ui_page_settings_writer_info.h"

#include "account/state_setting_writer_info.h"
#include "account/ui_contents_setting_menus.h"
#include "account/ui_contents_unit_setting_element_bank_acc.h"
#include "account/ui_contents_unit_setting_element_email.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 150;

}  // namespace

void UI_Page_Settings_WriterInfo::InitPage() {
  if (topUI) {
    topUI->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Setting_WriterInfo"));
    // The current state is looked up when back is tapped, not when the page is set up, and is
    // popped only if it is this page's own state. With another state current, the cast gives null
    // and the tap does nothing.
    topUI->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (auto* state =
              iGameState ? dynamic_cast<GameState::StateSettingWriterInfo*>(iGameState->CurrentState()) : nullptr)
        state->PopState();
    });
  }
  iWorldUser = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
  // Plain rows do nothing here; the e-mail row has its own edit button.
  if (loginInfo) loginInfo->InitContents(iGameUI, nullptr);
}

std::unique_ptr<platform::GameObject> UI_Page_Settings_WriterInfo::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_WriterInfo>();
  page->topUI = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->loginInfo = UI_Contents_SettingMenus::BuildBody(root.get(), kTopBarHeight, page->scrollRect);
  page->loginInfo->AddRow(eSettingMenus::RealName);
  // The e-mail and bank account rows name their own element class; the other two rows take the
  // default of AddRow.
  page->loginInfo->AddRow<UI_ContentsUnit_SettingElement_Email>(eSettingMenus::EMail);
  page->loginInfo->AddRow(eSettingMenus::PhoneNumber);
  page->loginInfo->AddRow<UI_ContentsUnit_SettingElement_BankAcc>(eSettingMenus::BankAccount);
  return root;
}

}  // namespace UI
