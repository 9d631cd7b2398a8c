// A list of 1,000 notifications from the loopback backend: from the push of the notification screen to its rows
// handed to the list with the loading cover gone, the frames it takes, wall time and the client thread's CPU (the
// manual clock run frame after frame as fast as they go), beside a bare libcurl download of the same list in the
// same run. An opening that did not list every notification is an error.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "account/notifications/state_notification.h"
#include "account/notifications/ui_page_notification.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "client_cpu.h"
#include "home/main/state_main.h"
#include "testing/feature_fixture.h"
#include "testing/test_host.h"

namespace {

constexpr double kMaxSeconds = 60;
constexpr const char* kList = "/api/getnoti";
const char* const kActions[] = {"chaptercommentreply-5-9", "newbook-201", "achievement", "worldtalk-11", "notice"};

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

// The same request sent once more, with nothing else around it.
double BareSeconds(const std::string& url) {
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, "");
  const auto start = std::chrono::steady_clock::now();
  curl_easy_perform(curl);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  curl_easy_cleanup(curl);
  return s;
}

std::string ListOf(int count) {
  nlohmann::json notif = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const nlohmann::json content = {{"title", "알림 " + std::to_string(i)},
                                    {"body", "'왕관을 쓴 고양이' " + std::to_string(i) + "화에 새 댓글이 달렸어요."},
                                    {"click", kActions[i % std::size(kActions)]}};
    notif.push_back(
        {{"send_type", i % 3 == 0 ? 0 : 1}, {"content", content.dump()}, {"create_dt", "2026-12-20 09:05:00"}});
  }
  return nlohmann::json{{"result", {{"err", 0}, {"msg", ""}}}, {"notif", notif}}.dump();
}

size_t Rows(testhost::TestHost& host) {
  auto* state = host.host().GetCurrent<StateNotification>();
  UI::UI_Page_Notification* page = state ? state->uiPage() : nullptr;
  return page && page->scrollView ? page->scrollView->Datas().size() : 0;
}

void BM_NotificationList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string body = ListOf(count);
  double wall = 0, cpu = 0, bare = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testhost::TestHost::Options options = testhost::FeatureFixture::HostOptions();
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    host.host().ChangeStateAsync<GameState::StateMain>(
        std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds) ||
        !host.RunFramesUntil([&] { return host.ExchangesInFlight() == 0; }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    host.server().SetFault(kList, testhost::Replying(body));
    state.ResumeTiming();

    const double cpuStart = ClientCpuSeconds();
    const int64_t frameStart = host.runtime().time().frameCount;
    const auto start = std::chrono::steady_clock::now();
    host.host().PushStateAsync<StateNotification>(std::make_shared<LoadStateParam>());
    if (!host.RunFramesUntil([&] { return Rows(host) > 0 && !host.host().OnLoading(); }, kMaxSeconds)) {
      state.SkipWithError("the list did not come");
      break;
    }
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = ClientCpuSeconds() - cpuStart;
    frames = host.runtime().time().frameCount - frameStart;

    state.PauseTiming();
    if (Rows(host) != static_cast<size_t>(count)) {
      state.SkipWithError("the list did not hold every notification");
      break;
    }
    bare = BareSeconds(host.server().baseUrl() + kList);
    state.ResumeTiming();
  }
  state.counters["notifications"] = count;
  state.counters["frames_to_list"] = static_cast<double>(frames);
  state.counters["push_to_list_ms"] = wall * 1000;
  state.counters["client_cpu_ms"] = cpu * 1000;
  state.counters["bare_curl_ms"] = bare * 1000;
  state.counters["ratio_wall"] = bare > 0 ? wall / bare : 0;
}
BENCHMARK(BM_NotificationList)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
