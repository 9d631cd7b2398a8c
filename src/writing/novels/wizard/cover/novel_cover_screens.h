#pragma once

struct ScreenRegistration;

// The novel's cover and genre steps, for creation and editing.
void RegisterNovelCoverScreens(ScreenRegistration& registration);
