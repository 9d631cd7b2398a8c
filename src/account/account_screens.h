#pragma once

struct ScreenRegistration;

// The account screens: missions, notices, notifications, settings and the tutorial and event popups.
void RegisterAccountScreens(ScreenRegistration& registration);
