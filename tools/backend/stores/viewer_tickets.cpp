#include "backend/stores/viewer_tickets.h"

#include "platform/crypto/random_id.h"

namespace backend {

std::string ViewerTickets::Issue(int readerKey, int chapterKey, Clock::time_point now) {
  // The expired ones go first: they are the oldest.
  while (!order_.empty()) {
    auto it = kept_.find(order_.front());
    if (it != kept_.end() && now - it->second.issued < kLifetime) break;
    kept_.erase(order_.front());
    order_.pop_front();
  }
  std::string ticket;
  do {
    ticket = platform::crypto::NewRandomId();
  } while (kept_.contains(ticket));
  kept_.emplace(ticket, Holder{readerKey, chapterKey, now});
  order_.push_back(ticket);
  while (order_.size() > kMaxKept) {
    kept_.erase(order_.front());
    order_.pop_front();
  }
  return ticket;
}

bool ViewerTickets::Valid(const std::string& ticket, int readerKey, int chapterKey, Clock::time_point now) const {
  auto it = kept_.find(ticket);
  if (it == kept_.end()) return false;
  const Holder& h = it->second;
  return h.readerKey == readerKey && h.chapterKey == chapterKey && now >= h.issued && now - h.issued < kLifetime;
}

}  // namespace backend
