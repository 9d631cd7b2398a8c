/*
 * Hands its constructor arguments to its members; Register adds no routes.
 */
#include "backend/reading_api.h"

namespace backend {

ReadingApi::ReadingApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void ReadingApi::Register(RouteTable&) {}

}  // namespace backend
