#pragma once

// The parameter lives with the services, so that every world folder can name it without including this one.
#include "services/world/world_common_state_param.h"
