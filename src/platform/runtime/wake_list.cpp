/*
 * Parks routines as tickets, each a weak frame reference plus a suspension serial, and later hands
 * the surviving ones to their schedulers.
 */
#include "platform/runtime/wake_list.h"

#include <algorithm>
#include <utility>

namespace platform {

void WakeList::Add(RoutinePromise& p) {
  RootFrame* r = p.root;
  if (!r) return;
  r->wait = Wait{};
  r->wait.kind = Wait::Kind::Signal;
  // The serial identifies this one suspension: if the routine moves on and suspends again, its
  // count goes from 3 to 4 and the ticket holding 3 is stale.
  r->wait.serial = ++r->suspensions;
  waiting_.push_back({r->weak_from_this(), r->wait.serial});
  r->scheduler->WatchOwners(*r);
}

void WakeList::Wake() {
  std::vector<Ticket> tickets = std::move(waiting_);
  waiting_.clear();
  std::vector<std::pair<std::shared_ptr<RootFrame>, uint64_t>> woken;
  woken.reserve(tickets.size());
  for (Ticket& t : tickets)
    if (auto f = t.frame.lock()) woken.emplace_back(std::move(f), t.serial);
  std::stable_sort(woken.begin(), woken.end(),
                   [](const auto& a, const auto& b) { return a.first->order < b.first->order; });
  for (auto& [f, serial] : woken) f->scheduler->Wake(f, serial);
}

}  // namespace platform
