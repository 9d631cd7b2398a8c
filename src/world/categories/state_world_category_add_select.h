#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/world_category_add_select_state_param.h"

namespace UI {
class UI_Page_World_Detail_Category;
}

namespace GameState {

// Choosing the category a page goes into: the world's categories by their order, then the kinds it lacks, three
// to a row. Opened with a WorldCategoryAddSelectStateParam that carries the categories.
class StateWorldCategoryAddSelect : public AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::WorldCategoryAddSelect; }
  void SetOwnUI() override;
  void Resume() override;
  platform::Routine OnLoad(IGame& game) override;

  // A tap on an item: the category's page list, or the making of a lacking one.
  void OnClickSlot(eWorldDetailCategory category, int32_t key, bool isNotCreated);
  void OnClickChangeCover() {}
  platform::Routine OnEndPopState();

  const WorldCategoryAddSelectStateParam* Param() const { return param_.get(); }
  UI::UI_Page_World_Detail_Category* uiPage() const { return page_.get(); }

  // The list rows: the categories by sort, then the standard kinds missing from them, then a custom one.
  static std::vector<UI::CellRow> BuildRows(const std::vector<WorldCategoryStructure>& categories);

 private:
  void ConfirmCreate(eWorldDetailCategory category, const std::string& name);
  void OpenCategoryNameInput();

  std::shared_ptr<WorldCategoryAddSelectStateParam> param_;
  std::vector<UI::CellRow> datas;
  bool needRefresh = false;
  HeldPage<UI::UI_Page_World_Detail_Category> page_;
};

}  // namespace GameState
