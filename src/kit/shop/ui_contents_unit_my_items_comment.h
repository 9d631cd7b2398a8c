#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/service_messages.h"
#include "net/messages/shop_messages.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace UI {

// A comment colour row: its swatches, name and remaining time, and the mark of the applied one. It shows a bought
// item (My items) or a colour on offer (the reward-ad popup), and reports its taps.
class UI_ContentsUnit_MyItems_Comment : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_MyItems_Comment";

  platform::GameObject* objSelected = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Text* textName = nullptr;
  platform::Text* textTime = nullptr;
  platform::Image* imgColorOn = nullptr;
  platform::Image* imgColorOff = nullptr;
  platform::Text* textSelected = nullptr;

  std::function<void(UI_ContentsUnit_MyItems_Comment*)> onClick;
  std::optional<BuyItemStructure> Data;
  std::optional<SubItemStructure> SubData;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void SetSelected(bool selected);
  void SetUsed(bool used);

  // "#" + colour as an HTML colour; transparent black when it does not read.
  static platform::Color ColourOf(const std::string& colour);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
