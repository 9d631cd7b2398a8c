/*
 * Declares a route group that keeps references, not copies, so the account store and deployment
 * must outlive it.
 */
#pragma once

#include "backend/account_store.h"
#include "backend/deployment.h"
#include "backend/route_table.h"

namespace backend {

class HomeApi {
 public:
  HomeApi(AccountStore& accounts, const Deployment& deployment);
  void Register(RouteTable& routes);

 private:
  AccountStore& accounts_;
  const Deployment& deployment_;
};

}  // namespace backend
