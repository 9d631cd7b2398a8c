#pragma once

struct ScreenRegistration;

// The economy's screens: the coin shop, items, support and purchases.
void RegisterEconomyScreens(ScreenRegistration& registration);
