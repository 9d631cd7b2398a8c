#pragma once

struct ScreenRegistration;

// The home screens: the main screen and its tabs, the tag search and the contest popup.
void RegisterHomeScreens(ScreenRegistration& registration);
