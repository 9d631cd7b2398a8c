/*
 * Fills a fixed set of category rows from a list and wires one see-more button. BuildTemplate
 * creates the object tree and stores the row and button pointers that SetData later walks, so
 * SetData can run again with a new list without building rows.
 */
#include "world/community/legacy/ui_world_page_category.h"

#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "kit/world/ui_contents_unit_world_category_list.h"
#include "platform/scene/layout_group.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 480};

}  // namespace

void UI_WorldPage_Category::SetData(const std::vector<WorldCategoryDetailTopScrollData>& list, IGameUI* iUI,
                                    std::function<void()> onClickSeeMore) {
  for (size_t i = 0; i < categories.size(); ++i) {
    if (!categories[i]) continue;
    // Each row is switched on or off on every call, so a shorter list also hides rows shown
    // earlier: with two entries, rows 0 and 1 show and row 2 hides.
    categories[i]->gameObject().SetActive(i < list.size());
    if (i < list.size()) categories[i]->SetData(static_cast<int>(i), list[i], iUI, true);
  }
  if (!btnSeeMore) return;
  // The earlier action goes: only the last caller's runs.
  seeMore_.Dispose();
  // The lambda holds its own copy of the callback, so it stays usable after SetData returns.
  seeMore_ = btnSeeMore->onClick().Subscribe(lifetime(), [onClickSeeMore] {
    if (onClickSeeMore) onClickSeeMore();
  });
}

std::unique_ptr<platform::GameObject> UI_WorldPage_Category::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_WorldPage_Category>();
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 200}, {120, 60}, label);
  platform::GameObject* rows = parts::Place("Rows", root.get(), {0, -40}, {960, 400});
  rows->AddComponent<platform::VerticalLayoutGroup>();
  for (int i = 0; i < kRowCount; ++i)
    view->categories.push_back(
        BuildViewUnder<UI_ContentsUnit_World_CategoryList>(rows, "CategoryList_" + std::to_string(i)));
  return root;
}

}  // namespace UI
