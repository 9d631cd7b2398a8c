#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/pools/pool_units.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

namespace ZRPool {

// A pool of reusable units: idle units wait in a first-in first-out queue; a rental takes the oldest
// or makes a new one. Subclasses make, prepare and destroy the units. Work still in flight when the
// pool goes is dropped with it: its continuations are tied to the pool's lifetime, and rentals that
// were waiting get the disposed failure instead of waiting for ever.
template <class T>
class ObjectPool : public platform::Owner {
 public:
  static constexpr int MaxPoolCount = std::numeric_limits<int>::max();

  ObjectPool() = default;
  ~ObjectPool() override = default;

  // Idle units; 0 before the queue exists.
  int Count() const { return q ? static_cast<int>(q->size()) : 0; }
  bool isDisposed() const { return isDisposed_; }

  platform::Task<PoolResult<T>> RentAsync() {
    if (isDisposed_) return Answer({nullptr, kPoolDisposedError});
    if (!q) q.emplace();
    if (!q->empty()) {
      std::shared_ptr<T> unit = q->front();
      q->pop_front();
      OnBeforeRent(*unit);
      return Answer({unit, {}});
    }
    platform::TaskSource<PoolResult<T>> rented;
    Track(rented);
    platform::AmbientOwner::Scope scope(Ref());
    CreateInstanceAsync().Then([this, rented](const PoolResult<T>& made) {
      if (isDisposed_) {
        if (made.unit) OnClear(*made.unit);
        return;
      }
      if (made.unit) OnBeforeRent(*made.unit);
      rented.SetResult(made);
    });
    return rented.GetTask();
  }

  PoolError Return(const std::shared_ptr<T>& instance) {
    if (isDisposed_) return kPoolDisposedError;
    if (!instance) return kPoolMissingInstanceError;
    if (!q) q.emplace();
    // Queued twice, one unit would be handed to two renters.
    if (std::find(q->begin(), q->end(), instance) != q->end()) return std::nullopt;
    if (Count() >= MaxPoolCount - 1) return kPoolMaxSizeError;
    OnBeforeReturn(*instance);
    q->push_back(instance);
    return std::nullopt;
  }

  // Takes every idle unit out and destroys it.
  void Clear(bool callOnBeforeRent = false) {
    if (!q) return;
    while (!q->empty()) {
      std::shared_ptr<T> unit = q->front();
      q->pop_front();
      if (callOnBeforeRent) OnBeforeRent(*unit);
      OnClear(*unit);
    }
  }

  // Fills the queue up to preloadCount, making at most threshold units at a time; completes with
  // nothing once full, or with the first failure. Disposing the pool ends it silently.
  platform::Task<PoolError> PreloadAsync(int preloadCount, int threshold) {
    if (!q) q.emplace();
    platform::TaskSource<PoolError> done;
    // A batch of no units would never fill the queue.
    runner_.Start(Preload(preloadCount, std::max(threshold, 1), done));
    return done.GetTask();
  }

  void Dispose() { Dispose(true); }

 protected:
  // One new unit, or the failure to make it.
  virtual platform::Task<PoolResult<T>> CreateInstanceAsync() = 0;
  virtual void OnBeforeRent(T&) {}
  virtual void OnBeforeReturn(T&) {}
  virtual void OnClear(T&) = 0;

  virtual void Dispose(bool disposing) {
    if (isDisposed_) return;
    if (disposing) Clear(false);
    isDisposed_ = true;
    runner_.StopAll();
    auto waiting = std::move(pending_);
    pending_.clear();
    for (auto& rented : waiting) rented.SetResult({nullptr, kPoolDisposedError});
  }

  std::optional<std::deque<std::shared_ptr<T>>> q;

 private:
  struct Batch {
    int left = 0;
    PoolError failure;
  };

  static platform::Task<PoolResult<T>> Answer(PoolResult<T> result) {
    return platform::Task<PoolResult<T>>::FromResult(std::move(result));
  }

  void Track(const platform::TaskSource<PoolResult<T>>& rented) {
    std::erase_if(pending_, [](const auto& s) { return s.IsCompleted(); });
    pending_.push_back(rented);
  }

  platform::Routine Preload(int preloadCount, int threshold, platform::TaskSource<PoolError> done) {
    while (Count() < preloadCount && !isDisposed_) {
      auto batch = std::make_shared<Batch>();
      batch->left = std::min(preloadCount - Count(), threshold);
      const int size = batch->left;
      for (int i = 0; i < size; ++i) {
        platform::AmbientOwner::Scope scope(Ref());
        CreateInstanceAsync().Then([this, batch](const PoolResult<T>& made) {
          PoolError failure = made.unit ? Return(made.unit) : PoolError(made.error);
          if (failure && !batch->failure) batch->failure = failure;
          --batch->left;
        });
      }
      platform::Until arrived{[batch] { return batch->left == 0 || batch->failure.has_value(); }};
      co_await arrived;
      if (batch->failure) {
        done.SetResult(batch->failure);
        co_return;
      }
    }
    if (!isDisposed_) done.SetResult(std::nullopt);
  }

  bool isDisposed_ = false;
  std::vector<platform::TaskSource<PoolResult<T>>> pending_;
  platform::Runner runner_;
};

}  // namespace ZRPool
