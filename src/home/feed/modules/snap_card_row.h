#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lists/page_snap_scroll_rect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"

namespace UI {

// The cards of a row that snaps to one card at a time. Shown cards are the pages of the row, in order; idle
// ones wait on a stack under the row's own node. No card is ever destroyed here.
template <class Card>
class SnapCardRow {
 public:
  PageSnapScrollRect* scrollSnap = nullptr;
  // What a new card is made from.
  std::shared_ptr<const platform::ViewTemplate> cardTemplate;

  // An idle card, shown again, or a new one made under parent (at its place, scale 1); null without a template.
  // isNew says which.
  Card* Take(platform::GameObject& parent, bool& isNew) {
    isNew = availableUnits.empty();
    if (!isNew) {
      Card* card = availableUnits.back();
      availableUnits.pop_back();
      card->gameObject().SetActive(true);
      return card;
    }
    if (!cardTemplate) return nullptr;
    platform::GameObject* go = cardTemplate->Instantiate(parent);
    go->transform().SetLocalPosition({});
    go->transform().localScale = {1, 1, 1};
    return go->template GetComponent<Card>();
  }
  // The cards become the pages of the row, in this order.
  void Show(const std::vector<Card*>& cards) {
    std::vector<platform::GameObject*> items;
    for (Card* card : cards) items.push_back(&card->gameObject());
    if (scrollSnap) scrollSnap->SetItems(items);
  }
  // Every shown card, from the last to the first: reset(card), then back on the stack, hidden.
  template <class Reset>
  void Park(Reset reset) {
    platform::GameObject* content = scrollSnap ? scrollSnap->content() : nullptr;
    if (!content) return;
    for (size_t i = content->childCount(); i-- > 0;) {
      platform::GameObject* child = content->child(i);
      Card* card = child->template GetComponent<Card>();
      if (!card) continue;
      reset(*card);
      availableUnits.push_back(card);
      child->SetParent(&scrollSnap->gameObject());
      child->transform().localScale = {1, 1, 1};
      child->SetActive(false);
    }
  }
  // The shown card at page index; null when there is none.
  Card* At(int index) const {
    platform::GameObject* content = scrollSnap ? scrollSnap->content() : nullptr;
    if (!content || index < 0 || static_cast<size_t>(index) >= content->childCount()) return nullptr;
    return content->child(static_cast<size_t>(index))->template GetComponent<Card>();
  }
  std::vector<Card*> Cards() const {
    std::vector<Card*> cards;
    for (int i = 0; Card* card = At(i); ++i) cards.push_back(card);
    return cards;
  }
  size_t IdleCount() const { return availableUnits.size(); }

  // The row's node under root: a snapping area of that size whose content starts at its left edge.
  static PageSnapScrollRect* BuildRow(platform::GameObject* root, platform::Vector2 place, platform::Vector2 size) {
    platform::GameObject* row = platform::GameObject::Create("ScrollRect", root);
    row->transform().anchoredPosition = place;
    row->transform().sizeDelta = size;
    platform::GameObject* content = platform::GameObject::Create("Content", row);
    content->transform().anchorMin = {0, 0};
    content->transform().anchorMax = {0, 1};
    content->transform().pivot = {0, 0.5f};
    auto* snap = row->AddComponent<PageSnapScrollRect>();
    snap->SetContent(content);
    return snap;
  }

 private:
  std::vector<Card*> availableUnits;
};

}  // namespace UI
