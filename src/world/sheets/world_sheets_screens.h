#pragma once

struct ScreenRegistration;

// The world's sheets: character and world-building pages and their viewers.
void RegisterWorldSheetsScreens(ScreenRegistration& registration);
