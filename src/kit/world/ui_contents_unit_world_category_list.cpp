/*
 * Shows one category as a titled horizontal strip of page cells, with a button that opens the
 * whole category and an overlay for changing the order. SetData stores the category, closes the
 * overlay and refills the strip, which hands new cell views to OnAddItem. For ordering,
 * SetEditButton supplies the actions, SetEditMode opens the overlay with no row chosen,
 * SetSelectMode marks the chosen row and SetShowMode closes it. The buttons and the marking both
 * go by Index, so it has to follow the row's place in the list.
 */
#include "kit/world/ui_contents_unit_world_category_list.h"

#include <utility>
#include <vector>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/abstract_game_state.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/i_world_category_list_screen.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple.h"
#include "kit/world/world_category_detail_state_param.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kSize{1000, 420};
constexpr Vector2 kTitlePlace{-200, 180};
constexpr Vector2 kTitleSize{560, 50};
constexpr Vector2 kSeeMorePlace{420, 180};
constexpr Vector2 kSeeMoreSize{140, 50};
constexpr Vector2 kStripPlace{0, -30};
constexpr Vector2 kStripSize{1000, 340};
constexpr Vector2 kMovePlaceUp{420, 60};
constexpr Vector2 kMovePlaceDown{420, -60};
constexpr Vector2 kMoveSize{100, 100};
constexpr float kCellSpacing = 20;

void SetShown(platform::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

}  // namespace

// One cell in the AddCategory state is the only case that counts. A category with no cells gives
// false, as does one with two cells.
bool UI_ContentsUnit_World_CategoryList::IsNotCreated() const {
  const auto& cells = cachedTopScrollData.datas;
  return cells.size() == 1 && cells.front() && cells.front()->slotType == eWorldListDetailState::AddCategory;
}

void UI_ContentsUnit_World_CategoryList::SetData(int index, const WorldCategoryDetailTopScrollData& data, IGameUI* iUI,
                                                 bool showAll) {
  // The creation step runs only while the row has no iGameUI, so a reused row does not repeat it.
  if (iUI && !iGameUI) InitAfterCreation(iUI);
  cellUI_ = iUI;
  if (scroll) {
    scroll->iUI = iUI;
    // The handler is set before the strip gets its data below, so cell views made for that data
    // pass through OnAddItem. Assigning it replaces the handler of an earlier SetData.
    scroll->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& obj) { OnAddItem(obj); });
  }
  Index = index;
  cachedTopScrollData = data;
  categoryName = data.categoryName;
  SetShown(btnSeeMore, showAll);
  if (objEditModeRoot) objEditModeRoot->SetActive(false);
  // The number is totalCount, not the count of cells handed over: a name of "Heroes" with a total
  // of 12 reads "Heroes(12)" even if the strip gets fewer cells.
  if (textTitle) textTitle->text = platform::text::Format("{0}({1})", data.categoryName, data.totalCount);
  const bool hasCells = !data.datas.empty();
  if (objEmpty) objEmpty->SetActive(!hasCells);
  SetShown(scroll, hasCells);
  if (!scroll) return;
  std::vector<CellRow> cells(data.datas.begin(), data.datas.end());
  // Clear runs for an empty category too, or the hidden strip would keep the cells of the category
  // before.
  scroll->Clear();
  if (hasCells) scroll->SetData(cells, iUI);
}

void UI_ContentsUnit_World_CategoryList::OnAddItem(GameObject& obj) {
  auto* cell = obj.GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple>();
  if (!cell) return;
  // The cell gets the UI from the latest SetData, and its creation step comes before SetButton.
  if (cellUI_) cell->InitAfterCreation(cellUI_);
  cell->SetButton();
}

void UI_ContentsUnit_World_CategoryList::SetOuterScroll(GameObject* outer) {
  if (auto* strip = scroll ? scroll->gameObject().GetComponent<platform::LoopScrollRect>() : nullptr)
    strip->SetOuterDragTarget(outer);
}

void UI_ContentsUnit_World_CategoryList::OnClickSeeMore() {
  // The UI has to be a state host as well. If it is not, or is null, the tap does nothing.
  auto* states = dynamic_cast<IGameState*>(iGameUI);
  if (!states) return;
  auto param = std::make_shared<WorldCategoryDetailStateParam>();
  param->worldListKey = cachedTopScrollData.worldListKey;
  param->categoryKey = cachedTopScrollData.categoryKey;
  param->worldRole = cachedTopScrollData.worldRole;
  param->categoryName = categoryName;
  // The key stays -1 when the current screen is not a category list screen or has no parameters;
  // otherwise the world's details are copied from that screen below.
  param->worldKey = -1;
  auto* list = dynamic_cast<IWorldCategoryListScreen*>(states->CurrentState());
  if (const WorldCategoryAddSelectStateParam* shown = list ? list->Param() : nullptr) {
    param->worldKey = shown->worldKey;
    param->worldTitle = shown->worldTitle;
    param->isOriginal = shown->isOriginal;
    param->isPersonal = shown->isPersonal;
  }
  PushOverCurrent(*states, eScreenTarget::WorldCategoryDetailList, param);
}

