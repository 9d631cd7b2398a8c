// Measuring a 10,000-character text of mixed Korean and Latin with the real Korean font: once with every
// advance already cached (a label measured again), once with a fresh measurer (the first measurement of
// a font size). Reported in microseconds per measurement.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/text/font_text_measurer.h"

namespace {

using platform::text::FontTextMeasurer;

constexpr int kCharacters = 10'000;
constexpr int kFontSize = 28;

// Words of a product description: Hangul words, Latin words, digits and blanks.
const std::string& MixedText() {
  static const std::string text = [] {
    const char* words[] = {"프리미엄", "코인",  "Premium", "패키지", "x10",
                           "한정판",   "Lumen", "이벤트",  "2024",   "보너스"};
    std::string out;
    int count = 0;
    for (int i = 0; count < kCharacters; ++i) {
      std::string word = std::string(words[i % 10]) + " ";
      for (size_t pos = 0; pos < word.size() && count < kCharacters;) {
        const unsigned char lead = static_cast<unsigned char>(word[pos]);
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.append(word, pos, n);
        pos += n;
        ++count;
      }
    }
    return out;
  }();
  return text;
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
  const std::string& text = MixedText();
  benchmark::DoNotOptimize(font->Measure(text, kFontSize));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(font->Measure(text, kFontSize));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["us_per_text"] = seconds * 1e6 / static_cast<double>(state.iterations());
  state.counters["characters"] = kCharacters;
}
BENCHMARK(BM_MeasureMixedTextCached)->Unit(benchmark::kMicrosecond);

void BM_MeasureMixedTextFirstTime(benchmark::State& state) {
  if (!OpenFont(state)) return;
  const std::string& text = MixedText();
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<FontTextMeasurer> font = FontTextMeasurer::OpenKoreanFont().value();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(font->Measure(text, kFontSize));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    font.reset();
    state.ResumeTiming();
  }
  state.counters["us_per_text"] = seconds * 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MeasureMixedTextFirstTime)->Unit(benchmark::kMicrosecond);

}  // namespace
