#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "net/messages/home_module_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/widgets.h"

namespace platform {
class LayoutElement;
class RectTransform;
}  // namespace platform

namespace UI {

class UI_ContentsUnit_HM_Category;

// A home module of category tiles in a grid under a title. It keeps the tiles it made between fills, copying
// the first for each record beyond them and hiding those left over; a tile's tap runs its home-module action.
class UI_Contents_HM_Category : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Category";
  // The title band above the grid and the margin below it.
  static constexpr float kTitleHeight = 90;
  static constexpr float kBottomMargin = 10;

  platform::LayoutElement* layout = nullptr;
  platform::Text* textTitle = nullptr;
  platform::RectTransform* rtfRoot = nullptr;
  platform::RectTransform* rtfGrid = nullptr;
  std::vector<UI_ContentsUnit_HM_Category*> units;

  bool isTag = false;

  void SetTitle(const std::string& title);
  void SetData(const std::vector<HomeModuleCategoryStucture>& datas);
  // After the frame's layout the module is as tall as its grid plus the title band and margin.
  platform::Routine DelayAdjustSizeImpl();
  void OnClickUnit(UI_ContentsUnit_HM_Category* unit);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  // A module filled while hidden takes its height when it is shown.
  void OnEnable() override;
};

}  // namespace UI
