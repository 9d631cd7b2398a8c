#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "content/tables/data_rows.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One card design in the design list: its thumbnail and name, a coin or ad mark while it is locked, and a
// selection frame.
class UI_ContentsUnit_Photocard : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Photocard";
  static constexpr platform::Color COLOR_DEFAULT{195 / 255.f, 195 / 255.f, 195 / 255.f, 1};
  static constexpr platform::Color COLOR_SELECTED{67 / 255.f, 45 / 255.f, 241 / 255.f, 1};
  static constexpr platform::Vector2 kSize{200, 240};

  platform::Image* imgCard = nullptr;
  platform::Button* btnCard = nullptr;
  platform::Text* txtName = nullptr;
  platform::GameObject* objCoin = nullptr;
  platform::GameObject* objAds = nullptr;
  platform::GameObject* objSelected = nullptr;
  std::shared_ptr<PhotoCardData> Data;
  std::function<void(UI_ContentsUnit_Photocard&)> onClick;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void SetSelected(bool isSelected);
  // Marks the design unlocked (or not) on its shared row, and shows the marks of a locked one.
  void SetPaid(bool isPaid);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
