/*
 * Shows a world's categories as a column of row views and lets the owner put them in a new order.
 * SetPage supplies the role, the world and the background, and SetScroll turns a data list into
 * rows. Reordering runs from the menu through a confirming popup to EnterEditMode, then through
 * one MoveRow per step, and ends in SaveOrder, which leaves the edit only once the server has
 * accepted. contentChilds is the order that all of this shares: the moves swap its entries, and
 * CurrentOrder reads the result from it.
 */
#include "world/categories/ui_page_world_category_list.h"

#include <algorithm>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/abstract_game_state.h"
#include "app/states/refresh_world_message.h"
#include "app/views/build_view_under.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_list.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/image/texture.h"
#include "platform/log/debug.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/widgets.h"
#include "services/world/world_common_state_param.h"

namespace UI {

namespace {

using platform::GameObject;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;
using BarType = UI_Contents_MainMenuBar::eType;

constexpr float kTopBarHeight = 140;
// These numbers are the menu's slots: SetData registers an entry under one, and OnClickModalMenu
// gets it back to tell the entries apart.
constexpr int kMenuReview = 0;
constexpr int kMenuOrder = 1;

}  // namespace

void UI_Page_World_Category_List::Awake() {
  Base::Awake();
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  if (scrollItem) scrollItem->SetActive(false);
}

// Wires the controls that need the UI or the game. Every control is optional, so a template
// without one still works.
void UI_Page_World_Category_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topChecker) {
    topChecker->Initialize(iGame);
    // Returns false when the owning state has set no reload handler, and true once a reload has
    // been asked for.
    topChecker->onRefresh = [this] {
      if (!onRefresh) return false;
      ScrollTopChecker* checker = topChecker;
      // The reload can finish after this page is gone, so the completion tests this reference
      // before it uses the raw pointer.
      platform::ObjectRef checkerRef(&checker->gameObject());
      onRefresh([checker, checkerRef] {
        if (checkerRef) checker->SetCompleted();
      });
      return true;
    };
  }
  if (topBar) {
    topBar->SetType(BarType::Type_WorldViewCategory_WithMenu);
    topBar->SetTitle(TxtMgr::Get("World_Category_Setting"));
    topBar->onClickMenu = platform::BindToOwner<>(Ref(), [this] {
      if (modalMenu) modalMenu->Show();
    });
  }
  if (modalMenu) {
    modalMenu->Init(ui);
    modalMenu->ResetIndex();
    auto onClick = platform::BindToOwner<int>(Ref(), [this](int i) { OnClickModalMenu(i); });
    modalMenu->SetData(kMenuReview, MenuIcon::icon_setting, TxtMgr::Get("Modal_Category"), onClick);
    modalMenu->SetData(kMenuOrder, MenuIcon::icon_change, TxtMgr::Get("Modal_Category_Order"), onClick);
    modalMenu->gameObject().SetActive(false);
  }
}

// Call it after InitAfterCreation, whose SetType puts the bar in its menu form. Only an owner gets
// the complete action that saves an order; for other roles the menu button, which leads to the
// order edit, is switched off. A null background hides the image.
void UI_Page_World_Category_List::SetPage(eWorldRole role, int key, int typeForGa, const std::string& title,
                                          const std::shared_ptr<platform::Texture>& worldBg) {
  role_ = role;
  worldKey = key;
  world_type_for_ga = typeForGa;
  worldTitle = title;
  if (topBar) {
    if (role == eWorldRole::Owner)
      topBar->onClickComplete = platform::BindToOwner<>(Ref(), [this] { SetNormalModeScroll(); });
    else
      topBar->ActiveMenuButton(false);
  }
  if (!imgWorldBg) return;
  imgWorldBg->texture = worldBg;
  imgWorldBg->gameObject().SetActive(worldBg != nullptr);
  // The height test avoids a division by zero, and the casts keep the fraction: 1920 by 1080 gives
  // about 1.78, where integer division would give 1.
  if (worldBg && imgWorldBgFitter && worldBg->height > 0)
    imgWorldBgFitter->SetAspectRatio(static_cast<float>(worldBg->width) / static_cast<float>(worldBg->height));
}

