/*
 * Shows the character viewer page, slides it in from the right and passes state messages on to its
 * comment button. OnLoad must register the page with SetUiOwn first, since Resume and
 * OnReceiveMessage find it again through uiOwn.
 */
#include "world/sheets/state_world_character_view.h"

#include "world/sheets/ui_popup_world_category_detail_v2.h"

namespace GameState {

platform::Routine StateWorldCharacterView::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Popup_World_Category_Detail_V2>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  if (auto param = std::dynamic_pointer_cast<ManageWorldCategoryDetailStateParam>(StateParam);
      param && page->commentButton)
    page->commentButton->Bind(*param, *this, iGameState);
  // Awaited last, so the load ends only once the slide has.
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldCharacterView::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

void StateWorldCharacterView::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (auto* page = dynamic_cast<UI::UI_Popup_World_Category_Detail_V2*>(uiOwn()); page && page->commentButton)
    page->commentButton->OnReceiveMessage(message);
}

}  // namespace GameState
