/*
 * Checks job order, the running thread and draining on destruction, using jobs that record into
 * locals under a mutex.
 */
#include "platform/runtime/worker_queue.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(WorkerQueueTest, JobsRunOffTheCallingThreadInTheOrderTheyCame) {
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  // Declared after the locals its jobs capture, so its destructor joins the thread before they are
  // destroyed.
  WorkerQueue queue;
  for (int i = 0; i < 50; ++i)
    queue.Add([&, i] {
      std::lock_guard lock(mutex);
      ran.push_back(i);
      threads.push_back(std::this_thread::get_id());
    });
  queue.WaitIdle();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
  for (std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(WorkerQueueTest, GoingAwayFinishesTheJobsHandedOver) {
  std::mutex mutex;
  int ran = 0;
  {
    WorkerQueue queue;
    for (int i = 0; i < 20; ++i)
      queue.Add([&] {
        std::lock_guard lock(mutex);
        ++ran;
      });
  }
  // The queue's destructor has joined the thread by now, so ran is read without the lock.
  EXPECT_EQ(ran, 20);
}

}  // namespace
}  // namespace platform
