#pragma once

struct ScreenRegistration;

// The world's home and the screens of its members.
void RegisterWorldHomeScreens(ScreenRegistration& registration);
