/*
 * Keeps the two constructor arguments; Register adds no route to the table.
 */
#include "backend/world_api.h"

namespace backend {

WorldApi::WorldApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void WorldApi::Register(RouteTable&) {}

}  // namespace backend
