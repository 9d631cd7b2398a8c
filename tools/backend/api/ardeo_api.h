#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/api/ardeo_tasks.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/item_store.h"

namespace backend {

// The AI image maker's endpoints: spending energy on a drawing the image service issued, and the saved settings of
// an image task. A paid drawing that the service finishes reaches its payer's postbox; one that fails gives the
// energy back.
class ArdeoApi {
 public:
  using IssuedTask = ArdeoIssuedTask;
  using IssuedTasks = ArdeoIssuedTasks;
  // Puts a postbox entry (its record without postbox_key) into a user's postbox.
  using Deliver = std::function<void(int userKey, api::Json entry)>;

  ArdeoApi(AccountStore& accounts, ItemStore& items);
  void Register(RouteTable& routes);
  // Where issued tasks are looked up; without a service no task counts as issued.
  void ReadTasksFrom(IssuedTasks tasks);
  void DeliverWith(Deliver deliver);
  // Settles every paid task that has ended since: a finished one goes to the postbox, a failed one is refunded.
  // Each paid task is settled once.
  void SettleEndedTasks();

  // Energy one image costs, by the kind of spend (`type` of "ardeo/use"), as the contents configuration shows the
  // prices to the client; 0 for an unknown kind.
  static int EnergyCost(int type);

 private:
  struct Charge {
    int userKey = 0;
    int cost = 0;
    bool settled = false;
  };

  Reply UseEnergy(const RecordedRequest& request, const Account& account);
  Reply LoadPrompt(const RecordedRequest& request, const Account& account);
  Reply SavePrompt(const RecordedRequest& request, const Account& account);

  AccountStore& accounts_;
  ItemStore& items_;
  // The service's view of its tasks is asked under this lock, so that it is never asked once it is replaced.
  std::mutex mutex_;
  IssuedTasks tasks_;
  Deliver deliver_;
  // Paid tasks by id: each task is paid once, by the first user to send its charge.
  std::map<int, Charge> charged_;
};

}  // namespace backend
