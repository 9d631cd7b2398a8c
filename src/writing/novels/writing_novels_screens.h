#pragma once

struct ScreenRegistration;

// The writer's novels: writer registration, novel creation and editing, the novel lists.
void RegisterWritingNovelsScreens(ScreenRegistration& registration);
