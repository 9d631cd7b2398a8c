/*
 * Loads the widget package shop's page and shows it again on resume, both through shared helpers.
 */
#include "world/home/state_shop_widget_package.h"

#include "world/home/ui_page_widget_package.h"

namespace GameState {

platform::Routine StateShopWidgetPackage::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Widget_Package>(game); }

void StateShopWidgetPackage::Resume() { ReshowOwnPage(); }

}  // namespace GameState
