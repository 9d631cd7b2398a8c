#pragma once

// The parameter lives with the world services, so that other feature folders can open the editor.
#include "services/world/world_character_edit_state_param.h"
