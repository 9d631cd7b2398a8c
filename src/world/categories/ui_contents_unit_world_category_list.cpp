/*
 * Shows one category of a world as a row with its name and an empty mark, and keeps a copy of the
 * data it was filled with. SetData is the way in: it initialises the row if that is still due,
 * then stores the data that IsNotCreated later reads. BuildTemplate makes the object tree and
 * hands the view pointers to its parts.
 */
#include "world/categories/ui_contents_unit_world_category_list.h"

#include <utility>

#include "app/lists/infinity_scroll_view.h"
#include "app/views/card_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 120};
constexpr platform::Vector2 kLineSize{600, 60};

}  // namespace

// A category the world lacks is known by its single AddCategory cell. No cells, two cells or a
// null first cell all give false. The size is tested first because front() on an empty vector is
// undefined.
bool UI_ContentsUnit_World_CategoryList::IsNotCreated() const {
  const auto& cells = cachedTopScrollData.datas;
  return cells.size() == 1 && cells.front() && cells.front()->slotType == eWorldListDetailState::AddCategory;
}

void UI_ContentsUnit_World_CategoryList::SetData(int index, const WorldCategoryDetailTopScrollData& data, IGameUI* iUI,
                                                 bool /*showAll*/) {
  // Lists reuse rows, so initialisation is skipped once iGameUI is set; a null iUI never triggers
  // it.
  if (iUI && !iGameUI) InitAfterCreation(iUI);
  Index = index;
  cachedTopScrollData = data;
  categoryName = data.categoryName;
  if (textTitle) textTitle->text = data.categoryName;
  // The mark follows totalCount and not the number of cells: a row whose one cell is an add cell
  // still shows it when the total is 0.
  if (objEmpty) objEmpty->SetActive(data.totalCount == 0);
}

void UI_ContentsUnit_World_CategoryList::SetEditButton(std::function<void(int)> onClickEditSelect,
                                                       std::function<void(int)> onClickMoveDown,
                                                       std::function<void(int)> onClickMoveUp) {
  onClickEditSelect_ = std::move(onClickEditSelect);
  onClickMoveDown_ = std::move(onClickMoveDown);
  onClickMoveUp_ = std::move(onClickMoveUp);
}

void UI_ContentsUnit_World_CategoryList::SetEditMode(int max) { maxIndex = max; }
void UI_ContentsUnit_World_CategoryList::SetShowMode() {}
void UI_ContentsUnit_World_CategoryList::SetSelectMode(int) {}
void UI_ContentsUnit_World_CategoryList::OnAddItem(platform::GameObject&) {}
void UI_ContentsUnit_World_CategoryList::SetOuterScroll(platform::GameObject*) {}
void UI_ContentsUnit_World_CategoryList::OnClickSeeMore() {}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_CategoryList::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_CategoryList>();
  view->textTitle = parts::SizedLabel("TextTitle", root.get(), {-150, 0}, kLineSize);
  // TextButton needs somewhere to put the button's label; the view keeps only the button.
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 0}, {120, 60}, label);
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {0, -40}, kLineSize);
  return root;
}

}  // namespace UI
