#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"

namespace GameState {
class AbstractGameState;
}

namespace UI {

class UI_ContentsUnit_World_Add_Category_Item;

// One row of the category add-selection list: up to three items, each set up from the row's WorldCategoryItem
// list for the add-selection screen that is current.
class UI_ContentsUnit_World_Add_Category : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Add_Category";
  static constexpr size_t kItemsPerRow = 3;

  // From the template.
  std::array<UI_ContentsUnit_World_Add_Category_Item*, kItemsPerRow> items{};

  // The add-selection screen the row works for; without one the row takes the current screen.
  void SetState(std::weak_ptr<GameState::AbstractGameState> state) { currentState = std::move(state); }
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  std::weak_ptr<GameState::AbstractGameState> currentState;
};

}  // namespace UI
