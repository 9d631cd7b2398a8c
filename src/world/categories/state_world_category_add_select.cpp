/*
 * Shows a world's categories together with the kinds that can still be added, and turns a tapped
 * slot into either the detail list or the creation of a category. OnLoad keeps the state
 * parameter, lets BuildRows arrange its categories and slides the page in. OnClickSlot looks the
 * slot up in that same parameter. New categories pass through ConfirmCreate, custom ones after a
 * name has been entered. Callbacks given to the page and popups hold the state weakly, so they do
 * nothing once it is gone.
 */
#include "world/categories/state_world_category_add_select.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/popups/ui_popup_common_e.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/category_create_opener.h"
#include "kit/world/world_category_detail_state_param.h"
#include "platform/log/debug.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_world_category_detail_list.h"
#include "world/categories/ui_page_world_detail_category.h"
#include "world/categories/world_category_item.h"

namespace GameState {

namespace {

using UI::CellRow;
using UI::ETweenDirection;
using UI::UI_Page_World_Detail_Category;

constexpr size_t kItemsPerRow = 3;
constexpr int kCategoryNameMax = 15;

}  // namespace

// Puts the existing categories first in sort order, then the lacking kinds, then one slot for a
// custom category. With two categories the added slots are numbered from 3.
std::vector<CellRow> StateWorldCategoryAddSelect::BuildRows(const std::vector<WorldCategoryStructure>& categories) {
  std::vector<WorldCategoryStructure> sorted = categories;
  // The sort is stable, so categories with equal sort values keep the order they came in.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const WorldCategoryStructure& a, const WorldCategoryStructure& b) { return a.sort < b.sort; });
  std::vector<WorldCategoryItem> items;
  std::set<int32_t> present;
  for (const WorldCategoryStructure& c : sorted) {
    items.push_back({c, static_cast<eWorldDetailCategory>(c.catalog_key), c.sort});
    present.insert(c.catalog_key);
  }
  // The lacking kinds are numbered on from the categories; a custom one can always be added.
  int32_t number = static_cast<int32_t>(items.size());
  // Runs from Concept up to but not including Max, skipping the kinds already present.
  for (int k = static_cast<int>(eWorldDetailCategory::Concept); k < static_cast<int>(eWorldDetailCategory::Max); ++k)
    if (!present.count(k)) items.push_back({std::nullopt, static_cast<eWorldDetailCategory>(k), ++number});
  // Added unconditionally, so even a world without categories gets at least one row.
  items.push_back({std::nullopt, eWorldDetailCategory::Custom, ++number});

  std::vector<CellRow> rows;
  // Seven items give the ranges 0-3, 3-6 and 6-7; the minimum below keeps the last row from
  // running past the end.
  for (size_t first = 0; first < items.size(); first += kItemsPerRow) {
    auto row = std::make_shared<UI::CellDataContainer>();
    const size_t last = std::min(items.size(), first + kItemsPerRow);
    // Each row gets its own copy of its items, as the local list ends with this function.
    row->SetData(std::make_shared<std::vector<WorldCategoryItem>>(items.begin() + static_cast<long>(first),
                                                                  items.begin() + static_cast<long>(last)));
    rows.push_back(std::move(row));
  }
  return rows;
}

void StateWorldCategoryAddSelect::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWorldCategoryAddSelect::Resume() { ReshowOwnPage(); }

// Run by the pop that the close button starts. It ends once the page has played its way out, or at
// once if there is no page.
platform::Routine StateWorldCategoryAddSelect::OnEndPopState() {
  if (UI::Base* page = uiPage()) co_await page->PlayReverse_TP(false);
}

platform::Routine StateWorldCategoryAddSelect::OnLoad(IGame& game) {
  Set(game);
  // The slot action reads the world and its categories from the parameter.
  if (auto param = std::dynamic_pointer_cast<WorldCategoryAddSelectStateParam>(StateParam)) {
    param_ = param;
    cachedStateParam = param;
  }
  // The page is fetched and wired only once; a later load finds it and keeps its handlers.
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_World_Detail_Category>());
    if (UI_Page_World_Detail_Category* page = uiPage()) {
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      IGameState* states = iGameState;
      page->ownerState = weak;
      page->onClickClose = [weak, states] {
        if (!weak.lock() || !states) return;
        // The routine is made later than the tap, so the state is looked up again inside and an
        // empty routine is returned if it has gone.
        states->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING), [weak]() {
          auto self = std::dynamic_pointer_cast<StateWorldCategoryAddSelect>(weak.lock());
          return self ? self->OnEndPopState() : platform::Routine();
        });
      };
    }
  }
  UI_Page_World_Detail_Category* page = uiPage();
  SetUiOwn(page);
  // Without its page the load logs the error and ends normally, leaving nothing to fill or
  // animate.
  if (!page) {
    Debug::LogError("StateWorldCategoryAddSelect - UI_Page_World_Detail_Category is missing!");
    co_return;
  }
  // Without a parameter the list is empty, so only slots for adding are built.
  datas = BuildRows(param_ ? param_->datas : std::vector<WorldCategoryStructure>{});
  // The page is moved to its starting place before it is shown; the other way round it could
  // appear at its final place and then jump.
  page->SetToTweenStartPosition(ETweenDirection::Right_Left);
  page->Show();
  page->InitPage(datas, iUI);
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

