#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/cell_data_container.h"
#include "app/lists/loop_cell_base.h"
#include "net/messages/mypage_messages.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

// A row of two of the user's books in the book choice; `book2` is empty on an odd last row.
class SelectBookPairCellData : public UI::CellDataContainer {
 public:
  std::optional<BookStructure> book1;
  std::optional<BookStructure> book2;
};

namespace UI {

// Two books of the book choice side by side, each a button with the book's name.
class UI_ContentsUnit_Select_Book_Pair : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Select_Book_Pair";
  static constexpr float kRowHeight = 200;

  struct Half {
    platform::GameObject* obj = nullptr;
    platform::Button* btn = nullptr;
    platform::Text* textName = nullptr;
    std::optional<BookStructure> book;
  };
  std::array<Half, 2> halves;
  std::function<void(const BookStructure&)> onClick;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* ui) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
