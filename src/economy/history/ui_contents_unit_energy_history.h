#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// An energy history row: title, date and amount, with the energy mark on spendings and the coin mark otherwise.
class UI_ContentsUnit_EnergyHistory : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_EnergyHistory";
  static constexpr const char* SPRITE_ENERGY = "icon_energy";
  static constexpr const char* SPRITE_COIN = "icon_bluecoin";
  static constexpr platform::Color COLOR_ENERGY{67 / 255.0f, 45 / 255.0f, 241 / 255.0f, 1};

  platform::Image* imgIcon = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Text* txtAmount = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
