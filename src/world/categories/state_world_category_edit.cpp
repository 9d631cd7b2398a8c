/*
 * Opens the editor for a world page by loading its page, and shows that page again on resume.
 */
#include "world/categories/state_world_category_edit.h"

#include "world/categories/ui_page_world_category_edit.h"

namespace GameState {

platform::Routine StateWorldCategoryEdit::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_WorldCategory_Edit>(game);
}

void StateWorldCategoryEdit::Resume() { ReshowOwnPage(); }

}  // namespace GameState
