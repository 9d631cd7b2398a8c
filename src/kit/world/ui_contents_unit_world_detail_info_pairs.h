#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"

namespace UI {

// A list cell of page cards, one column of cards for a WorldDetailDataPairs row: each place of the row that
// holds a page shows it on its card; the cards of empty places hide.
class UI_ContentsUnit_World_Detail_Info_Pairs : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Detail_Info_Pairs";
  static constexpr int kCardCount = 2;
  static constexpr float kSpacing = 20;

  std::vector<UI_ContentsUnit_World_Detail_Info*> detailInfos;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // One see-more handler for every card.
  void SetEvent_ClickSeeMore(std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClick);
  // Rows other than WorldDetailDataPairs are ignored; places beyond the cards are logged.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
