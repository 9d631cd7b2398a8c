#pragma once

// Asks the main screen to show a main tab and, on the Home tab, one of its sub-tabs (-1: the one shown).
struct FocusHomeTab {
  int tabIndex = 0;
  int subTabIndex = -1;
};
