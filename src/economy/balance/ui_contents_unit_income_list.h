#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// One income record: when, what kind, what for and how much.
class UI_ContentsUnit_IncomeList : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_IncomeList";

  platform::Text* textDate = nullptr;
  platform::Text* textCategory = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Text* textAmount = nullptr;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  // "2024-05-01 13:20:00" shows as "24-05-01 13:20:00".
  static std::string DateText(const std::string& createDt);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
