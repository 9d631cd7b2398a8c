#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/frame_time.h"
#include "platform/runtime/owner.h"

namespace platform {

class Scheduler;
struct RootFrame;

// What the promise of every kind of routine holds (Routine, and RoutineOf<T> that ends with a value): its
// owner, its own handle, the routine awaiting it and the root frame its runner started. The scheduler
// drives routines through it, whatever value they end with.
struct RoutinePromise {
  OwnerRef owner;
  std::coroutine_handle<> self;
  std::coroutine_handle<> continuation;
  RoutinePromise* parent = nullptr;
  RootFrame* root = nullptr;
  std::exception_ptr error;
  // Set in the owner's lifetime once the routine has waited for an event, which nothing polls: the owner's
  // end reaches the routine through it.
  Disposable lapseWatch;

  RoutinePromise() : owner(AmbientOwner::Current()) {}
  template <class Self, class... A>
  explicit RoutinePromise(Self& self, A&...) : owner(OwnerOf(self)) {}
  ~RoutinePromise();
  RoutinePromise(const RoutinePromise&) = delete;
  RoutinePromise& operator=(const RoutinePromise&) = delete;

  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      return Finished(h.promise());
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  // What runs next once p has finished: the routine awaiting it, or nothing.
  static std::coroutine_handle<> Finished(RoutinePromise& p) noexcept;
  // Enters child on behalf of the routine awaiting it, which goes on at once when the child's owner is gone.
  static std::coroutine_handle<> Enter(RoutinePromise& child, RoutinePromise& awaiting) noexcept;

 private:
  template <class Self>
  static OwnerRef OwnerOf(Self& self) {
    using S = std::remove_cvref_t<Self>;
    if constexpr (std::is_base_of_v<Owner, S>) {
      return const_cast<S&>(self).Ref();
    } else {
      return AmbientOwner::Current();
    }
  }
};

// A resumable routine on the main thread (a C++20 coroutine). It starts when a runner starts it or
// when another routine awaits it, and can wait for the next frame, for seconds, for a condition,
// for another routine or for a task. Its owner is the object whose member it is (when that object
// is an Owner), otherwise the owner ambient where it was created; it is resumed with that owner
// ambient, and a lapsed owner ends it.
class Routine {
 public:
  struct promise_type : RoutinePromise {
    using RoutinePromise::RoutinePromise;
    Routine get_return_object() {
      auto h = std::coroutine_handle<promise_type>::from_promise(*this);
      self = h;
      return Routine(h);
    }
    void return_void() {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool IsEmpty() const { return !handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      return RoutinePromise::Enter(child.promise(), parent.promise());
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended routine waits for. A Signal wait is over when its event wakes it (a task completing, a
// queue turn); nothing polls it, and its owners' ends reach it through their lifetimes. The other kinds are
// tested every frame.
struct Wait {
  enum class Kind { None, Frame, GameTime, UnscaledTime, Condition, Signal };
  Kind kind = Kind::None;
  int64_t frame = 0;
  double until = 0;
  std::function<bool()> condition;
  // Tells this suspension from the routine's later ones, so that a late wake of an old one is ignored.
  uint64_t serial = 0;
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    Suspend(h.promise());
  }
  void await_resume() const noexcept {}
  void Suspend(RoutinePromise& p) const noexcept;
};

// co_await Seconds(s): resume once s seconds of game time have passed.
// Each awaiter has a constructor, so that Seconds(s) and Until(pred) read the same on every compiler the project
// builds with (parenthesised aggregate initialisation is not in all of them).
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    Suspend(h.promise());
  }
  void await_resume() const noexcept {}
  void Suspend(RoutinePromise& p) const noexcept;
};

// co_await SecondsRealtime(s): the same in unscaled time.
struct SecondsRealtime {
  explicit SecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    Suspend(h.promise());
  }
  void await_resume() const noexcept {}
  void Suspend(RoutinePromise& p) const noexcept;
};

// co_await Until(pred): resume in the first frame where pred holds (at once when it holds now).
struct Until {
  explicit Until(std::function<bool()> pred) : condition(std::move(pred)) {}
  std::function<bool()> condition;
  // The condition is tested in await_suspend, which takes it out of the awaiter: GCC 12 can
  // destroy a braced co_await temporary twice. Prefer a named awaiter at call sites.
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> h) {
    return Suspend(h.promise());
  }
  void await_resume() const noexcept {}
  bool Suspend(RoutinePromise& p);
};

// co_await While(pred): resume in the first frame where pred no longer holds.
inline Until While(std::function<bool()> pred) {
  return Until{[pred = std::move(pred)] { return !pred(); }};
}

// A started routine, to stop it or ask whether it still runs. Copies refer to the same routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Scheduler;
  friend class Runner;
  explicit RoutineHandle(std::weak_ptr<RootFrame> frame) : frame_(std::move(frame)) {}
  std::weak_ptr<RootFrame> frame_;
};

