#pragma once

struct ScreenRegistration;

// The developer's test scenes.
void RegisterTestscenesScreens(ScreenRegistration& registration);
