/*
 * Stores what the constructor is given; Register leaves the route table as it was.
 */
#include "backend/worldmanage_api.h"

namespace backend {

WorldManageApi::WorldManageApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void WorldManageApi::Register(RouteTable&) {}

}  // namespace backend
