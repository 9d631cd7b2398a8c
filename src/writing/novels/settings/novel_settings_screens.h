#pragma once

struct ScreenRegistration;

// A novel's settings screen, its paid-serialisation request page and its blocks.
void RegisterNovelSettingsScreens(ScreenRegistration& registration);
