#include "backend/server/replay_cache.h"

#include <algorithm>

namespace backend {

std::optional<Reply> ReplayCache::Begin(const std::string& caller, const std::string& id) {
  std::unique_lock lock(mutex_);
  const Key key{caller, id};
  for (;;) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      entries_[key] = Entry{};
      return std::nullopt;
    }
    if (!it->second.pending) return it->second.reply;
    if (stopped_) return std::nullopt;
    finished_.wait(lock);
  }
}

void ReplayCache::Finish(const std::string& caller, const std::string& id, const std::optional<Reply>& answer) {
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find({caller, id});
    if (it == entries_.end() || !it->second.pending) return;
    if (!answer || answer->status != 200 || answer->body.empty() || answer->body.size() > kMaxReplyBytes) {
      entries_.erase(it);
    } else {
      it->second.pending = false;
      it->second.reply = *answer;
      it->second.order = ++order_;
      auto& [count, last] = callers_[caller];
      ++count;
      last = order_;
      EvictLocked(caller);
    }
  }
  finished_.notify_all();
}

void ReplayCache::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  finished_.notify_all();
}

void ReplayCache::Resume() {
  std::lock_guard lock(mutex_);
  stopped_ = false;
}

void ReplayCache::EvictLocked(const std::string& caller) {
  // The caller's oldest kept answer goes first.
  auto dropOldest = [this](const std::string& who) -> bool {
    auto oldest = entries_.end();
    for (auto it = entries_.lower_bound({who, {}}); it != entries_.end() && it->first.first == who; ++it) {
      if (!it->second.pending && (oldest == entries_.end() || it->second.order < oldest->second.order)) oldest = it;
    }
    if (oldest == entries_.end()) return false;
    entries_.erase(oldest);
    if (auto c = callers_.find(who); c != callers_.end() && --c->second.first == 0) callers_.erase(c);
    return true;
  };
  if (auto c = callers_.find(caller); c != callers_.end() && c->second.first > kPerCaller) dropOldest(caller);
  while (callers_.size() > kMaxCallers) {
    // The caller that kept nothing for the longest loses everything it kept.
    auto idle = std::min_element(callers_.begin(), callers_.end(),
                                 [](const auto& a, const auto& b) { return a.second.second < b.second.second; });
    const std::string who = idle->first;
    while (dropOldest(who)) {
    }
    callers_.erase(who);
  }
}

}  // namespace backend
