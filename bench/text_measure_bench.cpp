// Measuring a text of mixed Korean and Latin with the real Korean font, of 100 and of 10,000 characters: once with
// every advance already cached (a label measured again), once with a fresh measurer (the first measurement of
// a font size). Reported in microseconds per measurement and per character.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "platform/text/font_text_measurer.h"

namespace {

using platform::text::FontTextMeasurer;

constexpr int kFewCharacters = 100;
constexpr int kManyCharacters = 10'000;
constexpr int kFontSize = 28;

// Words of a product description, `characters` long: Hangul words, Latin words, digits and blanks.
std::string MixedText(int characters) {
  const char* words[] = {"프리미엄", "코인", "Premium", "패키지", "x10", "한정판", "Lumen", "이벤트", "2024", "보너스"};
  std::string out;
  int count = 0;
  for (int i = 0; count < characters; ++i) {
    std::string word = std::string(words[i % 10]) + " ";
    for (size_t pos = 0; pos < word.size() && count < characters;) {
      const unsigned char lead = static_cast<unsigned char>(word[pos]);
      const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      out.append(word, pos, n);
      pos += n;
      ++count;
    }
  }
  return out;
}

// Reports the time per text and per character; an error when the text measured nothing.
void Report(benchmark::State& state, double seconds, platform::text::TextSize size) {
  if (size.width <= 0 || size.height <= 0) state.SkipWithError("the text measured no width or height");
  const double perText = seconds * 1e6 / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["us_per_text"] = perText;
  state.counters["us_per_character"] = perText / static_cast<double>(state.range(0));
  state.counters["characters"] = static_cast<double>(state.range(0));
}

std::unique_ptr<FontTextMeasurer> OpenFont(benchmark::State& state) {
  auto font = FontTextMeasurer::OpenKoreanFont();
  if (!font) {
    state.SkipWithError(font.error().c_str());
    return nullptr;
  }
  return std::move(font).value();
}

void BM_MeasureMixedTextCached(benchmark::State& state) {
  auto font = OpenFont(state);
  if (!font) return;
  const std::string text = MixedText(static_cast<int>(state.range(0)));
  platform::text::TextSize size = font->Measure(text, kFontSize);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    size = font->Measure(text, kFontSize);
    benchmark::DoNotOptimize(size);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  Report(state, seconds, size);
}
BENCHMARK(BM_MeasureMixedTextCached)->Arg(kFewCharacters)->Arg(kManyCharacters)->Unit(benchmark::kMicrosecond);

void BM_MeasureMixedTextFirstTime(benchmark::State& state) {
  if (!OpenFont(state)) return;
  const std::string text = MixedText(static_cast<int>(state.range(0)));
  platform::text::TextSize size;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<FontTextMeasurer> font = FontTextMeasurer::OpenKoreanFont().value();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    size = font->Measure(text, kFontSize);
    benchmark::DoNotOptimize(size);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    font.reset();
    state.ResumeTiming();
  }
  Report(state, seconds, size);
}
BENCHMARK(BM_MeasureMixedTextFirstTime)->Arg(kFewCharacters)->Arg(kManyCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
