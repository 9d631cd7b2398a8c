/*
 * Adds a title, a see-more button and the passing on of drags to the base class's entry list.
 * JobSet picks the title and leaves the filling to the base class. SetParentManual looks up the
 * enclosing list at the time of the call, so the row has to be in its final place by then.
 */
#include "kit/world/ui_contents_unit_world_category_list_v2.h"

#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{1080, 520};
constexpr platform::Vector2 kMoreSize{160, 70};

// The nearest list above node that scrolls drags this row's list passes on.
platform::GameObject* EnclosingScroll(platform::GameObject* node) {
  // The walk starts at the parent, since the node itself carries a scroll rect and would be found
  // first. Without an enclosing list the result is null.
  for (platform::GameObject* at = node ? node->parent() : nullptr; at; at = at->parent())
    if (at->GetComponent<platform::LoopScrollRect>()) return at;
  return nullptr;
}

}  // namespace

void UI_ContentsUnit_World_CategoryList_V2::Awake() {
  UI_ContentsUnit_World_SettingList::Awake();
  if (txtTitle) txtFormat = txtTitle->text;
  // A scroll rect that is already assigned is kept.
  if (!lScrlRect && scrollView) lScrlRect = scrollView->RecyclingScrollRect();
}

void UI_ContentsUnit_World_CategoryList_V2::JobSet(int32_t world, int32_t listKey, eWorldDetailCategory kind,
                                                   const std::string& title, const StudioWorldBuilding& page,
                                                   int32_t size, WorldChoiceSubject confirm) {
  if (txtTitle) {
    // A custom category with an empty page leaves the title text as it is.
    if (kind != eWorldDetailCategory::Custom)
      txtTitle->text = WorldDetailCategoryDisplayName(kind);
    else if (!page.data.empty())
      txtTitle->text = title;
  }
  UI_ContentsUnit_World_SettingList::JobSet(world, listKey, kind, title, page, size, std::move(confirm));
}

void UI_ContentsUnit_World_CategoryList_V2::SetParentManual() {
  if (lScrlRect) lScrlRect->SetOuterDragTarget(EnclosingScroll(&lScrlRect->gameObject()));
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryList_V2::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* row = root->AddComponent<UI_ContentsUnit_World_CategoryList_V2>();
  BuildParts(*root, *row, false);
  // The title and the button sit 40 above the top edge, at 520 / 2 + 40 = 300.
  row->txtTitle = parts::Label("TxtTitle", root.get(), {-kSize.x / 2 + 200, kSize.y / 2 + 40});
  platform::Text* moreLabel = nullptr;
  row->btnMore =
      parts::TextButton("BtnMore", root.get(), {kSize.x / 2 - kMoreSize.x / 2, kSize.y / 2 + 40}, kMoreSize, moreLabel);
  return root;
}

}  // namespace UI
