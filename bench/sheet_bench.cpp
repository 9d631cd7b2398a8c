// A character sheet of 250, 1,000 and 4,000 components: its component list reply read and laid out by the viewer of a
// signed-in reader on the test host (the loopback backend answering over real HTTP) until the last unit stands,
// beside a plain nlohmann parse of the same reply bytes in the same run; then the same sheet encoded for a save.
// Both count the client thread's CPU time, so the backend's work and a busy machine's waits stay out of the ratio.
// A run that did not lay out one unit per component, or wrote no form, is reported as an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client_cpu.h"
#include "home/main/state_main.h"
#include "net/messages/world_page_messages.h"
#include "testing/feature_fixture.h"
#include "testing/signed_in_user.h"
#include "testing/test_host.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_order.h"
#include "world/sheets/view/state_world_character_view.h"
#include "world/sheets/view/ui_contents_unit_view.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

namespace {

constexpr double kMaxSeconds = 120;
constexpr int kPage = 880001;
constexpr int kFirstKey = 5001;
// Kinds with a unit of their own each: text, labelled text, slider and stat chart.
constexpr int kKinds[] = {8, 9, 11, 7};

nlohmann::json Pairs(int kind, int i) {
  nlohmann::json pairs = nlohmann::json::array();
  switch (kind) {
    case 8:
      pairs.push_back(
          {{"key", "content"}, {"value", "별이 지는 항구의 " + std::to_string(i) + "번째 이야기 🌙\n둘째 줄"}});
      break;
    case 9:
      pairs.push_back({{"key", "content"}, {"value", "\"조용한\" 성격"}});
      pairs.push_back({{"key", "title"}, {"value", "성격 " + std::to_string(i)}});
      break;
    case 11:
      pairs.push_back({{"key", "title"}, {"value", "용기"}});
      pairs.push_back({{"key", "value"}, {"value", std::to_string(i % 101)}});
      break;
    default:
      for (const char* stat : {"힘", "지능", "민첩", "매력", "운"})
        pairs.push_back({{"key", stat}, {"value", std::to_string((i * 7) % 101)}});
  }
  return pairs;
}

std::vector<WorldCharacterComponent> Components(int count) {
  std::vector<WorldCharacterComponent> out;
  for (int i = 0; i < count; ++i) {
    const int kind = kKinds[i % std::size(kKinds)];
    WorldCharacterComponent c;
    c.wc_component_key = kFirstKey + i;
    c.type = 2;
    c.component_type = kind;
    c.title = "Component_Title";
    c.content = Pairs(kind, i).dump();
    out.push_back(std::move(c));
  }
  return out;
}

std::string Order(const std::vector<WorldCharacterComponent>& components) {
  SheetOrder order;
  for (const WorldCharacterComponent& c : components) order.Add(c.wc_component_key, c.component_type);
  return order.Write();
}

std::string ListReply(const std::vector<WorldCharacterComponent>& components) {
  nlohmann::json list = nlohmann::json::array();
  for (const WorldCharacterComponent& c : components)
    list.push_back({{"wc_component_key", c.wc_component_key},
                    {"type", c.type},
                    {"component_type", c.component_type},
                    {"title", c.title},
                    {"content", c.content}});
  nlohmann::json reply;
  reply["result"] = {{"err", 0}, {"msg", ""}};
  reply["components"] = list;
  return reply.dump();
}

// The units stand in one column, each below the one before it.
bool LaidOutInOrder(const std::vector<UI::UI_ContentsUnit_View*>& units) {
  for (size_t i = 1; i < units.size(); ++i)
    if (!(units[i]->transform().anchoredPosition.y < units[i - 1]->transform().anchoredPosition.y)) return false;
  return true;
}

void BM_SheetViewerLaysOutComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::vector<WorldCharacterComponent> components = Components(count);
  const std::string reply = ListReply(components);
  const std::string order = Order(components);
  double layout = 0, parse = 0;
  size_t units = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The real start-up, so that the component type table is loaded from the content storage.
    testhost::TestHost::Options options = testhost::WithRealStartup(testhost::FeatureFixture::HostOptions());
    testhost::FeatureFixture::WithPreference("Tutorial", 1)(options);
    testhost::TestHost host(options);
    if (!host.RunFramesUntil(
            [&] { return host.host().GetCurrent<GameState::StateMain>() && !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the main screen did not come");
      break;
    }
    // The component list is asked for a signed-in reader only.
    testhost::SignInUser(host.host(), testhost::FeatureFixture::kSampleNickname, "sheet-bench-token");
    host.server().SetFault("/api/worldpagehome/charactercomponent/list", testhost::Replying(reply));
    auto param = std::make_shared<ManageWorldCategoryDetailStateParam>();
    param->categoryKey = 2;
    param->worldListDetailKey = kPage;
    param->isApproved = true;
    param->data.world_list_detail_key = kPage;
    param->data.positionInfo = order;
    state.ResumeTiming();

    const int64_t firstFrame = host.runtime().time().frameCount;
    const double start = ClientCpuSeconds();
    host.host().PushStateAsync<GameState::StateWorldCharacterView>(param);
    GameState::StateWorldCharacterView* viewer = nullptr;
    if (!host.RunFramesUntil(
            [&] {
              viewer = host.host().GetCurrent<GameState::StateWorldCharacterView>();
              return viewer && !host.host().IsChanging() && !host.host().OnLoading();
            },
            kMaxSeconds)) {
      state.SkipWithError("the viewer did not open");
      break;
    }
    layout += ClientCpuSeconds() - start;
    frames = host.runtime().time().frameCount - firstFrame;
    UI::UI_Popup_World_Category_Detail_V2* popup = viewer->Popup();
    units = popup ? popup->Units().size() : 0;
    if (units != components.size() || !LaidOutInOrder(popup->Units())) {
      state.SkipWithError("the viewer did not lay out one unit per component");
      break;
    }

    const double parseStart = ClientCpuSeconds();
    nlohmann::json parsed = nlohmann::json::parse(reply);
    benchmark::DoNotOptimize(parsed);
    parse += ClientCpuSeconds() - parseStart;

    state.PauseTiming();
    host.host().PopStateAsync();
    if (!host.RunFramesUntil([&] { return !host.host().IsChanging(); }, kMaxSeconds)) {
      state.SkipWithError("the viewer was not left");
      break;
    }
    state.ResumeTiming();
  }
  // Means over the iterations.
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  layout /= runs;
  parse /= runs;
  state.counters["viewer_layout_ms"] = layout * 1000;
  state.counters["plain_parse_ms"] = parse * 1000;
  state.counters["ratio"] = parse > 0 ? layout / parse : 0;
  state.counters["layout_us_per_component"] = layout * 1e6 / count;
  state.counters["units"] = static_cast<double>(units);
  state.counters["frames_to_open"] = static_cast<double>(frames);
  state.counters["reply_bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_SheetViewerLaysOutComponents)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_SheetSaveEncodesComponents(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<WorldCharacterComponent> components = Components(count);
  std::vector<SheetSaveUnit> units;
  for (const WorldCharacterComponent& c : components) units.push_back({&c, true});
  std::string written, order;
  for (auto _ : state) {
    WorldCharacterUpdateOrCreate_Req req("", false);
    SheetCodec::EncodeSave(units, {}, true, req);
    benchmark::DoNotOptimize(req);
    written.swap(req.components);
    order.swap(req.order);
  }
  if (written.empty() || SheetOrder::ReadOrEmpty(order).size() != components.size())
    state.SkipWithError("the save did not write every component");
  state.counters["form_bytes"] = static_cast<double>(written.size() + order.size());
}
BENCHMARK(BM_SheetSaveEncodesComponents)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
