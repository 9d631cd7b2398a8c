#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "app/views/ui_base.h"
#include "kit/writing/ui_contents_unit_make_novel_genre_item.h"
#include "net/messages/book_writing_messages.h"

namespace UI {

// One row of the genre grid: up to four genres; the items past the genres given are hidden.
class UI_ContentsUnit_MakeNovel_GenreRow : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MakeNovel_GenreRow";
  static constexpr int kItemsPerRow = 4;

  std::array<UI_ContentsUnit_MakeNovel_GenreItem*, kItemsPerRow> items{};

  void InitContentsUnit(std::span<const GenreInfo> genres, UI_ContentsUnit_MakeNovel_GenreItem::OnClick onClick);
  // Marks the items whose genre one of the slots holds; the slots are given by their keys.
  void InitStateParamData(std::span<const int32_t> slotKeys);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
