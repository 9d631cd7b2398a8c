#pragma once

struct ScreenRegistration;

// The chapter editor's screens: a book's chapters, their world building, situations, editing and publishing.
void RegisterWritingEditorScreens(ScreenRegistration& registration);
