#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/lists/cell_data_container.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/view_template.h"

class IGame;
class IGameUI;

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;

// The parts every list page has, built and bound once: a recycling list below the page's top bar, its pull to
// refresh, its empty view, and the end of the list that asks the page's pager for the next page. The page keeps
// its own fields (topBar, scrollView, topChecker, objEmpty) and hands them here.
class ListPage {
 public:
  static constexpr float kTopBarHeight = 140;
  static constexpr float kScrollToTopSpeed = 100;

  struct Layout {
    // The list's node, as taps and tests find it.
    std::string listName = "Scroll";
    float topBarHeight = kTopBarHeight;
    // A nearly clear picture under the list, so that a drag over its empty part still scrolls it.
    bool dragSurface = false;
    std::shared_ptr<const platform::ViewTemplate> cellTemplate;
  };

  struct List {
    InfinityScrollView* view = nullptr;
    // Where the page's leading cells go.
    platform::GameObject* content = nullptr;
  };

  struct EmptyView {
    platform::GameObject* obj = nullptr;
    platform::Text* text = nullptr;
  };

  // The list under root, filling what the top bar leaves.
  static List BuildList(platform::GameObject& root, const Layout& layout);
  template <class Unit>
  static std::shared_ptr<const platform::ViewTemplate> CellTemplate() {
    return std::make_shared<const platform::ViewTemplate>(
        platform::ViewTemplate{std::string(Unit::kTypeName), &Unit::BuildTemplate});
  }
  // Pull to refresh on the list, with its hidden "Indicator".
  static ScrollTopChecker* AddPullToRefresh(InfinityScrollView& list);
  // A hidden notice for a list without rows; size zero stretches it over parent.
  static EmptyView AddEmptyView(platform::GameObject& parent, const char* name, const char* textName,
                                platform::Vector2 size);

  // From the page's Awake: every cell made is handed to onAddItem, every end of the list calls onEnd; neither
  // outlives the page.
  static void BindList(const platform::OwnerRef& page, InfinityScrollView* list,
                       std::function<void(platform::GameObject&)> onAddItem, std::function<void()> onEnd);
  // From the page's InitAfterCreation: a pull calls onRefresh while the page lives.
  static void BindRefresh(const platform::OwnerRef& page, IGame* game, ScrollTopChecker* checker,
                          std::function<bool()> onRefresh);
  static void ScrollToTop(InfinityScrollView* list, float speed = kScrollToTopSpeed);
  // The first page's rows in place of every row after the leading cells; the empty view shows when there are
  // none.
  static void ShowFirstPage(InfinityScrollView* list, platform::GameObject* objEmpty, std::span<const CellRow> rows,
                            IGameUI* ui);
};

}  // namespace UI
