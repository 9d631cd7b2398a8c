/*
 * Declares a single genre cell: BuildTemplate makes its object and Init gives it a genre, which
 * the two getters then return.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

class IGameState;

namespace UI {

// A genre's name as a label; its button does nothing.
class UI_ContentsUnit_Genre : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Genre";

  // Both widgets belong to the object that BuildTemplate makes; the view doesn't own them.
  platform::Button* btn = nullptr;
  platform::Text* textGenre = nullptr;

  void Init(int32_t genreIdx, const std::string& genreTitle, IGameState* iGameState);
  int32_t GenreIdx() const { return genreIdx; }
  const std::string& GenreTitle() const { return genreTitle; }
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  // Stays 0 until Init runs.
  int32_t genreIdx = 0;
  std::string genreTitle;
  IGameState* iGameState = nullptr;
};

}  // namespace UI
