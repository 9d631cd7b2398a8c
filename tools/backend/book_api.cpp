/*
 * Binds the account store and deployment references; registering adds no route.
 */
#include "backend/book_api.h"

namespace backend {

BookApi::BookApi(AccountStore& accounts, const Deployment& deployment) : accounts_(accounts), deployment_(deployment) {}

void BookApi::Register(RouteTable&) {}

}  // namespace backend
