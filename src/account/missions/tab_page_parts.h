#pragma once

#include "platform/scene/game_object.h"

namespace UI {

class UI_Common_Tab_Bar;

// The parts of a page with tabs under its top bar: the bar itself, and the areas that fill the rest.
namespace tab_page {

constexpr float kTabBarHeight = 120;

// A tab bar of tabCount tabs right under the top bar; it selects nothing until the page says.
UI_Common_Tab_Bar* AddTabBar(platform::GameObject& root, int tabCount);
// An area named name filling what the top bar and the tab bar leave.
platform::GameObject* AddArea(platform::GameObject& root, const char* name);
// Below the top bar and the tab bar.
float Top();

}  // namespace tab_page
}  // namespace UI