// Fills the column from dataList. A view is reused when its Index equals the position being
// filled, otherwise a new one is built; views left over are hidden. Rows set aside by an order
// edit join the candidates too, so none is lost when data arrives.
void UI_Page_World_Category_List::SetScroll(const std::vector<WorldCategoryDetailTopScrollData>& dataList) {
  GameObject* content = scroll ? scroll->content() : nullptr;
  if (!content) return;
  std::vector<UI_ContentsUnit_World_CategoryList*> shown;
  std::vector<UI_ContentsUnit_World_CategoryList*> spare = contentChilds;
  spare.insert(spare.end(), notCreatedCategory.begin(), notCreatedCategory.end());
  spare.insert(spare.end(), surplus_.begin(), surplus_.end());
  notCreatedCategory.clear();
  for (size_t i = 0; i < dataList.size(); ++i) {
    const int index = static_cast<int>(i);
    auto reuse = std::find_if(spare.begin(), spare.end(),
                              [index](UI_ContentsUnit_World_CategoryList* r) { return r->Index == index; });
    UI_ContentsUnit_World_CategoryList* row = nullptr;
    if (reuse != spare.end()) {
      row = *reuse;
      // Taken out so that one view cannot serve two positions, and so that what remains at the end
      // is exactly what must be hidden.
      spare.erase(reuse);
    } else {
      row = BuildViewUnder<UI_ContentsUnit_World_CategoryList>(content, "CategoryList_" + std::to_string(i));
      if (!row) continue;
      // Needed for new rows only; a reused one was given the outer scroll when it was built.
      row->SetOuterScroll(&scroll->gameObject());
    }
    row->gameObject().SetActive(true);
    row->gameObject().transform().localScale = {1, 1, 1};
    const WorldCategoryDetailTopScrollData& data = dataList[i];
    // False only when the first entry exists and is an AddCategory slot. An empty list or a null
    // first entry counts as true, and the order of the tests keeps front() off an empty list.
    const bool showAll =
        data.datas.empty() || !data.datas.front() || data.datas.front()->slotType != eWorldListDetailState::AddCategory;
    row->SetData(index, data, iGameUI, showAll);
    // The handlers take the index the row passes in and do not capture the loop's position, which
    // would be out of date after the first move.
    row->SetEditButton(platform::BindToOwner<int>(Ref(), [this](int at) { SetEditSelectedIdx(at); }),
                       platform::BindToOwner<int>(Ref(), [this](int at) { OnClickMoveDown(at); }),
                       platform::BindToOwner<int>(Ref(), [this](int at) { OnClickMoveUp(at); }));
    shown.push_back(row);
  }
  // Rows a shorter list no longer needs are hidden, and take no part in the order.
  for (UI_ContentsUnit_World_CategoryList* row : spare) {
    row->Index = -1;
    row->gameObject().SetActive(false);
  }
  surplus_ = std::move(spare);
  contentChilds = std::move(shown);
  // New views were appended at the end of the content, so the siblings are set again from 0
  // upward; this also pushes hidden rows behind the shown ones.
  for (size_t i = 0; i < contentChilds.size(); ++i) contentChilds[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
  if (scrollItem) scrollItem->SetActive(false);
  Relayout();
}

// Rebuilds at once instead of waiting for a later layout pass, because MoveRow centres on a row
// right afterwards and needs its new position.
void UI_Page_World_Category_List::Relayout() {
  if (GameObject* content = scroll ? scroll->content() : nullptr)
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
}

void UI_Page_World_Category_List::SetEditModeScroll() {
  if (!iGameUI) return;
  IsEditMode = true;
  UI_Popup_Common_A* popup = iGameUI->OpenPopupNormal("", TxtMgr::Get("Desc_ModifyOrder"));
  if (!popup) return;
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
    if (result == ePopupResult::Confirm || result == ePopupResult::Yes) EnterEditMode();
  });
}

