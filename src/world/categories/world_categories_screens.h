#pragma once

struct ScreenRegistration;

// The world's categories: their lists, pages, comments and replies.
void RegisterWorldCategoriesScreens(ScreenRegistration& registration);
