#pragma once

#include "backend/account_store.h"
#include "backend/route_table.h"

namespace backend {

// The AI image maker's endpoints: spending energy, and the saved settings of an image task.
class ArdeoApi {
 public:
  explicit ArdeoApi(AccountStore& accounts);
  void Register(RouteTable& routes);

  // Energy one image costs, by the kind of spend (`type` of "ardeo/use"); 0 for an unknown kind.
  static int EnergyCost(int type);

 private:
  Reply UseEnergy(const RecordedRequest& request, const Account& account);
  Reply LoadPrompt(const RecordedRequest& request, const Account& account);
  Reply SavePrompt(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
};

}  // namespace backend
