#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A numbered category row of a world: "3." and the category's title. A tap reports the category.
class UI_ContentsUnit_World_Category : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Category";

  platform::Text* textNumber = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Button* btnMain = nullptr;
  platform::GameObject* objTopLine = nullptr;

  // The category's key, its name and its kind.
  std::function<void(int, const std::string&, int)> onClick;

  int key = -1;
  std::string categoryName;
  int categoryKey = 0;

  // A WorldCategoryStructure row fills the row; any other row is logged and leaves no key.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ActiveTopLine(bool active);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
