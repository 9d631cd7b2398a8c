#pragma once

// The page fields live with the world services, beside the viewer's parameter that holds them.
#include "services/world/world_category_detail_ui_param.h"