void StateWorldCategoryAddSelect::OnClickSlot(eWorldDetailCategory category, int32_t key, bool isNotCreated) {
  if (!param_ || !iUI) return;
  if (category == eWorldDetailCategory::Custom && isNotCreated) {
    OpenCategoryNameInput();
    return;
  }
  const auto& categories = param_->datas;
  // Custom categories share one catalog key, so only their list key tells them apart. Any other
  // kind is found by its catalog key, and the key argument is ignored.
  auto found = std::find_if(categories.begin(), categories.end(), [&](const WorldCategoryStructure& c) {
    return category == eWorldDetailCategory::Custom ? c.world_list_key == key
                                                    : c.catalog_key == static_cast<int32_t>(category);
  });
  if (found != categories.end()) {
    auto param = std::make_shared<WorldCategoryDetailStateParam>();
    param->worldListKey = found->world_list_key;
    param->categoryName = found->title;
    param->categoryKey = found->catalog_key;
    param->worldRole = param_->worldRole;
    param->worldKey = param_->worldKey;
    param->isOriginal = param_->isOriginal;
    param->worldTitle = param_->worldTitle;
    param->isPersonal = param_->isPersonal;
    if (iGameState) {
      param->senderState = weak_from_this();
      iGameState->PushStateAsync<StateWorldCategoryDetailList>(param);
    }
    return;
  }
  // A custom category that is not found opens nothing.
  if (category == eWorldDetailCategory::Custom) return;
  // Reached by a fixed kind the world lacks. The lookup decides this, not isNotCreated, which
  // matters only for custom slots.
  ConfirmCreate(category, WorldDetailCategoryDisplayName(category));
}

void StateWorldCategoryAddSelect::OpenCategoryNameInput() {
  auto* popup = iUI ? iUI->ShowUI<UI::UI_Popup_Common_E>() : nullptr;
  if (!popup) return;
  popup->SetMaxTextCount(kCategoryNameMax);
  popup->Set(TxtMgr::Get("Page_World_View_Add_Category_Title"), "", UI::ePopupBtnType::YesOrNo);
  popup->SetButtonText(TxtMgr::Get("Next"), TxtMgr::Get("Popup_cancel"));
  UI::UI_Popup_Common_E* input = popup;
  // Tracks the popup's object beside the raw pointer. The handler tests this reference before it
  // reads the entered name through the pointer.
  platform::ObjectRef inputRef(&popup->gameObject());
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  popup->onResult = [weak, input, inputRef](UI::ePopupResult result) {
    auto self = std::dynamic_pointer_cast<StateWorldCategoryAddSelect>(weak.lock());
    if (!self || !inputRef || result == UI::ePopupResult::No) return;
    self->ConfirmCreate(eWorldDetailCategory::Custom, input->GetInputValue());
  };
}

// Both ways of adding end here: a fixed kind with its display name, a custom one with the entered
// text.
void StateWorldCategoryAddSelect::ConfirmCreate(eWorldDetailCategory category, const std::string& name) {
  if (!iUI || !param_) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  // Filled now and copied into the callback, so the answer acts on the values that held when the
  // question was asked.
  CategoryCreateRequest request;
  request.worldKey = param_->worldKey;
  request.worldRole = param_->worldRole;
  request.title = name;
  request.categoryKey = static_cast<int32_t>(category);
  request.isAutoAdd = param_->isAutoAdd;
  IGameUI* ui = iUI;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Add_World_Category", name), TxtMgr::Get("Noti_Add_World_Category_First"),
                        TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                        [weak, ui, request](UI::ePopupResult result) {
                          if (result != UI::ePopupResult::Yes || !weak.lock()) return;
                          // Works only if the object behind the UI interface also implements
                          // IGame; otherwise the cast gives null and nothing opens.
                          if (auto* game = dynamic_cast<IGame*>(ui)) CategoryCreateOpener::Open(*game, request);
                        });
}

}  // namespace GameState
