/*
 * Walks the subtree depth first at each look, stopping at the first running tween or moving scroll
 * view, and otherwise gathers where the scroll contents stand. Comparing that list with the last
 * look's catches motion that no drag flag or velocity shows. The kept list and the count carry
 * over between calls, so one watcher serves one subtree.
 */
#include "still_watch.h"

#include <utility>

#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/tween/tween.h"

namespace {

// The content's place, and whether a finger, a glide or a scroll to a cell moves it now.
bool ScrollMoves(const platform::Component& c, const platform::GameObject*& content) {
  if (auto* scroll = dynamic_cast<const platform::ScrollRect*>(&c)) {
    content = scroll->content();
    return scroll->dragging() || scroll->velocity() != platform::Vector2{};
  }
  if (auto* list = dynamic_cast<const platform::LoopScrollRect*>(&c)) {
    content = list->content();
    return list->dragging() || list->velocity() != 0 || list->scrolling();
  }
  return false;
}

}  // namespace

bool StillWatch::Still(const platform::GameObject& under) {
  std::vector<Place> places;
  bool still = Look(under, places);
  if (still && noted_ && places != places_) {
    still = false;
    size_t i = 0;
    while (i < places.size() && i < places_.size() && places[i] == places_[i]) ++i;
    // Names the first place that differs; when places only fell off the end of the list, there is
    // none, so the root's path stands in.
    moving_ = (i < places.size() ? places[i].scroll->Path() : under.Path()) + ": a scroll view's content moved";
  }
  // With kStillLooks at 3, look 1 leaves the count at 0 and quiet looks 2, 3 and 4 raise it to 3;
  // motion starts it over.
  stillLooks_ = still && noted_ ? stillLooks_ + 1 : 0;
  noted_ = true;
  places_ = std::move(places);
  return stillLooks_ >= kStillLooks;
}

bool StillWatch::Look(const platform::GameObject& node, std::vector<Place>& places) {
  if (!node.activeInHierarchy()) return true;
  for (size_t i = 0; i < node.componentCount(); ++i) {
    const platform::Component& c = *node.component(i);
    if (!c.isActiveAndEnabled()) continue;
    if (dynamic_cast<const platform::Tweener*>(&c)) {
      moving_ = node.Path() + ": a tween runs";
      return false;
    }
    const platform::GameObject* content = nullptr;
    if (ScrollMoves(c, content)) {
      moving_ = node.Path() + ": a scroll view is dragged, glides or scrolls";
      return false;
    }
    if (content) places.push_back({&node, content->transform().anchoredPosition});
  }
  for (size_t i = 0; i < node.childCount(); ++i)
    if (!Look(*node.child(i), places)) return false;
  return true;
}
