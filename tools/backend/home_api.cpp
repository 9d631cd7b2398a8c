/*
 * Binds the account store and deployment references; registering adds no route.
 */
#include "backend/home_api.h"

namespace backend {

HomeApi::HomeApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void HomeApi::Register(RouteTable&) {}

}  // namespace backend
