#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "kit/world/world_category_detail_top_scroll_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class CustomScrollRect;

namespace UI {

class InfinityScrollView;

// One category row of a world's category list: its name with its page count, a see-more button, a horizontal
// recycling list of its page cells (an empty mark while it has none) and, in the order edit, a cover with a
// select button and move-up and move-down buttons.
class UI_ContentsUnit_World_CategoryList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryList";
  // The cover's alpha over the rows that are not chosen in the order edit.
  static constexpr float kUnselectedCoverAlpha = 0.7f;

  // From the template.
  platform::Text* textTitle = nullptr;
  platform::Button* btnSeeMore = nullptr;
  InfinityScrollView* scroll = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::GameObject* objEditModeRoot = nullptr;
  platform::Image* objEditModeCover = nullptr;
  platform::Button* btnEditSelect = nullptr;
  platform::Button* btnMoveUp = nullptr;
  platform::Button* btnMoveDown = nullptr;

  int Index = -1;
  std::string categoryName;
  int maxIndex = -1;
  bool isInit = false;

  platform::RectTransform& CachedRectTransform() { return gameObject().transform(); }
  const WorldCategoryDetailTopScrollData& Data() const { return cachedTopScrollData; }
  // A category the world does not have yet: a single cell that creates it.
  bool IsNotCreated() const;
  int CategoryListKey() const { return cachedTopScrollData.worldListKey; }
  bool MatchedCategoryName(const std::string& name) const { return categoryName == name; }

  void SetData(int index, const WorldCategoryDetailTopScrollData& data, IGameUI* iUI, bool showAll);
  // The order edit's buttons, each called with the row's Index; bound once.
  void SetEditButton(std::function<void(int)> onClickEditSelect, std::function<void(int)> onClickMoveDown,
                     std::function<void(int)> onClickMoveUp);
  void SetEditMode(int maxIndex);
  void SetShowMode();
  void SetSelectMode(int selectIdx);
  void SetIndex(int index) { Index = index; }
  // A cell view the horizontal list just made: its creation step and its buttons.
  void OnAddItem(platform::GameObject& obj);
  // Drags the horizontal list does not use go to the page's vertical list.
  void SetOuterScroll(platform::GameObject* outer);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  void OnClickSeeMore();

  WorldCategoryDetailTopScrollData cachedTopScrollData;
  IGameUI* cellUI_ = nullptr;
  std::function<void(int)> onClickEditSelect_;
  std::function<void(int)> onClickMoveDown_;
  std::function<void(int)> onClickMoveUp_;
};

}  // namespace UI
