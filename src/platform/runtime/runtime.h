#pragma once

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/frame_time.h"
#include "platform/runtime/memory_counters.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/runtime_parts.h"
#include "platform/text/date_format.h"
#include "platform/text/text_measurer.h"

namespace platform {

class Scene;
class SceneManager;
class Input;
class PreferenceStore;
class Device;
class SoftwareKeyboard;
class WebViewFactory;

// The main loop. Tick() runs one frame: work posted from other threads, time, the early hooks (input and
// components), the per-frame hooks, routines and tweens, then the late hooks (the components' late steps,
// deferred destruction). There is one runtime per process while it lives; tests make a fresh one per host.
// The scene, the device and the web views are parts the layers above keep in it; their accessors are
// defined with them, and the runtime drives them only through its hooks.
class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Clock> clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Instance();
  static Runtime* TryInstance();

  void Tick();
  // Thread-safe: fn runs on the main thread at the start of the next frame.
  void Post(std::function<void()> fn);
  // Blocks until work has been posted or maxSeconds of real time have passed; true when work waits for the
  // next Tick. For test hosts that stand the manual clock still while an answer is on the wire.
  bool WaitForPosted(double maxSeconds);

  const FrameTime& time() const { return time_; }
  void SetTimeScale(double scale) { time_.timeScale = scale; }
  Clock& clock() { return *clock_; }
  Scheduler& scheduler() { return scheduler_; }
  // The scene, its loaded scenes and input (defined with the scene).
  Scene& scene();
  SceneManager& scenes();
  Input& input();
  // The software keyboard the text inputs show and hide.
  SoftwareKeyboard& keyboard();
  // The phone's preference store and device services; in-memory and local ones until set.
  PreferenceStore& prefs() { return *prefs_; }
  void SetPreferences(std::unique_ptr<PreferenceStore> prefs);
  // Defined with the device; a local one until set.
  Device& device();
  MemoryCounters& memory() { return memory_; }
  // The app's persistent data folder (caches, written files); empty until set.
  const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
  void SetPersistentDataPath(std::filesystem::path folder) { persistentDataPath_ = std::move(folder); }
  void SetDevice(std::unique_ptr<Device> device);
  // What the app's native web views are made with; none until set (the app then uses views that
  // show no page). Kept until the runtime goes, after the scenes and their views.
  // Defined with the web views.
  const std::shared_ptr<WebViewFactory>& webViews() const;
  void SetWebViewFactory(std::shared_ptr<WebViewFactory> factory);
  // What labels are measured with: fixed advances per character class until a font measurer is set;
  // setting none goes back to those.
  text::TextMeasurer& textMeasurer() { return *textMeasurer_; }
  void SetTextMeasurer(std::unique_ptr<text::TextMeasurer> measurer);
  // Counts the measurers set, so that a cached measurement can tell it was made with an older one.
  uint64_t textMeasurerGeneration() const { return textMeasurerGeneration_; }
  // The local date and time: the process's clock and zone unless a test sets its own source.
  text::LocalDateTime LocalNow() const;
  void SetDateSource(std::function<text::LocalDateTime()> source) { dateSource_ = std::move(source); }
  // Tells active components the app gained or lost focus (defined with the scene).
  void SetApplicationFocus(bool focus);

  // When in a frame a hook runs: before the per-frame hooks, with them (before routines resume), or
  // after routines and tweens.
  enum class FramePhase { Early, Normal, Late };
  // Hooks run every frame in their phase, in the order added; the returned handle removes one.
  Disposable AddFrameHook(std::function<void()> hook) { return AddFrameHook(FramePhase::Normal, std::move(hook)); }
  Disposable AddFrameHook(FramePhase phase, std::function<void()> hook);
  // Steps run first when the runtime goes, newest first, while every part is still there.
  void AtShutdown(std::function<void()> step) { shutdown_.push_back(std::move(step)); }
  // The part of type T of this runtime, made from the runtime on first use; main thread only.
  template <class T>
  T& Part() {
    return parts_.Get<T>(*this);
  }

  // Asks for a full reclaim of memory that nothing references any more. Nothing is garbage
  // collected here, so it only counts the requests (tests and benchmarks read the count).
  void CollectGarbage() { ++collections_; }
  int64_t collections() const { return collections_; }

  // ---- Sleeping between frames ----
  // Asks for a frame within seconds of real time. What moves on its own (a tween, a list still gliding) asks
  // from its frame step while it moves; an ask lasts until the next frame.
  void WakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, std::max(seconds, 0.0)); }
  // Seconds of real time until a frame has work: posted work, a routine's wait or an ask above; infinity when
  // nothing waits. A frame loop may sleep that long, in WaitForPosted so that posted work wakes it at once.
  double NextDue();

 private:
  void DrainPosted();
  struct Hook {
    uint64_t id;
    std::function<void()> fn;
    bool removed = false;
  };
  static void RunFrameHooks(std::vector<Hook>& hooks);

  std::unique_ptr<Clock> clock_;
  FrameTime time_;
  double lastNow_;
  Scheduler scheduler_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<text::TextMeasurer> textMeasurer_;
  uint64_t textMeasurerGeneration_ = 0;
  MemoryCounters memory_;
  std::filesystem::path persistentDataPath_;
  std::function<text::LocalDateTime()> dateSource_;
  std::mutex postedMutex_;
  std::condition_variable postedSignal_;
  std::vector<std::function<void()>> posted_;
  std::vector<Hook> hooks_[3];
  std::vector<std::function<void()>> shutdown_;
  RuntimeParts parts_;
  uint64_t nextHookId_ = 1;
  int64_t collections_ = 0;
  double wakeWithin_ = 0;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
  Runtime* previous_;
};

}  // namespace platform
