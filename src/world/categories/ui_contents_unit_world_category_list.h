#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/categories/world_category_detail_top_scroll_data.h"

namespace UI {

// One category row of a world's category list, in its least form: the category's name and its page count, and an
// empty mark while it holds no page.
class UI_ContentsUnit_World_CategoryList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryList";

  platform::Text* textTitle = nullptr;
  platform::Text* textCount = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::GameObject* objEmpty = nullptr;

  int Index = -1;
  std::string categoryName;
  int CategoryListKey() const { return data_.worldListKey; }
  const WorldCategoryDetailTopScrollData& Data() const { return data_; }

  void SetData(int index, const WorldCategoryDetailTopScrollData& data, IGameUI* iUI, bool isInit);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  WorldCategoryDetailTopScrollData data_;
};

}  // namespace UI