class Runner;

// Resumes every started routine whose wait is over, once per frame, on the main thread.
//
// The order within a step: first the routines whose owner's lifetime ended while they waited, then the
// routines woken by events since the last step, in the order of their events (routines woken by one event
// in the order they were started); then, in start order, the routines whose polled wait is over. A routine
// woken by an event while the step runs resumes right after the routine that raised the event, so a chain
// of hand-overs completes in one frame. A routine waiting for an event costs nothing per frame: the step
// only visits routines with a polled wait.
class Scheduler {
 public:
  explicit Scheduler(const FrameTime& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine, Runner* runner);
  void Step();
  void Stop(const std::shared_ptr<RootFrame>& frame);
  // Hands a routine suspended on an event to the step (this one if running, else the next); a wake of a
  // suspension that is already over is ignored.
  void Wake(const std::shared_ptr<RootFrame>& frame, uint64_t serial);
  size_t RunningCount() const;
  // Routines tested frame by frame: waiting for the next frame or for a condition. A client at rest has none.
  size_t PolledCount() const;
  // Registers the owners of the frame's chain with their lifetimes, as the frame starts to wait for an event.
  void WatchOwners(RootFrame& frame);
  // An owner in the frame's chain has lapsed: a routine whose outermost owner went is freed now, else the
  // lapsed part ends at the next step and the routine awaiting it goes on.
  void OwnerLapsed(RootFrame& frame);
  const FrameTime& time() const { return time_; }
  // Seconds of real time until the earliest timed wait is over (a game-time wait at the current time scale):
  // 0 when a routine waits for a frame, for a polled condition or has been woken, infinity when none waits.
  double NextDue() const;

 private:
  struct Woken {
    std::shared_ptr<RootFrame> frame;
    uint64_t serial;
  };
  void Resume(const std::shared_ptr<RootFrame>& frame);
  void ResumeLapsed();
  void ResumeWoken();
  void ResumePolled();
  bool Ready(RootFrame& frame) const;
  void Track(const std::shared_ptr<RootFrame>& frame);
  void Finish(const std::shared_ptr<RootFrame>& frame);
  void Compact();

  const FrameTime& time_;
  // Every started routine, which the scheduler keeps alive; finished ones are dropped now and then.
  std::vector<std::shared_ptr<RootFrame>> frames_;
  size_t finishedFrames_ = 0;
  // The routines with a polled wait, in start order; an entry that went on to wait for an event is dropped
  // when the step next meets it. Routines that start polling during a step join after it.
  std::vector<std::shared_ptr<RootFrame>> polled_;
  std::vector<std::shared_ptr<RootFrame>> joining_;
  std::vector<std::shared_ptr<RootFrame>> lapsed_;
  std::deque<Woken> woken_;
  uint64_t started_ = 0;
  int stepping_ = 0;
};

// A set of routines that belong to one object: stopping the runner, or destroying it, ends them.
class Runner {
 public:
  Runner() = default;
  ~Runner() { StopAll(); }
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  RoutineHandle Start(Routine routine);
  void StopAll();
  size_t Count() const;

 private:
  friend class Scheduler;
  std::vector<std::weak_ptr<RootFrame>> frames_;
};

struct RootFrame : std::enable_shared_from_this<RootFrame> {
  Routine::Handle top;
  // The innermost routine of the chain, the one to resume.
  RoutinePromise* leaf = nullptr;
  Wait wait;
  Scheduler* scheduler = nullptr;
  Runner* runner = nullptr;
  // Start order, which orders routines woken by one event.
  uint64_t order = 0;
  uint64_t suspensions = 0;
  // The frame of its last resume by a step.
  int64_t lastStep = -1;
  int running = 0;
  bool finished = false;
  bool stopRequested = false;
  // In the scheduler's polled list (or joining it).
  bool polled = false;
};

}  // namespace platform
