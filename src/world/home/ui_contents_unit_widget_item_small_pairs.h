#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "world/home/i_widget_pair_list_unit.h"

class IGameUI;

namespace UI {

class UI_ContentsUnit_WidgetItem_Small;

// A list row of three small cells with captions: the editor's text, image, vote and date styles, a package's items.
class UI_ContentsUnit_WidgetItem_Small_Pairs : public platform::Component, public IWidgetPairListUnit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WidgetItem_Small_Pairs";

  UI_ContentsUnit_WidgetItem_Small* unitLeft = nullptr;
  UI_ContentsUnit_WidgetItem_Small* unitCenter = nullptr;
  UI_ContentsUnit_WidgetItem_Small* unitRight = nullptr;

  void Initialize(IGameUI* iUI);
  void SetActive(bool isActive);

  void SetParent(platform::GameObject* holder) override;
  std::vector<UI_ContentsUnit_WidgetItem*> Units() const override;
  platform::GameObject* RowObject() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
