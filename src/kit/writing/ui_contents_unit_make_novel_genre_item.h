#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/writing/ui_on_off_chip.h"

namespace UI {

// One genre toggle of the genre grid. A tap asks the handler, which answers true to refuse it; an accepted tap
// swaps the chosen and unchosen looks.
class UI_ContentsUnit_MakeNovel_GenreItem : public UI_OnOffChip {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MakeNovel_GenreItem";
  static constexpr float kWidthPadding = 23;

  // A genre key in; true when the tap is refused.
  using OnClick = std::function<bool(int32_t key)>;

  void InitContentsUnit(int32_t genreKey, const std::string& genreName, OnClick onClick);
  // The chosen look.
  void ForceActiveTrue();
  void SetSelected(bool selected);
  // The key back to none.
  void Clear() { genre_key = -1; }
  int32_t GenreKey() const { return genre_key; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnClickItem();

  int32_t genre_key = -1;
  bool isInitialized = false;
  OnClick onClick_;
};

}  // namespace UI
