#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "backend/server/reply.h"

namespace backend {

// The first answers to requests that carried an id, per caller, so that a resend of a request whose answer
// was lost is answered again as the first time instead of being applied twice. Only routes' 200 answers with a
// body are kept: anything else is a failure the client may try again. Bounded: the last kPerCaller answers of
// each of at most kMaxCallers callers, none over kMaxReplyBytes (list reads that big are answered afresh).
class ReplayCache {
 public:
  static constexpr const char* kHeader = "X-Request-Id";
  static constexpr size_t kPerCaller = 64;
  static constexpr size_t kMaxCallers = 256;
  static constexpr size_t kMaxReplyBytes = 256u << 10;
  static constexpr size_t kMaxIdBytes = 128;

  // The answer kept for the caller's id; otherwise nothing, and the caller now answers the id: a request
  // with the same id arriving meanwhile waits for its Finish.
  std::optional<Reply> Begin(const std::string& caller, const std::string& id);
  // The answer given to the id Begin left to the caller, or nothing to keep.
  void Finish(const std::string& caller, const std::string& id, const std::optional<Reply>& answer);
  // Wakes every waiting request, which then answers afresh, until Resume.
  void Stop();
  void Resume();

 private:
  using Key = std::pair<std::string, std::string>;
  struct Entry {
    bool pending = true;
    Reply reply;
    uint64_t order = 0;
  };
  void EvictLocked(const std::string& caller);

  std::mutex mutex_;
  std::condition_variable finished_;
  std::map<Key, Entry> entries_;
  // Per caller: how many answers it has kept and when it last kept one.
  std::map<std::string, std::pair<size_t, uint64_t>> callers_;
  uint64_t order_ = 0;
  bool stopped_ = false;
};

}  // namespace backend