// Starts the edit after the popup is confirmed. Rows of categories that do not exist yet are
// hidden and set aside, as they have no place in a saved order. Pulling to reload is off
// meanwhile, since fresh data through SetScroll would replace the unsaved order.
void UI_Page_World_Category_List::EnterEditMode() {
  if (modalMenu) modalMenu->Hide();
  if (topChecker) topChecker->SetActive(false);
  if (topBar) topBar->SetType(BarType::Type_WorldViewCategory_EditOrderMode);
  notCreatedCategory.clear();
  std::vector<UI_ContentsUnit_World_CategoryList*> existing;
  for (UI_ContentsUnit_World_CategoryList* row : contentChilds) {
    if (row->IsNotCreated()) {
      notCreatedCategory.push_back(row);
      row->gameObject().SetActive(false);
    } else {
      existing.push_back(row);
    }
  }
  contentChilds = std::move(existing);
  editSelectIdx = -1;
  for (size_t i = 0; i < contentChilds.size(); ++i) {
    // Setting rows aside leaves gaps: if row 1 of 0, 1, 2 goes, the others become 0 and 1.
    // SetEditMode is given the last valid index, here 1.
    contentChilds[i]->SetIndex(static_cast<int>(i));
    contentChilds[i]->SetEditMode(static_cast<int>(contentChilds.size()) - 1);
  }
  Relayout();
}

void UI_Page_World_Category_List::SetEditSelectedIdx(int index) {
  editSelectIdx = index;
  // Every row is told, not just the chosen one, so that the previously selected row can drop its
  // selection.
  for (UI_ContentsUnit_World_CategoryList* row : contentChilds) row->SetSelectMode(editSelectIdx);
  SnapTo(index);
}

// The first row has nothing above it, so index 0 returns before the selection changes. The
// selection shifts by one along with the row, which relies on the moved row being the selected
// one: with 2 selected, rows 2 and 1 swap and the selection becomes 1.
void UI_Page_World_Category_List::OnClickMoveUp(int index) {
  if (index <= 0 || index >= static_cast<int>(contentChilds.size())) return;
  --editSelectIdx;
  MoveRow(index, index - 1);
}

// The mirror of moving up: of four rows, index 3 has no row below and returns early.
void UI_Page_World_Category_List::OnClickMoveDown(int index) {
  if (index < 0 || index + 1 >= static_cast<int>(contentChilds.size())) return;
  ++editSelectIdx;
  MoveRow(index, index + 1);
}

