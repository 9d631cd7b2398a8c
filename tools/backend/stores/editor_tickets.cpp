#include "backend/stores/editor_tickets.h"

#include <algorithm>

#include "platform/crypto/random_id.h"

namespace backend {

std::string EditorTickets::Issue(int userKey, int chapterKey) {
  std::string ticket;
  do {
    ticket = platform::crypto::NewRandomId();
  } while (waiting_.contains(ticket));
  waiting_.emplace(ticket, Holder{userKey, chapterKey});
  order_.push_back(ticket);
  while (order_.size() > kMaxWaiting) {
    waiting_.erase(order_.front());
    order_.pop_front();
  }
  return ticket;
}

bool EditorTickets::Take(const std::string& ticket, int userKey, int chapterKey) {
  auto it = waiting_.find(ticket);
  if (it == waiting_.end() || it->second.userKey != userKey || it->second.chapterKey != chapterKey) return false;
  waiting_.erase(it);
  std::erase(order_, ticket);
  return true;
}

}  // namespace backend
