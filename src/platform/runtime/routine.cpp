#include "platform/runtime/routine.h"

#include <algorithm>
#include <limits>

#include "platform/base/prune_before_growth.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// The outermost frame of the chain whose owner has lapsed, or null.
RoutinePromise* OutermostLapsed(RootFrame& f) {
  RoutinePromise* lapsed = nullptr;
  for (RoutinePromise* p = f.leaf; p; p = p->parent)
    if (!p->owner.Alive()) lapsed = p;
  return lapsed;
}

}  // namespace

std::coroutine_handle<> RoutinePromise::Finished(RoutinePromise& p) noexcept {
  if (p.error) {
    Debug::LogException(p.error);
    p.error = nullptr;
  }
  if (p.continuation) {
    if (p.root) p.root->leaf = p.parent;
    AmbientOwner::Set(p.parent->owner);
    return p.continuation;
  }
  if (p.root) p.root->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> RoutinePromise::Enter(RoutinePromise& cp, RoutinePromise& awaiting) noexcept {
  // A routine whose owner is already gone never starts; the awaiting routine goes on.
  if (!cp.owner.Alive()) return awaiting.self;
  cp.continuation = awaiting.self;
  cp.parent = &awaiting;
  cp.root = awaiting.root;
  if (cp.root) cp.root->leaf = &cp;
  AmbientOwner::Set(cp.owner);
  return cp.self;
}

void NextFrame::Suspend(RoutinePromise& p) const noexcept {
  RootFrame* r = p.root;
  r->wait = Wait{Wait::Kind::Frame, r->scheduler->time().frameCount, 0, {}};
}

void Seconds::Suspend(RoutinePromise& p) const noexcept {
  RootFrame* r = p.root;
  r->wait = Wait{Wait::Kind::GameTime, 0, r->scheduler->time().time + seconds, {}};
}

void SecondsRealtime::Suspend(RoutinePromise& p) const noexcept {
  RootFrame* r = p.root;
  r->wait = Wait{Wait::Kind::UnscaledTime, 0, r->scheduler->time().unscaledTime + seconds, {}};
}

bool Until::Suspend(RoutinePromise& p) {
  // The condition leaves the awaiter at once, so nothing of it stays in a temporary that the
  // compiler may destroy twice.
  std::function<bool()> c = std::move(condition);
  condition = nullptr;
  if (!c || c()) return false;
  RootFrame* r = p.root;
  r->wait = Wait{Wait::Kind::Condition, 0, 0, std::move(c)};
  return true;
}

bool RoutineHandle::IsRunning() const {
  auto f = frame_.lock();
  return f && !f->finished && !f->stopRequested;
}

void RoutineHandle::Stop() const {
  if (auto f = frame_.lock()) f->scheduler->Stop(f);
}

Scheduler::~Scheduler() {
  for (auto& f : frames_) {
    if (f->top) f->top.destroy();
    f->top = {};
    f->finished = true;
  }
}

RoutineHandle Scheduler::Start(Routine routine, Runner* runner) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto f = std::make_shared<RootFrame>();
  f->top = h;
  f->leaf = &h.promise();
  f->scheduler = this;
  f->runner = runner;
  f->order = ++started_;
  h.promise().root = f.get();
  frames_.push_back(f);
  if (runner) runner->frames_.push_back(f);
  Resume(f);
  return RoutineHandle(f);
}

bool Scheduler::Ready(RootFrame& f) const {
  switch (f.wait.kind) {
    case Wait::Kind::None:
      return true;
    case Wait::Kind::Frame:
      return time_.frameCount > f.wait.frame;
    case Wait::Kind::GameTime:
      return time_.time >= f.wait.until;
    case Wait::Kind::UnscaledTime:
      return time_.unscaledTime >= f.wait.until;
    case Wait::Kind::Condition:
      return !f.wait.condition || f.wait.condition();
    case Wait::Kind::Signal:
      return false;
  }
  return true;
}

