/*
 * Fills a list cell with one chapter's rating and builds that cell's object tree. OnUpdateScroll
 * takes the record out of the row and passes its average to ShowRating, which asks StarValue for
 * each slider's fill and RatingText for the number. ParseAverage works on text alone and touches
 * no cell. Label and slider pointers may be null, and every write to them is checked.
 */
#include "reading/ui_contents_unit_rating.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/views/template_parts.h"
#include "platform/log/debug.h"
#include "platform/text/half_even_rounding.h"
#include "platform/text/number_text.h"

namespace UI {

namespace {
// Distance from one star's position to the next, not the space between them: stars 44 wide leave 6
// free.
constexpr float kStarGap = 50;
constexpr platform::Vector2 kStarSize{44, 44};
}  // namespace

std::optional<float> UI_ContentsUnit_Rating::ParseAverage(const std::string& text) {
  const std::string_view bare = platform::text::NumberText::Bare(text);
  if (bare.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(bare.data(), bare.data() + bare.size(), value);
  // Overflow sets error, leftover characters as in "4.2x" leave end short, and from_chars accepts
  // "inf" and "nan", so all three tests are needed.
  if (error != std::errc() || end != bare.data() + bare.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

float UI_ContentsUnit_Rating::StarValue(float average, int k) {
  // An average of 3.6 gives 1, 1, 1, 0.6 and 0 for k from 1 to 5.
  return std::clamp(average - static_cast<float>(k - 1), 0.0f, 1.0f);
}

std::string UI_ContentsUnit_Rating::RatingText(float average) {
  // The single-precision value as it is: 3.675f lies below 3.675 and shows 3.67, 2.005f above and shows 2.01.
  const double hundredths = platform::text::RoundHalfToEven(static_cast<double>(average) * 100.0);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
  std::string shown(text);
  // Zeros are cut only back to the point, so 10.00 becomes 10 and not 1, and 4.50 becomes 4.5.
  if (shown.find('.') != std::string::npos) {
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
  }
  // A tiny negative average such as -0.001 can round to negative zero, which prints with its sign.
  if (shown == "-0") shown = "0";
  return shown;
}

void UI_ContentsUnit_Rating::ShowRating(std::array<platform::Slider*, kStars>& stars, platform::Text* text,
                                        float average) {
  for (int k = 1; k <= kStars; ++k)
    if (platform::Slider* star = stars[static_cast<size_t>(k - 1)]) star->SetValue(StarValue(average, k));
  if (text) text->text = RatingText(average);
}

void UI_ContentsUnit_Rating::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  std::shared_ptr<StoryRatingStructure> rating = data ? data->Data<StoryRatingStructure>() : nullptr;
  // The index is already the new one here, but the labels and stars keep what they showed before.
  if (!rating) {
    Debug::LogErrorFormat("Invalid data:[{0}]", idx);
    return;
  }
  if (txtChapterTitle) txtChapterTitle->text = rating->chapter_title;
  if (txtVote) txtVote->text = rating->count_Mod;
  ShowRating(sliderRating, txtRating, rating->rating_Mod);
}

std::array<platform::Slider*, UI_ContentsUnit_Rating::kStars> UI_ContentsUnit_Rating::BuildStars(
    platform::GameObject* parent, platform::Vector2 pos) {
  std::array<platform::Slider*, kStars> stars{};
  for (int k = 0; k < kStars; ++k) {
    const std::string name = "Star" + std::to_string(k + 1);
    stars[static_cast<size_t>(k)] =
        parts::Place(name.c_str(), parent, {pos.x + static_cast<float>(k) * kStarGap, pos.y}, kStarSize)
            ->AddComponent<platform::Slider>();
  }
  return stars;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Rating::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Rating>();
  GameObject* r = root.get();
  view->txtChapterTitle = parts::Label("TxtChapterTitle", r, {-200, 50});
  view->txtVote = parts::Label("TxtVote", r, {250, 50});
  view->sliderRating = BuildStars(r, {-400, -40});
  view->txtRating = parts::Label("TxtRating", r, {0, -40});
  return root;
}

}  // namespace UI
