#pragma once

struct ScreenRegistration;

// The novel wizard's own screens: its world and notice steps and their pages, and its home-module action.
void RegisterMakeNovelScreens(ScreenRegistration& registration);
