/*
 * Holds on to the account store and deployment it is given; Register adds no routes.
 */
#include "backend/shop_api.h"

namespace backend {

ShopApi::ShopApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void ShopApi::Register(RouteTable&) {}

}  // namespace backend
