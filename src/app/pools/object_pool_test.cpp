/*
 * Drives the generic pool through a small subclass that can answer creations at once or hold them
 * until told. Each item counts the hooks run on it, which shows whether a unit was prepared, taken
 * back or destroyed. The runtime is ticked by hand because a preload waiting for its batch resumes
 * on a frame.
 */
#include "app/pools/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace {

using ZRPool::PoolError;
using ZRPool::PoolResult;

struct Item {
  int id = 0;
  int rents = 0;
  int returns = 0;
  bool cleared = false;
};

// Makes items on request; while holding, each creation waits until the test answers it.
class ItemPool : public ZRPool::ObjectPool<Item> {
 public:
  // Disposing has to happen here: it calls the virtual OnClear, and once the base destructor runs
  // this class's override is out of reach.
  ~ItemPool() override { Dispose(); }
  using ObjectPool::Dispose;

  bool hold = false;
  std::string failWith;
  int made = 0;
  std::vector<platform::TaskSource<PoolResult<Item>>> waiting;
  std::vector<std::shared_ptr<Item>> clearedItems;

  void AnswerAll() {
    // The list is moved out first, so that a creation started by an answer lands in the emptied
    // list and not in the one being walked.
    auto all = std::move(waiting);
    waiting.clear();
    // Held items are made now and not when they were asked for, so made and failWith count as of
    // this moment.
    for (auto& w : all) w.SetResult(Make());
  }

 protected:
  platform::Task<PoolResult<Item>> CreateInstanceAsync() override {
    if (!hold) return platform::Task<PoolResult<Item>>::FromResult(Make());
    waiting.emplace_back();
    return waiting.back().GetTask();
  }
  void OnBeforeRent(Item& item) override { ++item.rents; }
  void OnBeforeReturn(Item& item) override { ++item.returns; }
  void OnClear(Item& item) override { item.cleared = true; }

 private:
  PoolResult<Item> Make() {
    // A failure carries no unit and leaves made unchanged.
    if (!failWith.empty()) return {nullptr, failWith};
    auto item = std::make_shared<Item>();
    item->id = ++made;
    return {item, {}};
  }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() : runtime_(std::make_unique<platform::ManualClock>()) {}
  void Frame() { runtime_.Tick(); }

  static std::shared_ptr<Item> Take(const platform::Task<PoolResult<Item>>& task) {
    // Gives null both for a rental still waiting and for one that failed.
    return task.IsCompleted() ? task.Result().unit : nullptr;
  }

  // Declared before the pool and therefore destroyed after it, so the pool is disposed while its
  // runtime still stands.
  platform::Runtime runtime_;
  ItemPool pool_;
};

TEST_F(ObjectPoolTest, IdleUnitsComeBackOldestFirstAndNewOnesAreMadeWhenNoneIsIdle) {
  auto a = Take(pool_.RentAsync());
  auto b = Take(pool_.RentAsync());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->rents, 1);
  EXPECT_FALSE(pool_.Return(a));
  EXPECT_FALSE(pool_.Return(b));
  EXPECT_EQ(pool_.Count(), 2);
  EXPECT_FALSE(pool_.Return(a));  // already idle: not queued twice
  EXPECT_EQ(pool_.Count(), 2);
  // The second return of a stops before OnBeforeReturn, so the hook ran once.
  EXPECT_EQ(a->returns, 1);

  EXPECT_EQ(Take(pool_.RentAsync()), a);
  EXPECT_EQ(Take(pool_.RentAsync()), b);
  EXPECT_EQ(a->rents, 2);
  // Four rentals needed two items, as the last two were served from the queue.
  EXPECT_EQ(pool_.made, 2);
}

TEST_F(ObjectPoolTest, RefusalsNameTheirReason) {
  EXPECT_EQ(pool_.Return(nullptr), PoolError(ZRPool::kPoolMissingInstanceError));
  auto item = Take(pool_.RentAsync());
  pool_.Dispose();
  EXPECT_EQ(pool_.Return(item), PoolError(ZRPool::kPoolDisposedError));
  // A disposed pool answers at once with the error and starts no creation.
  auto after = pool_.RentAsync();
  ASSERT_TRUE(after.IsCompleted());
  EXPECT_EQ(after.Result().unit, nullptr);
  EXPECT_EQ(after.Result().error, ZRPool::kPoolDisposedError);
}

TEST_F(ObjectPoolTest, ClearDestroysIdleUnitsAndDisposeAnswersWaitingRentals) {
  auto a = Take(pool_.RentAsync());
  pool_.Return(a);
  pool_.Clear(true);
  EXPECT_TRUE(a->cleared);
  EXPECT_EQ(a->rents, 2);  // asked for: prepared as for a rental first
  EXPECT_EQ(pool_.Count(), 0);

  pool_.hold = true;
  auto waiting = pool_.RentAsync();
  EXPECT_FALSE(waiting.IsCompleted());
  // The held creation is still open, yet its renter gets an answer now: the pool keeps a list of
  // unanswered rentals for this.
  pool_.Dispose();
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.Result().error, ZRPool::kPoolDisposedError);
  // What arrives after the pool was disposed is destroyed, not handed out.
  ASSERT_EQ(pool_.waiting.size(), 1u);
  pool_.AnswerAll();
  // One item for the first rental and one made by the late answer.
  EXPECT_EQ(pool_.made, 2);
}

TEST_F(ObjectPoolTest, PreloadMakesAtMostThresholdUnitsAtATime) {
  pool_.hold = true;
  auto done = pool_.PreloadAsync(5, 2);
  std::vector<size_t> batches;
  // The limit of 10 rounds keeps a preload that makes no progress from looping for ever.
  while (!done.IsCompleted() && batches.size() < 10) {
    batches.push_back(pool_.waiting.size());
    pool_.AnswerAll();
    // Lets the preload see that its batch has arrived and ask for the next one.
    Frame();
  }
  // With 5 wanted and 2 at a time, the batches are min(5, 2), min(3, 2) and min(1, 2).
  EXPECT_EQ(batches, (std::vector<size_t>{2, 2, 1}));
  ASSERT_TRUE(done.IsCompleted());
  EXPECT_FALSE(done.Result());
  EXPECT_EQ(pool_.Count(), 5);
}

TEST_F(ObjectPoolTest, PreloadEndsWithTheFirstFailureAndAThresholdBelowOneStillFills) {
  pool_.failWith = "cannot make";
  auto failed = pool_.PreloadAsync(3, 2);
  // No frame is needed, since both creations of the first batch fail at once; the third unit is
  // not attempted.
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_EQ(failed.Result(), PoolError("cannot make"));

  pool_.failWith.clear();
  // The threshold of 0 is raised to 1, giving three batches of one unit.
  auto filled = pool_.PreloadAsync(3, 0);
  ASSERT_TRUE(filled.IsCompleted());
  EXPECT_EQ(pool_.Count(), 3);
}

TEST_F(ObjectPoolTest, DisposingEndsAPreloadSilently) {
  pool_.hold = true;
  auto done = pool_.PreloadAsync(4, 2);
  pool_.Dispose();
  // The two held items arrive at a disposed pool, whose Return refuses them, so the queue stays
  // empty.
  pool_.AnswerAll();
  Frame();
  // Dispose stopped the preload's routine, so its task stays open: code that must react to
  // disposal cannot wait on it.
  EXPECT_FALSE(done.IsCompleted());
  EXPECT_EQ(pool_.Count(), 0);
}

}  // namespace
