#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "platform/device/device.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/software_keyboard.h"
#include "platform/text/fixed_text_measurer.h"
#include "platform/webview/web_view.h"

namespace platform {

namespace {
Runtime* current_runtime = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), lastNow_(clock_->Now()), scheduler_(time_), previous_(current_runtime) {
  current_runtime = this;
  scene_ = std::make_unique<Scene>();
  scenes_ = std::make_unique<SceneManager>();
  input_ = std::make_unique<Input>();
  keyboard_ = std::make_unique<SoftwareKeyboard>();
  prefs_ = std::make_unique<MemoryPreferenceStore>();
  device_ = std::make_unique<LocalDevice>();
  textMeasurer_ = std::make_unique<text::FixedTextMeasurer>();
}

void Runtime::SetPreferences(std::unique_ptr<PreferenceStore> prefs) { prefs_ = std::move(prefs); }

void Runtime::SetDevice(std::unique_ptr<Device> device) { device_ = std::move(device); }

void Runtime::SetTextMeasurer(std::unique_ptr<text::TextMeasurer> measurer) {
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

void Runtime::SetApplicationFocus(bool focus) { scene_->BroadcastFocus(focus); }

Runtime::~Runtime() {
  // The tree goes before the scheduler so that components' routines are stopped by their owners.
  scenes_->Unload();
  scene_->Clear();
  scene_.reset();
  // The views are gone with the tree; their factory may still need this runtime to close down.
  webViews_.reset();
  hooks_.clear();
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

void Runtime::DrainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& fn : work) fn();
}

Disposable Runtime::AddFrameHook(std::function<void()> hook) {
  uint64_t id = nextHookId_++;
  hooks_.push_back({id, std::move(hook)});
  return Disposable([this, id, alive = std::weak_ptr<const int>(alive_)]() {
    if (alive.expired()) return;
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it != hooks_.end()) it->fn = nullptr;
  });
}

void Runtime::RunFrameHooks() {
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n && i < hooks_.size(); ++i) {
    auto fn = hooks_[i].fn;
    if (fn) fn();
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Runtime::Tick() {
  ++time_.frameCount;
  DrainPosted();
  double now = clock_->Now();
  double dt = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  input_->BeginFrame();
  scene_->eventSystem().BeginFrame();
  scene_->Update();
  RunFrameHooks();
  scheduler_.Step();
  scene_->LateUpdate();
  scene_->EndOfFrame();
  input_->EndFrame();
  scene_->eventSystem().EndFrame();
}

}  // namespace platform
