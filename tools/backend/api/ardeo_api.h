#pragma once

#include <mutex>
#include <set>
#include <utility>

#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/item_store.h"

namespace backend {

// The AI image maker's endpoints: spending energy, and the saved settings of an image task.
class ArdeoApi {
 public:
  ArdeoApi(AccountStore& accounts, ItemStore& items);
  void Register(RouteTable& routes);

  // Energy one image costs, by the kind of spend (`type` of "ardeo/use"), as the contents configuration shows the
  // prices to the client; 0 for an unknown kind.
  static int EnergyCost(int type);

 private:
  Reply UseEnergy(const RecordedRequest& request, const Account& account);
  Reply LoadPrompt(const RecordedRequest& request, const Account& account);
  Reply SavePrompt(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
  ItemStore& items_;
  // The tasks each user has paid for: a charge sent again for one is answered without charging twice.
  std::mutex chargedMutex_;
  std::set<std::pair<int, int>> charged_;
};

}  // namespace backend
