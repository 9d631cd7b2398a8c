#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One background thread that runs the jobs handed to it, one at a time, in the order they came. Handing a job
// over never waits for the thread. Going away finishes the jobs already handed over first, so none is lost.
// A job must not touch main-thread state; it posts to the runtime for that.
class WorkerQueue {
 public:
  WorkerQueue();
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void Add(std::function<void()> job);
  // Blocks until every job handed over so far has run (tests and shutdown).
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