// Both positions must already be valid, as the callers check, and editSelectIdx must already hold
// the new selection, because the loop hands it to each row.
void UI_Page_World_Category_List::MoveRow(int from, int to) {
  std::swap(contentChilds[static_cast<size_t>(from)], contentChilds[static_cast<size_t>(to)]);
  for (size_t i = 0; i < contentChilds.size(); ++i) {
    contentChilds[i]->SetIndex(static_cast<int>(i));
    contentChilds[i]->SetSelectMode(editSelectIdx);
    contentChilds[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
  }
  Relayout();
  SnapTo(to);
}

// An index outside the list, such as the -1 of no selection, does nothing.
void UI_Page_World_Category_List::SnapTo(int index) {
  if (!scroll || index < 0 || index >= static_cast<int>(contentChilds.size())) return;
  scroll->SnapCenterTo(contentChilds[static_cast<size_t>(index)]->CachedRectTransform());
}

std::vector<WorldCategorySortUpdateJsonClass> UI_Page_World_Category_List::CurrentOrder() const {
  std::vector<WorldCategorySortUpdateJsonClass> order;
  int sort = 1;
  for (const UI_ContentsUnit_World_CategoryList* row : contentChilds) {
    // A skipped row uses up no number: keys 7 and 9 with an uncreated row between them are sent as
    // 1 and 2.
    if (row->IsNotCreated()) continue;
    order.push_back({row->CategoryListKey(), sort++});
  }
  return order;
}

// saving_ keeps a second press from sending another request while one is waiting; SaveOrder clears
// it when the reply comes.
void UI_Page_World_Category_List::SetNormalModeScroll() {
  if (!IsEditMode || saving_) return;
  saving_ = true;
  StartRoutine(SaveOrder(WorldCategorySortUpdateJsonClass::ToJson(CurrentOrder())));
}

// Takes the text by value so that the coroutine holds its own copy across the wait.
platform::Routine UI_Page_World_Category_List::SaveOrder(std::string order) {
  const Default_Ack ack =
      co_await HttpConnector::Instance().AwaitReply(&WorldRequests::ReqWorldItemDetailSortUpdate, worldKey, order);
  // Cleared before the result is looked at, so a refused order can be sent again.
  saving_ = false;
  // A refused order keeps the edit as it is, so that the owner can try again or leave.
  if (ack.result.err != 0) {
    if (iGame) iGame->HandleCommonError(ack.result.err);
    co_return;
  }
  if (auto* states = dynamic_cast<IGameState*>(iGame)) states->SendMessage(RefreshWorldMessage(worldKey), false);
  LeaveEditMode();
}

void UI_Page_World_Category_List::LeaveEditMode() {
  IsEditMode = false;
  editSelectIdx = -1;
  if (topChecker) topChecker->SetActive(true);
  if (topBar) topBar->SetType(BarType::Type_WorldViewCategory_WithMenu);
  // Runs before the set-aside rows come back, as those were never put in edit mode.
  for (UI_ContentsUnit_World_CategoryList* row : contentChilds) row->SetShowMode();
  for (UI_ContentsUnit_World_CategoryList* row : notCreatedCategory) {
    // The size before the push is the row's new position: after three existing rows, two returning
    // ones get 3 and 4.
    row->SetIndex(static_cast<int>(contentChilds.size()));
    row->gameObject().SetActive(true);
    row->gameObject().SetSiblingIndex(static_cast<int>(contentChilds.size()));
    contentChilds.push_back(row);
  }
  // Without this the same views would stand in both lists, and SetScroll would collect them twice.
  notCreatedCategory.clear();
  Relayout();
}

void UI_Page_World_Category_List::OnClickModalMenu(int index) {
  if (modalMenu) modalMenu->Hide();
  if (index == kMenuOrder) {
    SetEditModeScroll();
    return;
  }
  if (index != kMenuReview) {
    Debug::LogErrorFormat("[{0}] is not managed!", index);
    return;
  }
  // The review screen sits in a folder above this one: it is opened by its registered name.
  auto* host = dynamic_cast<GameManager*>(iGame);
  if (!host) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  // Passed as a weak reference, so the opened screen does not keep this one alive.
  if (GameState::AbstractGameState* current = host->CurrentState()) param->senderState = current->weak_from_this();
  param->worldKey = worldKey;
  param->world_type_for_ga = world_type_for_ga;
  param->worldTitle = worldTitle;
  host->PushStateAsync("StateWorldManage_ApplyDetail", param, nullptr);
}

// The caller owns the returned tree; the view's members are plain pointers to objects inside it.
std::unique_ptr<GameObject> UI_Page_World_Category_List::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Category_List>();

  GameObject* bg = GameObject::Create("ImgWorldBg", root.get());
  bg->transform().Stretch();
  view->imgWorldBg = bg->AddComponent<platform::RawImage>();
  view->imgWorldBgFitter = bg->AddComponent<platform::AspectRatioFitter>();
  bg->SetActive(false);

  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  // Shortens the stretched list by the bar's height and moves its centre down by half of that: 140
  // less height and a shift of 70 lower the top edge by 140 and leave the bottom edge in place.
  list->transform().sizeDelta = {0, -kTopBarHeight};
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  GameObject* content = GameObject::Create("Content", list);
  platform::RectTransform& rt = content->transform();
  // Anchored and pivoted at the top, so the content grows downward as the fitter adds height for
  // more rows.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlWidth = true;
  content->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  view->scroll = list->AddComponent<CustomScrollRect>();
  view->scroll->horizontal = false;
  view->scroll->SetContent(content);
  GameObject* indicator = GameObject::Create("Indicator", list);
  indicator->SetActive(false);
  view->topChecker = list->AddComponent<ScrollTopChecker>();
  view->topChecker->scrollRect = view->scroll;
  view->topChecker->layoutGroup = column;
  view->topChecker->objImg = indicator;
  // Placed under the root and not under the content, so it takes no space in the column.
  view->scrollItem = &BuildViewUnder<UI_ContentsUnit_World_CategoryList>(root.get(), "ScrollItem")->gameObject();

  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  auto* menu = root->Adopt(UI_Contents_Modal_Menu::BuildTemplate())->GetComponent<UI_Contents_Modal_Menu>();
  view->modalMenu = menu;
  return root;
}

}  // namespace UI