void Scheduler::Resume(const std::shared_ptr<RootFrame>& f) {
  if (f->finished || !f->top) return;
  RoutinePromise* lapsed = OutermostLapsed(*f);
  if (lapsed == &f->top.promise()) {
    Stop(f);
    return;
  }
  RoutinePromise* target = f->leaf;
  if (lapsed) {
    // The lapsed routine ends early; the routine awaiting it goes on as if it had finished.
    target = lapsed->parent;
    f->leaf = target;
  }
  f->wait = {};
  if (stepping_ > 0) f->lastStep = time_.frameCount;
  ++f->running;
  {
    AmbientOwner::Scope scope(target->owner);
    target->self.resume();
  }
  --f->running;
  if (f->running == 0 && (f->finished || f->stopRequested || f->top.done())) Finish(f);
}

void Scheduler::Stop(const std::shared_ptr<RootFrame>& f) {
  if (!f || f->finished) return;
  f->stopRequested = true;
  if (f->running == 0) Finish(f);
}

void Scheduler::Finish(const std::shared_ptr<RootFrame>& f) {
  if (f->finished && !f->top) return;
  f->finished = true;
  if (Routine::Handle top = std::exchange(f->top, {})) top.destroy();
  f->leaf = nullptr;
  f->wait = {};
  if (stepping_ == 0) Compact();
}

void Scheduler::Compact() {
  std::erase_if(frames_, [](const std::shared_ptr<RootFrame>& f) { return f->finished; });
}

void Scheduler::Wake(const std::shared_ptr<RootFrame>& f, uint64_t serial) {
  if (!f || f->finished || f->stopRequested) return;
  if (f->wait.kind != Wait::Kind::Signal || f->wait.serial != serial) return;
  woken_.push_back({f, serial});
}

void Scheduler::ResumeWoken() {
  while (!woken_.empty()) {
    Woken w = std::move(woken_.front());
    woken_.pop_front();
    RootFrame& f = *w.frame;
    if (f.finished || f.stopRequested || f.wait.kind != Wait::Kind::Signal || f.wait.serial != w.serial) continue;
    Resume(w.frame);
  }
}

void Scheduler::Step() {
  ++stepping_;
  const int64_t step = time_.frameCount;
  ResumeWoken();
  const size_t n = frames_.size();
  for (size_t i = 0; i < n && i < frames_.size(); ++i) {
    RootFrame& r = *frames_[i];
    // The scan resumes a routine at most once a step, even one an event resumed before it.
    if (r.finished || r.stopRequested || r.lastStep == step) continue;
    // An event ends a signal wait; the scan only looks for a lapsed owner there.
    const bool due = r.wait.kind == Wait::Kind::Signal ? OutermostLapsed(r) != nullptr : OutermostLapsed(r) || Ready(r);
    if (!due) continue;
    std::shared_ptr<RootFrame> f = frames_[i];
    Resume(f);
    ResumeWoken();
  }
  --stepping_;
  if (stepping_ == 0) Compact();
}

double Scheduler::NextDue() const {
  if (!woken_.empty()) return 0;
  double due = std::numeric_limits<double>::infinity();
  for (const std::shared_ptr<RootFrame>& f : frames_) {
    if (f->finished || f->stopRequested) continue;
    switch (f->wait.kind) {
      case Wait::Kind::None:
      case Wait::Kind::Frame:
      case Wait::Kind::Condition:
        return 0;
      case Wait::Kind::GameTime:
        // Game time stands still at a zero time scale: only a later frame that changes the scale moves it.
        if (time_.timeScale > 0) due = std::min(due, (f->wait.until - time_.time) / time_.timeScale);
        break;
      case Wait::Kind::UnscaledTime:
        due = std::min(due, f->wait.until - time_.unscaledTime);
        break;
      case Wait::Kind::Signal:
        break;
    }
  }
  return std::max(due, 0.0);
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(frames_.begin(), frames_.end(), [](const auto& f) { return !f->finished; }));
}

RoutineHandle Runner::Start(Routine routine) {
  PruneBeforeGrowth(frames_, [](const std::weak_ptr<RootFrame>& w) { return w.expired(); });
  return Runtime::Instance().scheduler().Start(std::move(routine), this);
}

void Runner::StopAll() {
  auto frames = std::move(frames_);
  frames_.clear();
  for (auto& w : frames) {
    if (auto f = w.lock()) {
      f->runner = nullptr;
      f->scheduler->Stop(f);
    }
  }
}

size_t Runner::Count() const {
  return static_cast<size_t>(std::count_if(frames_.begin(), frames_.end(), [](const auto& w) {
    auto f = w.lock();
    return f && !f->finished && !f->stopRequested;
  }));
}

}  // namespace platform
