#pragma once

struct ScreenRegistration;

// The sign-in and sign-up screens, and the personal verification the host runs.
void RegisterSignInScreens(ScreenRegistration& registration);
