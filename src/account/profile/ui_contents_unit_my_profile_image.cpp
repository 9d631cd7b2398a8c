/*
 * Shows one row of up to three preset pictures and passes its click handler on to them.
 * BuildTemplate creates the row with its three cells, and OnUpdateScroll refills those same cells
 * whenever the list gives the row other data.
 */
#include "account/profile/ui_contents_unit_my_profile_image.h"

#include "account/profile/ui_contents_unit_my_profile_image_element.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"

namespace UI {

void UI_ContentsUnit_My_ProfileImage::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  const std::shared_ptr<Row> row = data ? data->Data<Row>() : nullptr;
  for (size_t slot = 0; slot < cells.size(); ++slot) {
    UI_ContentsUnit_My_ProfileImage_Element* cell = cells[slot];
    if (!cell) continue;
    // A row with two items fills slots 0 and 1 and hides slot 2; without data the whole row is
    // hidden.
    const bool filled = row && slot < row->items.size();
    cell->gameObject().SetActive(filled);
    if (!filled) continue;
    // Set again on each update, so a handler given to the row after it was built still reaches its
    // cells.
    cell->OnClick = OnClick;
    cell->SetData(iUI, row->items[slot].img_url);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_My_ProfileImage::BuildTemplate() {
  constexpr platform::Vector2 kRowSize{1000, 320};
  constexpr float kSpacing = 20;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_My_ProfileImage>();
  root->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kSpacing;
  static constexpr std::array<const char*, kSlots> kNames{"Cell0", "Cell1", "Cell2"};
  for (int slot = 0; slot < kSlots; ++slot)
    row->cells[slot] = UI_ContentsUnit_My_ProfileImage_Element::BuildUnder(root.get(), kNames[slot])
                           ->GetComponent<UI_ContentsUnit_My_ProfileImage_Element>();
  return root;
}

}  // namespace UI
