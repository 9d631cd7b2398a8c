#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "kit/writing/book_scroll_data.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_ContentsUnit_Writing_Addnew;
class UI_ContentsUnit_Writing_List;

// The cell of the book pick list: an add-new tile and a book tile, the book tile shown for book rows only.
class UI_ContentsUnit_Writing_List_Item : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Writing_List_Item";

  // From the template.
  UI_ContentsUnit_Writing_Addnew* addNew = nullptr;
  UI_ContentsUnit_Writing_List* list = nullptr;

  UI_ContentsUnit_Writing_Addnew* AddNew() const { return addNew; }
  UI_ContentsUnit_Writing_List* List() const { return list; }
  // The row bound last; null before the first.
  const std::shared_ptr<BookScrollData>& Data() const { return data_; }

  void InitAfterCreation(IGameUI* iGameUI) override;
  // A row that is no book row hides the book tile and leaves the add-new tile as the template has it.
  void OnUpdateScroll(int idx, const CellRow& row, IGameUI* iUI) override;
  // The list took the cell back: its cover goes back to the pool until the next row.
  void ReturnCell() override;
  void SetOnClick(std::function<void(const std::shared_ptr<BookScrollData>&)> onClick, IGameUI* iGameUI);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  std::shared_ptr<BookScrollData> data_;
};

}  // namespace UI
