#include "testing/test_host.h"

#include "app/client_states.h"
#include "app/embedded_views.h"
#include "core/asset_manager.h"
#include "core/txt_mgr.h"
#include "platform/scene/input.h"

namespace testhost {

TestHost::TestHost() : TestHost(Options{}) {}

TestHost::TestHost(Options options) : options_(std::move(options)) {
  log_ = std::make_unique<Debug::Capture>(options_.echoLog);
  auto clock = std::make_unique<platform::ManualClock>();
  clock_ = clock.get();
  runtime_ = std::make_unique<platform::Runtime>(std::move(clock));
  auto device = std::make_unique<platform::LocalDevice>(options_.device);
  device_ = device.get();
  runtime_->SetDevice(std::move(device));
  runtime_->SetDateSource([] {
    platform::text::LocalDateTime d;
    d.year = 2026;
    d.month = 12;
    d.day = 26;
    d.dayOfWeek = 6;
    return d;
  });

  AssetManager& assets = AssetManager::Instance();
  RegisterEmbeddedViews(assets);
  if (options_.registerTemplates) options_.registerTemplates(assets.Embedded());
  RegisterClientStates(registry_);
  if (options_.registerStates) options_.registerStates(registry_);
  TxtMgr::Clear();
  transport_.Install();

  scene_ = std::make_unique<MainScene>(registry_, ClientSettings{});
  if (options_.start) RunFrames(1);
}

TestHost::~TestHost() {
  scene_.reset();
  transport_.Uninstall();
  runtime_.reset();
  TxtMgr::Clear();
  AssetManager::Instance() = AssetManager();
}

void TestHost::RunFrames(int n) {
  for (int i = 0; i < n; ++i) {
    clock_->Advance(kFrameSeconds);
    runtime_->Tick();
  }
}

void TestHost::RunFor(double seconds) {
  const int frames = static_cast<int>(seconds / kFrameSeconds + 0.5);
  RunFrames(std::max(frames, 1));
}

bool TestHost::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / kFrameSeconds);
  for (int i = 0; i < limit; ++i) {
    if (pred()) return true;
    RunFrames(1);
  }
  return pred();
}

bool TestHost::Settle(double maxSeconds) {
  return RunUntil([this] { return !host().IsChanging(); }, maxSeconds);
}

platform::GameObject* TestHost::Find(const std::string& path) { return runtime_->scene().root().Find(path); }

platform::TapResult TestHost::Tap(const std::string& path) { return Tap(Find(path)); }

platform::TapResult TestHost::Tap(platform::GameObject* node) { return runtime_->scene().Tap(node); }

void TestHost::PressBack() { runtime_->input().PressKey(platform::KeyCode::Escape); }

void TestHost::SetFocus(bool focus) { runtime_->SetApplicationFocus(focus); }

void TestHost::SetToday(platform::text::LocalDateTime date) {
  runtime_->SetDateSource([date] { return date; });
}

}  // namespace testhost
