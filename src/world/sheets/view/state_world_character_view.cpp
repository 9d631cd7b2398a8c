/*
 * Supplies the steps in which the character viewer differs from the shared sheet viewer: which
 * popup type to look up or create, and which editor to open.
 */
#include "world/sheets/view/state_world_character_view.h"

#include "app/host/i_game.h"
#include "world/sheets/edit/sheet/state_world_character_edit.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace GameState {

UI::UI_Popup_World_Category_Detail_V2* StateWorldCharacterView::LoadedPopup() {
  return iUI ? iUI->GetUILoaded<UI::UI_Popup_World_Category_Detail_V2>() : nullptr;
}

platform::Routine StateWorldCharacterView::CreatePopup(std::shared_ptr<UI::UI_Popup_World_Category_Detail_V2*> into) {
  co_await CreateViewerPopup<UI::UI_Popup_World_Category_Detail_V2>(into);
}

void StateWorldCharacterView::PushEditor(const ManageWorldCategoryDetailStateParam& param) {
  if (!iGameState) return;
  auto edit = std::make_shared<WorldCharacterEditStateParam>();
  // The shared keys and the edit mode are filled in before the push hands the parameter over.
  FillEditParam(param, *edit);
  iGameState->PushStateAsync<StateWorldCharacterEdit>(edit);
}

}  // namespace GameState
