/*
 * Keeps the current runtime and runs its frames. A new Runtime becomes current and its destructor
 * brings back the previous one, so runtimes must end in the reverse order of their creation. Tick
 * runs posted work, advances time, then runs the early and normal hooks, the routines and the late
 * hooks. The mutex guards only the queue that Post fills and Tick empties.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/prefs/memory_preference_store.h"
#include "platform/text/fixed_text_measurer.h"

namespace platform {

namespace {
Runtime* current_runtime = nullptr;
}

// The clock must not be null, as it is read here: the first frame is measured from construction.
// previous_ is read before the body replaces the global.
Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), lastNow_(clock_->Now()), scheduler_(time_), previous_(current_runtime) {
  current_runtime = this;
  prefs_ = std::make_unique<MemoryPreferenceStore>();
  textMeasurer_ = std::make_unique<text::FixedTextMeasurer>();
}

void Runtime::SetPreferences(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }

void Runtime::SetTextMeasurer(std::unique_ptr<text::TextMeasurer> measurer) {
  // A null measurer brings back the fixed one, so textMeasurer_ is not left empty.
  textMeasurer_ = measurer ? std::move(measurer) : std::make_unique<text::FixedTextMeasurer>();
  ++textMeasurerGeneration_;
}

text::LocalDateTime Runtime::LocalNow() const {
  if (dateSource_) return dateSource_();
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  text::LocalDateTime d;
  // tm counts years from 1900 and months from 0: a tm_year of 100 and a tm_mon of 0 become year
  // 2000, month 1.
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  d.millisecond =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  d.dayOfWeek = tm.tm_wday;
  return d;
}

Runtime::~Runtime() {
  // The parts close down first (the scene tree goes before the scheduler, so that components' routines
  // are stopped by their owners), then go while the runtime they may still need is whole.
  while (!shutdown_.empty()) {
    // Taken off the list before it runs, so a step may add another; the last one added runs first.
    auto step = std::move(shutdown_.back());
    shutdown_.pop_back();
    step();
  }
  parts_.Clear();
  for (auto& hooks : hooks_) hooks.clear();
  current_runtime = previous_;
}

Runtime& Runtime::Instance() {
  if (!current_runtime) throw std::logic_error("no runtime: create a platform::Runtime first");
  return *current_runtime;
}

Runtime* Runtime::TryInstance() { return current_runtime; }

void Runtime::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
  }
  postedSignal_.notify_all();
}

bool Runtime::WaitForPosted(double maxSeconds) {
  std::unique_lock lock(postedMutex_);
  return postedSignal_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return !posted_.empty(); });
}

double Runtime::NextDue() {
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return 0;
  }
  return std::min(wakeWithin_, scheduler_.NextDue());
}

void Runtime::DrainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  // Run without the lock, so the work may post more, which waits for the next frame.
  for (auto& fn : work) fn();
}

Disposable Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  uint64_t id = nextHookId_++;
  std::vector<Hook>& hooks = hooks_[static_cast<int>(phase)];
  const bool empty = !hook;
  hooks.push_back({id, std::move(hook), empty});
  return Disposable([&hooks, id, alive = std::weak_ptr<const int>(alive_)]() {
    if (alive.expired()) return;
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == hooks.end()) return;
    // Only marked: the list may be in the middle of a run, which erases marked hooks at its end.
    it->removed = true;
    it->fn = nullptr;
  });
}

void Runtime::RunFrameHooks(std::vector<Hook>& hooks) {
  // Hooks added during the run wait for the next one. The second bound is for a nested frame,
  // which may shorten the list.
  const size_t n = hooks.size();
  for (size_t i = 0; i < n && i < hooks.size(); ++i) {
    // Empty while it runs: a frame run from inside a hook skips that hook.
    if (hooks[i].removed || !hooks[i].fn) continue;
    // Moved out, not copied, for the call: a hook may remove itself (or add others) while it runs.
    std::function<void()> fn = std::move(hooks[i].fn);
    fn();
    if (!hooks[i].removed) hooks[i].fn = std::move(fn);
  }
  std::erase_if(hooks, [](const Hook& h) { return h.removed; });
}

void Runtime::Tick() {
  ++time_.frameCount;
  wakeWithin_ = std::numeric_limits<double>::infinity();
  DrainPosted();
  double now = clock_->Now();
  // A clock that goes back gives a frame of length 0, not negative time.
  double dt = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  RunFrameHooks(hooks_[static_cast<int>(FramePhase::Early)]);
  RunFrameHooks(hooks_[static_cast<int>(FramePhase::Normal)]);
  // Routines step before the late hooks, which therefore see what the routines did in this frame.
  scheduler_.Step();
  RunFrameHooks(hooks_[static_cast<int>(FramePhase::Late)]);
}

}  // namespace platform
