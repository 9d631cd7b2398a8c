#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/routine.h"

namespace platform {

// The routines suspended on one event (a task's completion, a queue turn). Wake hands each to its
// scheduler, which resumes them in the order they were started: in the step now running, else the next.
// A routine stopped or already resumed for another reason by then is left alone.
class WakeList {
 public:
  // Suspends p's routine until the next Wake (or until its owner lapses or it is stopped).
  void Add(RoutinePromise& p);
  void Wake();
  bool IsEmpty() const { return waiting_.empty(); }

 private:
  struct Ticket {
    std::weak_ptr<RootFrame> frame;
    uint64_t serial;
  };
  std::vector<Ticket> waiting_;
};

}  // namespace platform
