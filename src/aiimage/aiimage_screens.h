#pragma once

struct ScreenRegistration;

// The AI image maker's screens.
void RegisterAiimageScreens(ScreenRegistration& registration);