void UI_ContentsUnit_World_CategoryList::SetEditButton(std::function<void(int)> onClickEditSelect,
                                                       std::function<void(int)> onClickMoveDown,
                                                       std::function<void(int)> onClickMoveUp) {
  onClickEditSelect_ = std::move(onClickEditSelect);
  onClickMoveDown_ = std::move(onClickMoveDown);
  onClickMoveUp_ = std::move(onClickMoveUp);
  // Each call replaces the stored functions, but the buttons are subscribed once, since a second
  // subscription would run an action twice for one tap.
  if (isInit) return;
  isInit = true;
  // Passing a pointer to the member makes the handler read the function at the tap, so it calls
  // the latest one with the current Index, and skips an empty one.
  auto bind = [this](platform::Button* button, std::function<void(int)> UI_ContentsUnit_World_CategoryList::*action) {
    if (!button) return;
    button->onClick().Subscribe(lifetime(), [this, action] {
      if (this->*action) (this->*action)(Index);
    });
  };
  bind(btnEditSelect, &UI_ContentsUnit_World_CategoryList::onClickEditSelect_);
  bind(btnMoveDown, &UI_ContentsUnit_World_CategoryList::onClickMoveDown_);
  bind(btnMoveUp, &UI_ContentsUnit_World_CategoryList::onClickMoveUp_);
}

// The value is the highest index, not the number of rows: SetSelectMode hides the move-down button
// of the row whose index equals it.
void UI_ContentsUnit_World_CategoryList::SetEditMode(int max) {
  maxIndex = max;
  if (objEditModeRoot) objEditModeRoot->SetActive(true);
  if (objEditModeCover) {
    objEditModeCover->gameObject().SetActive(true);
    // The cover is on but fully transparent, because no row is chosen yet and none is to look set
    // back.
    objEditModeCover->color.a = 0;
  }
  SetShown(btnMoveUp, false);
  SetShown(btnMoveDown, false);
  if (btnEditSelect) btnEditSelect->interactable = true;
}

void UI_ContentsUnit_World_CategoryList::SetShowMode() {
  if (objEditModeRoot) objEditModeRoot->SetActive(false);
}

// Call SetEditMode first, as maxIndex decides on the move-down button. With maxIndex 2, a chosen
// row 0 shows only move-down, row 1 shows both buttons and row 2 only move-up. Rows that are not
// chosen show neither and stay open to selection under the tinted cover.
void UI_ContentsUnit_World_CategoryList::SetSelectMode(int selectIdx) {
  const bool chosen = Index == selectIdx;
  if (objEditModeCover) {
    objEditModeCover->color.a = chosen ? 0 : kUnselectedCoverAlpha;
    objEditModeCover->gameObject().SetActive(!chosen);
  }
  if (btnEditSelect) btnEditSelect->interactable = !chosen;
  SetShown(btnMoveUp, chosen && Index > 0);
  SetShown(btnMoveDown, chosen && selectIdx < maxIndex);
}

std::unique_ptr<GameObject> UI_ContentsUnit_World_CategoryList::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World_CategoryList>();
  view->textTitle = parts::SizedLabel("TextTitle", root.get(), kTitlePlace, kTitleSize);
  // One pointer serves three buttons in turn. Each TextButton call sets it to that button's label,
  // so the text has to be written before the next call.
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), kSeeMorePlace, kSeeMoreSize, label);
  label->text = TxtMgr::Get("Btn_SeeMore");
  view->btnSeeMore->onClick().Subscribe(view->lifetime(), [view] { view->OnClickSeeMore(); });

  GameObject* strip = parts::Place("Scroll", root.get(), kStripPlace, kStripSize);
  // The strip catches the touches that start on it, between cells too.
  strip->AddComponent<platform::Image>();
  auto* rect = strip->AddComponent<platform::LoopScrollRect>();
  rect->axis = platform::LoopScrollRect::Axis::Horizontal;
  rect->spacing = kCellSpacing;
  GameObject::Create("Content", strip);
  view->scroll = strip->AddComponent<InfinityScrollView>();
  view->scroll->cellTemplate = std::make_shared<const platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_World_CategoryDetail_Simple::kTypeName),
                             &UI_ContentsUnit_World_CategoryDetail_Simple::BuildTemplate});
  view->objEmpty = parts::Place("ObjEmpty", root.get(), kStripPlace, kStripSize);
  view->objEmpty->SetActive(false);

  // The order edit's parts lie over the whole row; the select button takes the taps the cover gets.
  GameObject* edit = GameObject::Create("ObjEditModeRoot", root.get());
  edit->transform().Stretch();
  view->objEditModeRoot = edit;
  // The cover is created first and the move buttons last, so the move buttons lie over the
  // full-size select button and get their own taps.
  GameObject* cover = GameObject::Create("ObjEditModeCover", edit);
  cover->transform().Stretch();
  view->objEditModeCover = cover->AddComponent<platform::Image>();
  view->objEditModeCover->color = {1, 1, 1, 0};
  view->btnEditSelect = parts::CoverButton("BtnEditSelect", edit);
  view->btnMoveUp = parts::TextButton("BtnMoveUp", edit, kMovePlaceUp, kMoveSize, label);
  label->text = "▲";
  view->btnMoveDown = parts::TextButton("BtnMoveDown", edit, kMovePlaceDown, kMoveSize, label);
  label->text = "▼";
  // The overlay starts closed; SetEditMode turns it on.
  edit->SetActive(false);
  return root;
}

}  // namespace UI
