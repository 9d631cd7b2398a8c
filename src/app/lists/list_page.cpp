/*
 * Builds the list, refresh indicator and empty notice of a page, and later ties them to the page's
 * callbacks. The build functions create nodes and hand back raw pointers, which the page passes to
 * the bind and show functions. Those accept a null list or checker and then skip that part, so a
 * page can leave it out.
 */
#include "app/lists/list_page.h"

#include <utility>

#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/views/template_parts.h"
#include "platform/runtime/owner.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"

namespace UI {

using platform::GameObject;

ListPage::List ListPage::BuildList(GameObject& root, const Layout& layout) {
  GameObject* node = GameObject::Create(layout.listName, &root);
  node->transform().Stretch();
  // The stretched node loses the bar's height and its centre moves down by half of it. With 140,
  // the top edge drops by 70 + 70 and the bottom edge stays where it was.
  node->transform().sizeDelta = {0, -layout.topBarHeight};
  node->transform().anchoredPosition = {0, -layout.topBarHeight / 2};
  if (layout.dragSurface) node->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  node->AddComponent<platform::LoopScrollRect>();
  List list;
  list.content = GameObject::Create("Content", node);
  // Added after the scroll rect, which the view looks up on its own node.
  list.view = node->AddComponent<InfinityScrollView>();
  list.view->cellTemplate = layout.cellTemplate;
  return list;
}

ScrollTopChecker* ListPage::AddPullToRefresh(InfinityScrollView& list) {
  GameObject* node = &list.gameObject();
  GameObject* indicator = GameObject::Create("Indicator", node);
  indicator->SetActive(false);
  auto* checker = node->AddComponent<ScrollTopChecker>();
  checker->infinityScrollView = &list;
  checker->objImg = indicator;
  return checker;
}

ListPage::EmptyView ListPage::AddEmptyView(GameObject& parent, const char* name, const char* textName,
                                           platform::Vector2 size) {
  EmptyView view;
  if (size.x == 0 && size.y == 0) {
    view.obj = GameObject::Create(name, &parent);
    view.obj->transform().Stretch();
  } else {
    view.obj = parts::Place(name, &parent, {}, size);
  }
  view.text = parts::Label(textName, view.obj);
  view.obj->SetActive(false);
  return view;
}

void ListPage::BindList(const platform::OwnerRef& page, InfinityScrollView* list,
                        std::function<void(GameObject&)> onAddItem, std::function<void()> onEnd) {
  if (!list) return;
  // An empty callback leaves the one the list already has.
  if (onAddItem) list->onAddItem = platform::BindToOwner<GameObject&>(page, std::move(onAddItem));
  if (auto* scroll = list->gameObject().GetComponent<platform::LoopScrollRect>(); scroll && onEnd)
    scroll->onEndItem = platform::BindToOwner<>(page, std::move(onEnd));
}

void ListPage::BindRefresh(const platform::OwnerRef& page, IGame* game, ScrollTopChecker* checker,
                           std::function<bool()> onRefresh) {
  if (!checker) return;
  checker->Initialize(game);
  // Once the page is gone, a pull reports false and onRefresh is not called.
  checker->onRefresh = [self = page, onRefresh = std::move(onRefresh)] { return self.Alive() && onRefresh(); };
}

void ListPage::ScrollToTop(InfinityScrollView* list, float speed) {
  if (platform::LoopScrollRect* scroll = list ? list->RecyclingScrollRect() : nullptr) scroll->ScrollToCell(0, speed);
}

void ListPage::ShowFirstPage(InfinityScrollView* list, GameObject* objEmpty, std::span<const CellRow> rows,
                             IGameUI* ui) {
  // Set before the list is checked, so the notice is right even on a page without a list.
  if (objEmpty) objEmpty->SetActive(rows.empty());
  if (!list) return;
  // Clearing first means an empty result leaves no old rows behind.
  list->Clear();
  if (!rows.empty()) list->SetData(rows, ui);
}

}  // namespace UI
