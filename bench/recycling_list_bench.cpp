// A recycling list of 1,000 and of 100,000 rows dragged from its top to its end, one finger step a frame: the time
// a frame and a row take, and how many cell objects are live and were ever made against the rows shown plus the
// fill of one row beyond each end.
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
#include "platform/scene/scene.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"

namespace {

using platform::GameObject;

constexpr int kFewRows = 1000;
constexpr int kManyRows = 100000;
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

std::vector<UI::CellRow> Rows(int count) {
  static const std::vector<UI::CellRow> rows = [] {
    std::vector<UI::CellRow> out;
    out.reserve(kManyRows);
    for (int i = 0; i < kManyRows; ++i) {
      auto row = std::make_shared<UI::CellDataContainer>();
      row->SetData(std::make_shared<Book>(Book{i, "책 " + std::to_string(i)}));
      out.push_back(std::move(row));
    }
    return out;
  }();
  return std::vector<UI::CellRow>(rows.begin(), rows.begin() + std::min(count, kManyRows));
}

void BM_RecyclingListScrollEndToEnd(benchmark::State& state) {
  double frameSeconds = 0;
  int64_t frames = 0;
  int mostLive = 0;
  int made = 0;
  const int rowCount = static_cast<int>(state.range(0));
  const std::vector<UI::CellRow> rows = Rows(rowCount);
  // Far more frames than the rows take at the drag's pace: a list that stops scrolling ends the run.
  const int64_t frameCap = static_cast<int64_t>(rowCount * kRowHeight / kStepPerFrame) * 4 + 600;
  bool reachedEnd = true;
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
    view->SetData(rows);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    int64_t framesHere = 0;
    platform::PointerEventData e;
    rect->OnBeginDrag(e);
    e.delta = {0, kStepPerFrame};
    while (rect->itemTypeEnd() < rowCount && framesHere < frameCap) {
      rect->OnDrag(e);
      clock->Advance(kFrame);
      runtime->Tick();
      mostLive = std::max(mostLive, rect->LiveCellCount());
      ++framesHere;
    }
    rect->OnEndDrag(e);
    reachedEnd = reachedEnd && rect->itemTypeEnd() >= rowCount;
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += framesHere;
    made = std::max(made, madeHere);
    benchmark::DoNotOptimize(rect->contentPosition());

    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  if (!reachedEnd) state.SkipWithError("the list did not scroll to its end");
  if (made == 0) state.SkipWithError("the list made no cell");
  state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
  state.counters["us_per_row"] = frameSeconds * 1e6 / static_cast<double>(rowCount) /
                                 static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["live_cells"] = mostLive;
  state.counters["cells_made"] = made;
  state.counters["rows_shown_plus_fill"] = std::ceil(kViewHeight / kRowHeight) + 2;
}
BENCHMARK(BM_RecyclingListScrollEndToEnd)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMillisecond);

}  // namespace
