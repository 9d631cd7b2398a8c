/*
 * Holds the page's edit flag and empties its list of pages. The routines for loading, adding,
 * saving and deleting complete at once and leave the layout as it was, and the drag and click
 * handlers do not change it either.
 */
#include "world/home/ui_page_world_home.h"

// The world home page's layout half: background pages, edit mode and the saving of layouts.

namespace UI {

void UI_Page_World_Home::SetUpLayout() {}

// Answers false for every pair of widgets, so a caller that asks first will not place one.
bool UI_Page_World_Home::HasAvailablePlace(AbstractWidget*, AbstractWidget*) { return false; }

platform::Routine UI_Page_World_Home::SetPageDataImpl(std::vector<WorldPageStructre>) { co_return; }
platform::Routine UI_Page_World_Home::SetDefaultPageImpl() { co_return; }
// Drops every entry of the list but leaves edit mode as it is.
void UI_Page_World_Home::ClearAllPages() { pages.clear(); }
// Completes without calling the callback, so a caller can learn that it has ended only by awaiting
// the routine. SaveWorldPageImpl and AddWidgetImpl behave the same way.
platform::Routine UI_Page_World_Home::AddWorldPageImpl(UI_Widget_Page*,
                                                       std::function<void(std::optional<WorldPageStructre>)>) {
  co_return;
}
platform::Routine UI_Page_World_Home::DeleteWorldPageImpl() { co_return; }
platform::Routine UI_Page_World_Home::SaveWorldPageImpl(UI_Widget_Page*, AbstractWidget*, std::function<void(bool)>) {
  co_return;
}
platform::Routine UI_Page_World_Home::AddWidgetImpl(const WorldWidgetData*, UI_Widget_Page*, int, int,
                                                    std::function<void(AbstractWidget*)>) {
  co_return;
}
// Gives null, so the result must be checked before it is put on a page.
AbstractWidget* UI_Page_World_Home::CreateWidget(const WorldWidgetData&, UI_Widget_Page*) { return nullptr; }

// Changes the flag alone; pages and widgets are not touched by the switch.
void UI_Page_World_Home::SetEditMode(bool on) { isEditMode = on; }
void UI_Page_World_Home::OnClickBottomBar(int) {}
void UI_Page_World_Home::OnClickAddPage() {}
void UI_Page_World_Home::OnClickDeletePage() {}
void UI_Page_World_Home::OnClickModifyWidget(AbstractWidget*) {}
void UI_Page_World_Home::OnClickRemoveWidget(AbstractWidget*) {}
void UI_Page_World_Home::OnWidgetOutOfBound(AbstractWidget*, int) {}
void UI_Page_World_Home::OnBeginDragWidget(AbstractWidget*) {}
void UI_Page_World_Home::OnEndDragWidget(AbstractWidget*) {}
void UI_Page_World_Home::OnPointerExitPage() {}
void UI_Page_World_Home::OnPageChangeStarted() {}
void UI_Page_World_Home::OnPageChangeEnded(int) {}
void UI_Page_World_Home::Show_UI_Popup_Widget() {}
void UI_Page_World_Home::Hide_UI_Popup_Widget() {}

}  // namespace UI
