#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/world/world_category_detail_top_scroll_data.h"
#include "platform/runtime/disposable.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_World_CategoryList;

// The category preview of the older world view: one row per category the list holds.
class UI_WorldPage_Category : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_WorldPage_Category";
  static constexpr int kRowCount = 3;

  std::vector<UI_ContentsUnit_World_CategoryList*> categories;
  platform::Button* btnSeeMore = nullptr;

  // Rows beyond the list are hidden rather than filled from entries the list does not have.
  void SetData(const std::vector<WorldCategoryDetailTopScrollData>& list, IGameUI* iUI,
               std::function<void()> onClickSeeMore);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  platform::Disposable seeMore_;
};

}  // namespace UI
