/*
 * Holds on to the account store and deployment it is given; Register adds no routes.
 */
#include "backend/service_api.h"

namespace backend {

ServiceApi::ServiceApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void ServiceApi::Register(RouteTable&) {}

}  // namespace backend
