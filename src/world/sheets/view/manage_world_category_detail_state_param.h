#pragma once

// The viewer's parameter lives with the world services, where the world card of the reading screens reads it too.
#include "services/world/manage_world_category_detail_state_param.h"
