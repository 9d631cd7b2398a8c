/*
 * Builds one button per category kind and decides which of them can be chosen for a world.
 * BuildTemplate creates the buttons in enum order; InitContents then hands every button its state
 * and the shared callbacks, and can be called again when the added categories change.
 */
#include "world/categories/ui_contents_world_category_add.h"

#include <algorithm>
#include <string>
#include <utility>

#include "world/categories/ui_contents_unit_world_category_add.h"

namespace UI {

void UI_Contents_WorldCategory_Add::InitContents(int32_t worldKey,
                                                 const std::vector<eWorldDetailCategory>* addedCategory,
                                                 std::function<void(eWorldDetailCategory)> onClick,
                                                 std::function<void()> onCompleteAdd) {
  for (UI_ContentsUnit_WorldCategory_Add* button : buttons) {
    if (!button) continue;
    // The kind was fixed when the button was built. If only Concept has been added, Concept is off
    // while the other kinds, Custom among them, are on.
    const eWorldDetailCategory kind = button->Category();
    // A custom category can be added again and again.
    const bool active =
        addedCategory && (kind == eWorldDetailCategory::Custom ||
                          std::find(addedCategory->begin(), addedCategory->end(), kind) == addedCategory->end());
    // The callbacks are copied and not moved, because the next buttons in the loop need them too.
    button->SetData(worldKey, active, onClick, onCompleteAdd);
  }
}

std::unique_ptr<platform::GameObject> UI_Contents_WorldCategory_Add::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* block = root->AddComponent<UI_Contents_WorldCategory_Add>();
  // Max serves as the count, so the kinds must run from 0 without gaps.
  for (int k = 0; k < static_cast<int>(eWorldDetailCategory::Max); ++k) {
    const auto kind = static_cast<eWorldDetailCategory>(k);
    const std::string name = "Btn" + std::string(WorldDetailCategoryName(kind));
    // The root owns the button; the block keeps only a plain pointer, valid as long as the tree
    // lives.
    platform::GameObject* button = root->Adopt(UI_ContentsUnit_WorldCategory_Add::Build(name, kind));
    block->buttons.push_back(button->GetComponent<UI_ContentsUnit_WorldCategory_Add>());
  }
  return root;
}

}  // namespace UI
