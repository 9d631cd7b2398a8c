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

RoutinePromise::~RoutinePromise() {
  // The watch's own end must not report a lapse of a routine that is going anyway.
  root = nullptr;
  lapseWatch.Dispose();
}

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
  // What a destroyed frame ends in turn must not compact the list being walked.
  ++stepping_;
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
  if (f->running > 0) return;
  if (f->finished || f->stopRequested || f->top.done())
    Finish(f);
  else
    Track(f);
}

void Scheduler::Track(const std::shared_ptr<RootFrame>& f) {
  if (f->polled || f->wait.kind == Wait::Kind::Signal) return;
  f->polled = true;
  // The polled list is walked by index during a step, so a routine that starts polling then joins after it.
  if (stepping_ > 0)
    joining_.push_back(f);
  else
    polled_.push_back(f);
}

void Scheduler::Stop(const std::shared_ptr<RootFrame>& f) {
  if (!f || f->finished) return;
  f->stopRequested = true;
  if (f->running == 0) Finish(f);
}

void Scheduler::Finish(const std::shared_ptr<RootFrame>& f) {
  if (f->finished && !f->top) return;
  f->finished = true;
  ++finishedFrames_;
  if (Routine::Handle top = std::exchange(f->top, {})) top.destroy();
  f->leaf = nullptr;
  f->wait = {};
  if (stepping_ == 0) Compact();
}

void Scheduler::Compact() {
  // Dropping finished frames walks every frame, so it waits until they are a good part of the list.
  if (finishedFrames_ > 0 && finishedFrames_ * 4 >= frames_.size()) {
    std::erase_if(frames_, [](const std::shared_ptr<RootFrame>& f) { return f->finished; });
    finishedFrames_ = 0;
  }
  std::erase_if(polled_, [](const std::shared_ptr<RootFrame>& f) {
    if (f && !f->finished && !f->stopRequested && f->wait.kind != Wait::Kind::Signal) return false;
    if (f) f->polled = false;
    return true;
  });
  if (joining_.empty()) return;
  polled_.insert(polled_.end(), joining_.begin(), joining_.end());
  joining_.clear();
  auto byStart = [](const auto& a, const auto& b) { return a->order < b->order; };
  if (!std::is_sorted(polled_.begin(), polled_.end(), byStart)) std::sort(polled_.begin(), polled_.end(), byStart);
}

void Scheduler::WatchOwners(RootFrame& r) {
  for (RoutinePromise* p = r.leaf; p; p = p->parent) {
    if (p->owner.IsNone()) continue;
    if (!p->owner.Alive()) {
      // It lapsed while the routine ran: the next step ends it.
      lapsed_.push_back(r.shared_from_this());
      continue;
    }
    if (p->lapseWatch.IsSet() || !p->owner.lifetime) continue;
    p->lapseWatch = Disposable([p] {
      if (p->root) p->root->scheduler->OwnerLapsed(*p->root);
    });
    p->owner.lifetime->Add(p->lapseWatch);
  }
}

void Scheduler::OwnerLapsed(RootFrame& r) {
  if (r.finished || r.stopRequested || !r.top) return;
  std::shared_ptr<RootFrame> f = r.shared_from_this();
  if (!f->top.promise().owner.Alive())
    Stop(f);
  else
    lapsed_.push_back(std::move(f));
}

void Scheduler::ResumeLapsed() {
  std::vector<std::shared_ptr<RootFrame>> lapsed = std::move(lapsed_);
  lapsed_.clear();
  for (const std::shared_ptr<RootFrame>& f : lapsed) {
    if (f->finished || f->stopRequested || f->running > 0 || !OutermostLapsed(*f)) continue;
    Resume(f);
    ResumeWoken();
  }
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

void Scheduler::ResumePolled() {
  const int64_t step = time_.frameCount;
  for (size_t i = 0; i < polled_.size(); ++i) {
    if (!polled_[i]) continue;
    RootFrame& r = *polled_[i];
    if (r.finished || r.stopRequested || r.wait.kind == Wait::Kind::Signal) {
      // It waits for an event now (or has ended): the list lets it go.
      r.polled = false;
      polled_[i] = nullptr;
      continue;
    }
    // The scan resumes a routine at most once a step, even one an event resumed before it.
    if (r.lastStep == step || !(OutermostLapsed(r) || Ready(r))) continue;
    std::shared_ptr<RootFrame> f = polled_[i];
    Resume(f);
    ResumeWoken();
  }
}

void Scheduler::Step() {
  ++stepping_;
  ResumeLapsed();
  ResumeWoken();
  ResumePolled();
  --stepping_;
  if (stepping_ == 0) Compact();
}

double Scheduler::NextDue() const {
  if (!woken_.empty() || !lapsed_.empty()) return 0;
  double due = std::numeric_limits<double>::infinity();
  for (const auto* list : {&polled_, &joining_}) {
    for (const std::shared_ptr<RootFrame>& f : *list) {
      if (!f || f->finished || f->stopRequested) continue;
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
  }
  return std::max(due, 0.0);
}

size_t Scheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(frames_.begin(), frames_.end(), [](const auto& f) { return !f->finished; }));
}

size_t Scheduler::PolledCount() const {
  size_t n = 0;
  for (const auto* list : {&polled_, &joining_}) {
    n += static_cast<size_t>(std::count_if(list->begin(), list->end(), [](const std::shared_ptr<RootFrame>& f) {
      if (!f || f->finished || f->stopRequested) return false;
      const Wait::Kind k = f->wait.kind;
      return k == Wait::Kind::None || k == Wait::Kind::Frame || k == Wait::Kind::Condition;
    }));
  }
  return n;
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
