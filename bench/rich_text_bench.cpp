// The rich-text input's two text walks on tagged texts of 1, 10 and 100 KB: the tidy-up of an empty tag pair after
// a deletion and the description of a selection. Each call reads the text once, so ten times the text should take
// about ten times as long; the growth counters say how much longer each tenfold text takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "kit/writing/copy_input_field_tmp.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf16.h"

namespace {

// Korean text with tags and an emoji now and then, cut at a tag boundary near bytes.
std::string Tagged(size_t bytes) {
  const std::string piece = "<B>굵은 글씨</B> 보통 글씨 <i>기울임</i> 😀 <U>밑줄</U>\n";
  std::string out;
  while (out.size() + piece.size() <= bytes) out += piece;
  return out;
}

struct Field {
  Field() : runtime(std::make_unique<platform::ManualClock>()) {
    field = CopyInputField_TMP::BuildUnder(&runtime.scene().root(), "Input", {800, 400});
  }
  platform::Runtime runtime;
  CopyInputField_TMP* field = nullptr;
};

// The text as it stands right after the last character of a bold pair in its middle was deleted: the caret between
// the empty pair's tags.
struct Deleted {
  std::string text;
  int caret = 0;
};
Deleted AfterDeletion(size_t bytes) {
  const std::string half = Tagged(bytes / 2);
  Deleted d{half + "<B></B>" + half, 0};
  d.caret = static_cast<int>(platform::text::Utf16Length(half)) + 3;
  return d;
}

double SecondsOfRemove(Field& f, const Deleted& d) {
  f.field->SetTextWithoutNotify(d.text);
  f.field->SetSelection(d.caret, d.caret);
  f.field->beforeTextLength = f.field->textLength() + 1;
  const auto start = std::chrono::steady_clock::now();
  f.field->RemoveEmptyRichText();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A selection from right behind the first tag to the last character but one.
void SelectMost(Field& f, const std::string& text) {
  f.field->SetTextWithoutNotify(text);
  f.field->SetSelection(3, f.field->textLength() - 1);
}

double SecondsOfSelected(Field& f) {
  const auto start = std::chrono::steady_clock::now();
  std::string described = f.field->GetSelectedString();
  benchmark::DoNotOptimize(described);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mean of enough calls to fill a few milliseconds.
double MeanSeconds(const std::function<double()>& call) {
  double total = 0;
  int calls = 0;
  while (total < 0.005 || calls < 5) {
    total += call();
    ++calls;
  }
  return total / calls;
}

void BM_RemoveEmptyRichText(benchmark::State& state) {
  Field f;
  const Deleted d = AfterDeletion(static_cast<size_t>(state.range(0)));
  double seconds = 0;
  for (auto _ : state) seconds += SecondsOfRemove(f, d);
  if (f.field->textLength() + 7 != static_cast<int>(platform::text::Utf16Length(d.text)))
    state.SkipWithError("the empty pair was not removed");
  state.counters["us_per_call"] = seconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RemoveEmptyRichText)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);

void BM_GetSelectedString(benchmark::State& state) {
  Field f;
  SelectMost(f, Tagged(static_cast<size_t>(state.range(0))));
  double seconds = 0;
  for (auto _ : state) seconds += SecondsOfSelected(f);
  if (f.field->GetSelectedString().find(" : <B>") == std::string::npos)
    state.SkipWithError("the selection did not take the tag it starts behind");
  state.counters["us_per_call"] = seconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetSelectedString)->Arg(1 << 10)->Arg(10 << 10)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);

// Both walks at each size in one run, and how much longer each tenfold text takes (about 10 when linear, about
// 100 with a quadratic step).
void BM_RichTextGrowth(benchmark::State& state) {
  Field f;
  const size_t sizes[] = {1 << 10, 10 << 10, 100 << 10};
  double remove[3] = {};
  double selected[3] = {};
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      const Deleted d = AfterDeletion(sizes[i]);
      remove[i] = MeanSeconds([&] { return SecondsOfRemove(f, d); });
      SelectMost(f, Tagged(sizes[i]));
      selected[i] = MeanSeconds([&] { return SecondsOfSelected(f); });
    }
  }
  state.counters["remove_growth_10k_over_1k"] = remove[1] / remove[0];
  state.counters["remove_growth_100k_over_10k"] = remove[2] / remove[1];
  state.counters["selected_growth_10k_over_1k"] = selected[1] / selected[0];
  state.counters["selected_growth_100k_over_10k"] = selected[2] / selected[1];
  if (remove[2] / remove[1] > 40 || selected[2] / selected[1] > 40)
    state.SkipWithError("a tenfold text took far more than ten times as long");
}
BENCHMARK(BM_RichTextGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
