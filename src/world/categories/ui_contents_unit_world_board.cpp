#include "world/categories/ui_contents_unit_world_board.h"

#include "world/categories/ui_contents_unit_world_detail_info.h"

namespace UI {

void UI_ContentsUnit_World_Board::Awake() { LoopCellBase::Awake(); }

void UI_ContentsUnit_World_Board::OnDestroy() {
  poolUnit.Return();
  LoopCellBase::OnDestroy();
}

void UI_ContentsUnit_World_Board::InitAfterCreation(IGameUI* ui) { LoopCellBase::InitAfterCreation(ui); }

void UI_ContentsUnit_World_Board::OnUpdateScroll(int, const CellRow&, IGameUI*) {}

void UI_ContentsUnit_World_Board::SetDecide(bool) {}

void UI_ContentsUnit_World_Board::ShowState(int) {}

void UI_ContentsUnit_World_Board::ReturnCell() { poolUnit.Return(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Board::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_ContentsUnit_World_Board>();
  return root;
}

}  // namespace UI
