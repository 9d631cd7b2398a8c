#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_ContentsUnit_Book_Horizontal;

// The cell of a row of books (a StoryCellData): a grid of book slots, as many shown as the row has books.
// A tap on a book reports its key.
class UI_ContentsUnit_Book_Horizontal_small_Pairs : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Book_Horizontal_small_Pairs";
  static constexpr int kSlotCount = 9;

  std::vector<UI_ContentsUnit_Book_Horizontal*> units;

  std::function<void(int book_key)> onClickUnit;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
