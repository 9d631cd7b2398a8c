#pragma once

#include "kit/main/workroom_screens.h"

class IGame;

// The screens of other folders the workroom tab opens, each pushed over the current screen as its sender.
UI::WorkroomScreens WorkroomScreenOpeners(IGame* game);
