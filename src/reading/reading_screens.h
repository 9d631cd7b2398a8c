#pragma once

struct ScreenRegistration;

// The reading screens: a book's page, the chapter viewer, comments and replies.
void RegisterReadingScreens(ScreenRegistration& registration);
