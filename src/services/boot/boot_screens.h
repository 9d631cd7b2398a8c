#pragma once

struct ScreenRegistration;

// The start-up screens: the first download, the logo and the restart.
void RegisterBootScreens(ScreenRegistration& registration);
