/*
 * Loads the page of a single widget package and shows it again on resume, through shared helpers.
 */
#include "world/home/state_widget_package_detail.h"

#include "world/home/ui_page_widget_package_detail.h"

namespace GameState {

platform::Routine StateWidgetPackageDetail::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Widget_Package_Detail>(game);
}

void StateWidgetPackageDetail::Resume() { ReshowOwnPage(); }

}  // namespace GameState
