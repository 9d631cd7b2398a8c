/*
 * Fills one list row with up to three category items and builds the object tree such a row is made
 * from. BuildTemplate creates the items and stores pointers to them in the cell; OnUpdateScroll
 * then binds a row's entries to those same items on each call. Clicks travel back through two
 * callbacks to the add-selection screen, which the row refers to only weakly.
 */
#include "world/categories/ui_contents_unit_world_add_category.h"

#include <string>
#include <vector>

#include "app/host/i_game.h"
#include "world/categories/state_world_category_add_select.h"
#include "world/categories/ui_contents_unit_world_add_category_item.h"
#include "world/categories/world_category_item.h"

namespace UI {

namespace {

constexpr platform::Vector2 kRowSize{1000, 380};
constexpr float kItemSpacing = 330;

}  // namespace

void UI_ContentsUnit_World_Add_Category::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<std::vector<WorldCategoryItem>> row = data ? data->Data<std::vector<WorldCategoryItem>>() : nullptr;
  if (!row || row->empty()) return;
  // Covers both a screen that was never set and one since destroyed; a live one is kept, even if
  // another screen is now current.
  if (currentState.expired()) {
    auto* states = dynamic_cast<IGameState*>(iUI);
    GameState::AbstractGameState* current = states ? states->CurrentState() : nullptr;
    if (current) currentState = current->weak_from_this();
  }
  // If the screen is gone or of another type, state is null and the role falls back to Not_Joined.
  auto state = std::dynamic_pointer_cast<GameState::StateWorldCategoryAddSelect>(currentState.lock());
  const WorldCategoryAddSelectStateParam* param = state ? state->Param() : nullptr;
  const eWorldRole role = param ? param->worldRole : eWorldRole::Not_Joined;
  // The callbacks hold a weak pointer so that items don't keep the screen alive; a click after it
  // is gone does nothing.
  std::weak_ptr<GameState::AbstractGameState> weak = currentState;
  auto onItem = [weak](eWorldDetailCategory category, int32_t key, bool isNotCreated) {
    if (auto s = std::dynamic_pointer_cast<GameState::StateWorldCategoryAddSelect>(weak.lock()))
      s->OnClickSlot(category, key, isNotCreated);
  };
  auto onCover = [weak] {
    if (auto s = std::dynamic_pointer_cast<GameState::StateWorldCategoryAddSelect>(weak.lock()))
      s->OnClickChangeCover();
  };
  for (size_t k = 0; k < items.size(); ++k) {
    UI_ContentsUnit_World_Add_Category_Item* item = items[k];
    if (!item) continue;
    // With two entries, k = 2 hides the third item; a later, fuller row shows it again below.
    if (k >= row->size()) {
      item->gameObject().SetActive(false);
      continue;
    }
    item->gameObject().SetActive(true);
    const WorldCategoryItem& entry = (*row)[k];
    if (entry.data)
      item->InitItem(iUI, role, *entry.data, onItem, onCover);
    else
      item->InitItem(iUI, role, entry.index, entry.category, onItem, onCover);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Add_Category::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_World_Add_Category>();
  for (size_t k = 0; k < kItemsPerRow; ++k) {
    std::unique_ptr<platform::GameObject> item = UI_ContentsUnit_World_Add_Category_Item::BuildTemplate();
    item->SetName("Item" + std::to_string(k));
    // Centres the items on the row: k = 0, 1, 2 gives x = -330, 0, 330. The 1 is the middle index,
    // so it depends on kItemsPerRow being 3.
    item->transform().anchoredPosition = {(static_cast<float>(k) - 1) * kItemSpacing, 0};
    cell->items[k] = root->Adopt(std::move(item))->GetComponent<UI_ContentsUnit_World_Add_Category_Item>();
  }
  return root;
}

}  // namespace UI
