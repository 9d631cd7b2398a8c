/*
 * Loads the single-form page and gives its form one place to reach the parameter, the popups and
 * the complete button; a popup or button call does nothing while its target is missing.
 */
#include "world/sheets/edit/form/state_world_category_edit.h"

#include "world/sheets/edit/form/ui_page_world_category_edit.h"

namespace GameState {

platform::Routine StateWorldCategoryEdit::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_WorldCategory_Edit>(game);
}

void StateWorldCategoryEdit::Resume() { ReshowOwnPage(); }

std::shared_ptr<WorldCategoryEditStateParam> StateWorldCategoryEdit::Param() const {
  if (auto param = std::dynamic_pointer_cast<WorldCategoryEditStateParam>(StateParam)) return param;
  // Made once and kept, so repeated calls without a fitting parameter share one object.
  if (!emptyParam_) emptyParam_ = std::make_shared<WorldCategoryEditStateParam>();
  return emptyParam_;
}

void StateWorldCategoryEdit::OpenNormalPopup(const std::string& title, const std::string& content) {
  if (iUI) iUI->OpenPopupNormal(title, content);
}

void StateWorldCategoryEdit::ActiveCompleteButton(bool isActive) {
  if (auto* page = dynamic_cast<UI::UI_Page_WorldCategory_Edit*>(uiOwn())) page->ActiveCompleteButton(isActive);
}

}  // namespace GameState
