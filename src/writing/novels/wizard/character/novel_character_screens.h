#pragma once

struct ScreenRegistration;

// The novel's character steps: the wizard's and the settings screen's edit twin, with their pages.
void RegisterNovelCharacterScreens(ScreenRegistration& registration);
