#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One rated chapter: its title, how many readers rated it, five stars and the average to two decimals.
class UI_ContentsUnit_Rating : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Rating";
  static constexpr int kStars = 5;
  static constexpr float kHeight = 200;

  platform::Text* txtChapterTitle = nullptr;
  platform::Text* txtVote = nullptr;
  std::array<platform::Slider*, kStars> sliderRating{};
  platform::Text* txtRating = nullptr;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  // An average as the server writes it ("4.25"); nothing for text that is no finite decimal number.
  static std::optional<float> ParseAverage(const std::string& text);
  // Star k (from 1) of an average: the part of it above k - 1, at most one whole star.
  static float StarValue(float average, int k);
  // The average to two decimals, halves to the even neighbour, in its shortest form ("5", "4.5", "3.67").
  static std::string RatingText(float average);
  // The stars and the text of an average.
  static void ShowRating(std::array<platform::Slider*, kStars>& stars, platform::Text* text, float average);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Five star sliders under parent, in a row.
  static std::array<platform::Slider*, kStars> BuildStars(platform::GameObject* parent, platform::Vector2 pos);
};

}  // namespace UI
