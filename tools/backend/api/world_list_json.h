#pragma once

#include "backend/api/api_support.h"
#include "backend/stores/world_store.h"

namespace backend::api {

// A world as the world lists show it (the shop's lists, the search, my page).
Json WorldListJson(const WorldStore::World& world);

}  // namespace backend::api
