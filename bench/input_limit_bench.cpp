// A 1 MB paste into a text input with a character limit: the time from the keyboard's delivery to the
// owner hearing the cut text, for a limit of a comment's size and for one past the paste's middle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/controls/zr_input_field.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/text/utf16.h"

namespace {

constexpr size_t kPasteBytes = 1 << 20;

// Korean text with an emoji now and then: three bytes a syllable, four an emoji.
const std::string& Paste() {
  static const std::string paste = [] {
    const std::string piece = "가나다라마바사아자차카타파하 댓글입니다😀 ";
    std::string out;
    while (out.size() + piece.size() <= kPasteBytes) out += piece;
    return out;
  }();
  return paste;
}

void BM_CutOneMegabytePaste(benchmark::State& state) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  platform::GameObject* go = platform::GameObject::Create("Input", &runtime.scene().root());
  ZRInputField* field = ZRInputField::Build(*go);
  field->SetCharacterLimit(static_cast<int>(state.range(0)));
  platform::Lifetime lifetime;
  std::string heard;
  field->OnValueChanged().Subscribe(lifetime, [&heard](const std::string& text) { heard = text; });
  const std::string& paste = Paste();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    field->SetText("", false);
    std::string delivered = paste;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    field->nativeInput->Type(std::move(delivered));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(heard);
  }
  const size_t limit = static_cast<size_t>(state.range(0));
  // The limit counts UTF-16 units; a cut that stops short of it stops before an emoji's pair.
  const size_t units = platform::text::Utf16Length(heard);
  if (heard.empty() || units > limit || units + 1 < std::min(limit, platform::text::Utf16Length(paste)))
    state.SkipWithError("the owner did not hear the paste cut at the limit");
  state.counters["us_per_paste"] = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["kept_bytes"] = static_cast<double>(heard.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(paste.size()));
}
BENCHMARK(BM_CutOneMegabytePaste)->Arg(300)->Arg(200000)->Unit(benchmark::kMicrosecond);

}  // namespace
