// A world home's background page full of widgets, one of them dragged by the owner from the page's left edge
// to its right edge and back, one finger step a frame, then dropped: the time a frame takes while dragging.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/tables/data_rows.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "world/home/drop_zone.h"
#include "world/home/i_world_home.h"
#include "world/home/widget_cell.h"
#include "world/home/widgets/ui_widget_icon1.h"
#include "world/home/widgets/ui_widget_page.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A brisk drag: the page's width in about two seconds.
constexpr float kStepPerFrame = 9;

// Answers each query with a constant, so the home itself adds next to nothing to a frame. One
// instance outlives all iterations, since every page is initialized with its address.
class BenchHome : public IWorldHome {
 public:
  int32_t WorldKey() const override { return 101; }
  eWorldRole Role() const override { return eWorldRole::Owner; }
  bool HasWidget(int) const override { return false; }
  bool HasAvailablePlace(UI::AbstractWidget*, UI::AbstractWidget*) override { return true; }
};

void BM_WorldHomeDragAcrossAFullPage(benchmark::State& state) {
  double frameSeconds = 0;
  int64_t frames = 0;
  BenchHome home;
  for (auto _ : state) {
    state.PauseTiming();
    // The runtime takes ownership through the unique_ptr; this raw pointer is kept only to advance
    // time and must not be used after runtime.reset().
    auto* clock = new platform::ManualClock;
    auto runtime = std::make_unique<platform::Runtime>(std::unique_ptr<platform::Clock>(clock));
    auto* page = runtime->scene().root().Adopt(UI::UI_Widget_Page::BuildTemplate())->GetComponent<UI::UI_Widget_Page>();
    page->Initialize(nullptr, &home);
    // One row is shared by all the widgets; they differ only in the id set below and in their
    // cell.
    auto row = std::make_shared<WorldWidgetData>();
    row->id = 1;
    row->type = 1;
    UI::AbstractWidget* dragged = nullptr;
    int id = 0;
    for (int y = 0; y < UI::DropZone::kRows; ++y)
      for (int x = 0; x < UI::DropZone::kColumns; ++x) {
        auto* w = page->gameObject().Adopt(UI::UI_Widget_Icon1::BuildTemplate())->GetComponent<UI::UI_Widget_Icon1>();
        w->SetID(++id);
        page->AddWidget(w, row, x, y);
        w->SetEditMode(true, false);
        // The first widget placed, at column 0 and row 0, is the one dragged.
        if (!dragged) dragged = w;
      }
    // One untimed frame runs before the start point is read, which keeps first-frame work out of
    // the measurement.
    clock->Advance(kFrame);
    runtime->Tick();
    auto& pointers = runtime->scene().pointers();
    const platform::Vector2 start = dragged->cells.front()->transform().worldRect().center();
    const float width = UI::UI_Widget_Page::kPageSize.x;
    state.ResumeTiming();

    const auto begin = std::chrono::steady_clock::now();
    int64_t framesHere = 0;
    pointers.Press(start);
    // `moved` is the path length, not the position: the finger turns once half the width is
    // covered and ends near its start. A width of 900 would give 100 frames, 50 right and 50 left.
    for (float moved = 0; moved < width; moved += kStepPerFrame, ++framesHere) {
      pointers.MoveBy({moved < width / 2 ? kStepPerFrame : -kStepPerFrame, 0});
      clock->Advance(kFrame);
      runtime->Tick();
    }
    pointers.Release();
    // Press and release fall inside this span but are not counted as frames, so their cost is
    // spread over the moves.
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    frames += framesHere;
    benchmark::DoNotOptimize(dragged->PositionInZone());

    state.PauseTiming();
    // Tears down the runtime with its page and widgets off the clock, before the next iteration
    // builds its own.
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_frame"] = frames > 0 ? frameSeconds * 1e6 / static_cast<double>(frames) : 0;
  // Averaged per iteration, whereas us_per_frame divides the total time by the total frames.
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WorldHomeDragAcrossAFullPage)->Unit(benchmark::kMillisecond);

}  // namespace
