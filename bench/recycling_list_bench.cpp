// A recycling list of 100,000 rows dragged from its top to its end, one finger step a frame: the time
// a frame takes, and how many cell objects are live and were ever made against the rows shown plus the fill
// of one row beyond each end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/loop_cell_base.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/loop_scroll_rect.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

using platform::GameObject;

constexpr int kRows = 100000;
constexpr float kRowHeight = 120;
constexpr float kViewHeight = 1920;
// Four rows a frame: a quick fling's pace.
constexpr float kStepPerFrame = 480;
constexpr double kFrame = 1.0 / 60;

struct Book {
  int key;
  std::string title;
};

// A list row as features write them: a title filled from the row's record.
class BookCell : public LoopCellBase {
 public:
  platform::Text* title = nullptr;
  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI*) override {
    index = idx;
    auto book = data ? data->Data<Book>() : nullptr;
    title->text = book ? book->title : std::string();
  }
};

std::shared_ptr<const platform::ViewTemplate> BookTemplate() {
  return std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{"UI_ContentsUnit_Book", [] {
                               auto go = std::make_unique<GameObject>("UI_ContentsUnit_Book");
                               go->transform().sizeDelta = {1080, kRowHeight};
                               auto* cell = go->AddComponent<BookCell>();
                               cell->title = GameObject::Create("TxtTitle", go.get())->AddComponent<platform::Text>();
                               return go;
                             }});
}

const std::vector<UI::CellRow>& Rows() {
  static const std::vector<UI::CellRow> rows = [] {
    std::vector<UI::CellRow> out;
    out.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<UI::CellDataContainer>();
      row->SetData(std::make_shared<Book>(Book{i, "책 " + std::to_string(i)}));
      out.push_back(std::move(row));
    }
    return out;
  }();
  return rows;
}

void BM_RecyclingListScrollEndToEnd(benchmark::State& state) {
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLive = 0;
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* clock = new platform::ManualClock;
    auto runtime = std::make_unique<platform::Runtime>(std::unique_ptr<platform::Clock>(clock));
    auto list = std::make_unique<GameObject>("ScrollView");
    list->transform().sizeDelta = {1080, kViewHeight};
    auto* rect = list->AddComponent<platform::LoopScrollRect>();
    auto* view = list->AddComponent<UI::InfinityScrollView>();
    view->cellTemplate = BookTemplate();
    int madeHere = 0;
    view->onAddItem = [&madeHere](GameObject&) { ++madeHere; };
    runtime->scene().root().Adopt(std::move(list));
    view->SetData(Rows());
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    int64_t framesHere = 0;
    platform::PointerEventData e;
    rect->OnBeginDrag(e);
    e.delta = {0, kStepPerFrame};
    while (rect->itemTypeEnd() < kRows) {
      rect->OnDrag(e);
      clock->Advance(kFrame);
      runtime->Tick();
      mostLive = std::max(mostLive, rect->LiveCellCount());
      ++framesHere;
    }
    rect->OnEndDrag(e);
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += framesHere;
    made = std::max(made, madeHere);
    benchmark::DoNotOptimize(rect->contentPosition());

    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["live_cells"] = mostLive;
  state.counters["cells_made"] = made;
  state.counters["rows_shown_plus_fill"] = std::ceil(kViewHeight / kRowHeight) + 2;
}
BENCHMARK(BM_RecyclingListScrollEndToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
