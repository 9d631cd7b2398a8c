#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "world/home/i_widget_pair_list_unit.h"

class IGameUI;

namespace UI {

class UI_ContentsUnit_WidgetItem;

// A list row of two large cells: the editor's backgrounds and themes, the shop's packages.
class UI_ContentsUnit_WidgetItem_Big_Pair : public platform::Component, public IWidgetPairListUnit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WidgetItem_Big_Pair";

  UI_ContentsUnit_WidgetItem* unitLeft = nullptr;
  UI_ContentsUnit_WidgetItem* unitRight = nullptr;

  void Initialize(IGameUI* iUI);
  void SetActive(bool isActive);
  // The first cell from the left whose shop item has itemKey; null when none has it.
  UI_ContentsUnit_WidgetItem* FindUnitByItemKey(int itemKey);

  void SetParent(platform::GameObject* holder) override;
  std::vector<UI_ContentsUnit_WidgetItem*> Units() const override;
  platform::GameObject* RowObject() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
