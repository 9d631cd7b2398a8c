#pragma once

struct ScreenRegistration;

// The wizard's outside-link, title and introduction steps and the title and introduction edits, with their pages.
void RegisterNovelTitleScreens(ScreenRegistration& r);
