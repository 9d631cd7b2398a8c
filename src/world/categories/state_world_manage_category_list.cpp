/*
 * Loads and shows a world's category rows, from requests to the page the user sees. OnLoad and
 * RefreshRoutine share one path: SetCategoryList renews the categories in cachedParam_,
 * SetWorldCategorySimpleData turns them into totalDataList, and ShowRows hands both to the page. A
 * failed pass leaves its mark in isError and errorCode_, which OnLoad reads to give the load up.
 * The loading cover is tracked by coverShown_, so each path can show or hide it without counting.
 * Messages received while another screen is in front set needRefresh, and OnResume acts on it.
 */
#include "world/categories/state_world_manage_category_list.h"

#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/e_world_detail_category.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"
#include "platform/text/format.h"
#include "world/categories/ui_page_world_category_list.h"

namespace GameState {

namespace {

using UI::UI_Page_World_Category_List;

constexpr int kCharacterCategory = static_cast<int>(eWorldDetailCategory::Character);
// Both ends are included when the missing kinds are walked. Custom lies outside this range and is
// added on its own.
constexpr int kFirstStandardKind = static_cast<int>(eWorldDetailCategory::Concept);
constexpr int kLastStandardKind = static_cast<int>(eWorldDetailCategory::Monster);
constexpr const char* kErrorTitle = "Error!";
constexpr const char* kErrorText = "Error Code : {0}";
// The code a failed exchange stands for when it carries none of its own.
constexpr int kUnknownError = -1;

// The code of a refused or failed answer; 0 for a good one.
template <class Ack>
int ErrorOf(const RequestAnswer<Ack>& answer) {
  // An answer that is not ok may carry no error, or one whose code is 0. Both become -1, so that
  // callers can take 0 as success and read answer.reply without another check.
  if (answer.ok()) return answer.reply->result.err;
  const int code = answer.error ? answer.error->result_code : 0;
  return code != 0 ? code : kUnknownError;
}

// Builds the row of a category the world does not have yet: no list key (-1), a count of 0 and a
// single AddCategory cell. The cell repeats the role and kind, because it is handed on apart from
// its row.
WorldCategoryDetailTopScrollData MissingRow(int kind, const std::string& name, eWorldRole role) {
  WorldCategoryDetailTopScrollData row;
  row.worldListKey = -1;
  row.categoryKey = kind;
  row.categoryName = name;
  row.totalCount = 0;
  row.worldRole = role;
  auto cell = std::make_shared<WorldCategoryDetailSimpleScrollData>();
  cell->worldRole = role;
  cell->categoryKey = kind;
  cell->slotType = eWorldListDetailState::AddCategory;
  row.datas.push_back(std::move(cell));
  return row;
}

}  // namespace

void StateWorldManage_CategoryList::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The answer depends on the page alone: false before it is loaded or while it is hidden. The
  // order edit is not looked at here, unlike in OnClickBack.
  SetBackKeyEvent([this] {
    UI_Page_World_Category_List* page = stateUI();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateWorldManage_CategoryList::SetOwnUI() { SetUiOwn(stateUI()); }

// Loads data first and the page second, so a failed request ends the load before a page is
// fetched. Each early exit sets ErrorWhenLoad, and those after ShowCover also take the cover down.
platform::Routine StateWorldManage_CategoryList::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  // A parameter of another type gives null here, and the load ends before the cover is shown or
  // anything is asked.
  cachedParam_ = std::dynamic_pointer_cast<WorldCategoryAddSelectStateParam>(StateParam);
  if (!cachedParam_) {
    Debug::LogError("StateWorldManage_CategoryList - no WorldCategoryAddSelectStateParam");
    ErrorWhenLoad = kUnknownError;
    co_return;
  }
  // Kept so that OnResume can put it back into StateParam and run this load again when the page is
  // gone.
  cachedStateParam = cachedParam_;
  ShowCover();
  // A refused category list leaves the categories the opener gave.
  co_await SetCategoryList(false);
  co_await SetWorldCategorySimpleData();
  if (isError) {
    HideCover();
    ErrorWhenLoad = errorCode_;
    co_return;
  }
  // Compares against all the categories in the parameter, not against the rows, so a character
  // category left out of the rows is not offered as missing.
  if (cachedParam_->worldRole == eWorldRole::Owner) AppendMissingCategories(*cachedParam_, totalDataList);

  // A page still held from an earlier load is used again.
  if (!stateUI() && iUI) {
    page_.Take(co_await iUI->GetUIAsyc<UI_Page_World_Category_List>());
  }
  UI_Page_World_Category_List* page = stateUI();
  SetUiOwn(page);
  if (!page) {
    HideCover();
    Debug::LogError("StateWorldManage_CategoryList - UI_Page_World_Category_List is missing!");
    ErrorWhenLoad = kUnknownError;
    co_return;
  }
  BindPage(*page);
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  ShowRows();
  if (cachedParam_->Has(FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else if (cachedParam_->Has(LAST_SIBLING))
    page->gameObject().SetAsLastSibling();
  // The rows are in place by now, so the cover goes before the slide-in is awaited and the
  // movement can be seen.
  HideCover();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWorldManage_CategoryList::BindPage(UI_Page_World_Category_List& page) {
  if (UI::UI_Contents_MainMenuBar* bar = page.TopBar())
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page.onRefresh = platform::BindToOwner<std::function<void()>>(
      Ref(), [this](std::function<void()> onComplete) { Refresh(std::move(onComplete)); });
}

// Hands the current data to the page, for the first load and for each refresh. It does nothing
// while the page or the parameter is missing.
void StateWorldManage_CategoryList::ShowRows() {
  UI_Page_World_Category_List* page = stateUI();
  if (!page || !cachedParam_) return;
  page->SetPage(cachedParam_->worldRole, cachedParam_->worldKey, cachedParam_->world_type_for_ga,
                cachedParam_->worldTitle, cachedParam_->textureWorldBg);
  page->SetScroll(totalDataList);
}

platform::Routine StateWorldManage_CategoryList::SetCategoryList(bool showError) {
  const RequestAnswer<WorldViewCategoryList_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldViewCategoryList, cachedParam_->worldKey);
  const int err = ErrorOf(answer);
  if (err == 0) {
    // Replaced only on success. After a refusal the earlier categories stay, and the caller goes
    // on to ask their pages.
    cachedParam_->datas = answer.reply->worldlist;
  } else if (showError) {
    co_await ShowErrorCode(err);
  }
}

platform::Routine StateWorldManage_CategoryList::SetWorldCategorySimpleData() {
  // Each pass starts afresh: an earlier failure does not stop a later reload.
  isError = false;
  errorCode_ = 0;
  totalDataList.clear();
  const WorldCategoryAddSelectStateParam& param = *cachedParam_;
  // A copy, because the loop is suspended at each request and a new list assigned to param.datas
  // meanwhile would invalidate the iteration.
  const std::vector<WorldCategoryStructure> categories = param.datas;
  // In a shared world every role gets the add cell, even Not_Joined; in a personal world only the
  // owner does.
  const bool mayAdd = !param.isPersonal || param.worldRole == eWorldRole::Owner;
  for (const WorldCategoryStructure& category : categories) {
    if (isError) break;
    // Skipped before the request, so the left-out category costs no call.
    if (param.isExcludeCharacter && category.catalog_key == kCharacterCategory) continue;
    // Awaited one by one: the rows keep the order of the list, and a refusal stops the categories
    // after it from being asked.
    const RequestAnswer<WorldCategoryDetailSimpleList_Ack> answer =
        co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldListDetailTop10, category.world_list_key);
    const int err = ErrorOf(answer);
    if (err != 0) {
      co_await ShowErrorCode(err);
      isError = true;
      errorCode_ = err;
      break;
    }
    WorldCategoryDetailTopScrollData row;
    row.worldListKey = category.world_list_key;
    row.categoryName = category.title;
    row.totalCount = answer.reply->world_detail.total;
    row.worldRole = param.worldRole;
    row.categoryKey = category.catalog_key;
    // Fills what the page cells and the add cell have in common; they differ in slot type and
    // record.
    auto cellOf = [&](eWorldListDetailState slot) {
      auto cell = std::make_shared<WorldCategoryDetailSimpleScrollData>();
      cell->worldRole = param.worldRole;
      cell->worldKey = param.worldKey;
      cell->worldTitle = param.worldTitle;
      cell->categoryKey = category.catalog_key;
      cell->slotType = slot;
      return cell;
    };
    for (const WorldCategoryDetailSimpleStructure& page : answer.reply->world_detail.data) {
      auto cell = cellOf(eWorldListDetailState::Detail);
      // The cell gets a record of its own, since the answer is gone at the end of this iteration.
      cell->SetData(std::make_shared<WorldCategoryDetailSimpleStructure>(page));
      row.datas.push_back(std::move(cell));
    }
    if (mayAdd) {
      // Comes after the page cells, so it is the last of its row. Its record holds just the
      // category's key and title, as there is no page behind it yet.
      auto cell = cellOf(eWorldListDetailState::AddContent);
      auto record = std::make_shared<WorldCategoryDetailSimpleStructure>();
      record->world_list_key = category.world_list_key;
      record->listTitle = category.title;
      cell->SetData(std::move(record));
      row.datas.push_back(std::move(cell));
    }
    totalDataList.push_back(std::move(row));
  }
}

void StateWorldManage_CategoryList::AppendMissingCategories(const WorldCategoryAddSelectStateParam& param,
                                                            std::vector<WorldCategoryDetailTopScrollData>& rows) {
  // With the kinds 2 and 7 present this adds 1, 3, 4, 5, 6, 8, 9 and 10, and the custom row
  // follows as 0. The custom row is added even if the world already has custom categories.
  for (int kind = kFirstStandardKind; kind <= kLastStandardKind; ++kind) {
    bool present = false;
    for (const WorldCategoryStructure& c : param.datas) present = present || c.catalog_key == kind;
    if (present) continue;
    rows.push_back(
        MissingRow(kind, WorldDetailCategoryDisplayName(static_cast<eWorldDetailCategory>(kind)), param.worldRole));
  }
  rows.push_back(MissingRow(static_cast<int>(eWorldDetailCategory::Custom),
                            WorldDetailCategoryDisplayName(eWorldDetailCategory::Custom), param.worldRole));
}

platform::Routine StateWorldManage_CategoryList::ShowErrorCode(int err) {
  if (!iUI) co_return;
  // The cover goes while the popup is up, so that the popup can be closed.
  const bool covered = coverShown_;
  // Clears coverShown_, which is why its value is taken before this call.
  HideCover();
  UI::UI_Popup_Common_A* popup = iUI->OpenPopupNormal(kErrorTitle, platform::text::Format(kErrorText, err));
  if (popup) {
    // Shared by the popup's handler and the wait below, so the flag lives as long as either of
    // them holds it.
    auto closed = std::make_shared<bool>(false);
    platform::ObjectRef popupRef(&popup->gameObject());
    popup->onResult = [closed](UI::ePopupResult) { *closed = true; };
    // A popup that is destroyed or hidden without giving a result ends the wait too; otherwise the
    // load would hang on it.
    platform::Until popupClosed{[closed, popupRef] { return *closed || !popupRef || !popupRef->activeInHierarchy(); }};
    co_await popupClosed;
  }
  if (covered) ShowCover();
}

void StateWorldManage_CategoryList::Refresh(std::function<void()> onComplete) {
  // A refresh stopped midway may leave the cover up with coverShown_ still true. The new one's
  // ShowCover then adds no second cover, and its HideCover removes the one there is.
  refreshRoutine_.Stop();
  // The refresh acts, and asks, on behalf of this screen.
  platform::AmbientOwner::Scope scope(Ref());
  refreshRoutine_ = refreshRunner_.Start(RefreshRoutine(std::move(onComplete)));
}

platform::Routine StateWorldManage_CategoryList::RefreshRoutine(std::function<void()> onComplete) {
  if (!cachedParam_) co_return;
  ShowCover();
  co_await SetCategoryList(true);
  co_await SetWorldCategorySimpleData();
  if (cachedParam_->worldRole == eWorldRole::Owner) AppendMissingCategories(*cachedParam_, totalDataList);
  ShowRows();
  // Called once the new rows are on the page and while the cover is still up. It may be empty, as
  // when OnResume starts the refresh.
  if (onComplete) onComplete();
  HideCover();
}

// Takes one of two ways back: a full load when the page is gone, or else showing the held page and
// reloading if a message asked for it.
platform::Routine StateWorldManage_CategoryList::OnResume() {
  co_await platform::NextFrame();
  if (!stateUI() && iUI) {
    StateParam = cachedStateParam;
    co_await OnLoad(*iUI);
    co_return;
  }
  if (UI_Page_World_Category_List* page = stateUI()) page->Show();
  if (needRefresh) {
    // Cleared before the reload starts, so a message that comes during it counts for the next
    // return.
    needRefresh = false;
    Refresh(nullptr);
  }
}

void StateWorldManage_CategoryList::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  const auto* refresh = dynamic_cast<const RefreshMessage*>(&message);
  if (!refresh) return;
  // A page added, changed or deleted, or a category made, in an editor or viewer opened from here.
  if (refresh->target == eRefreshType::WorldCategoryDetail || refresh->target == eRefreshType::WorldCategory)
    needRefresh = true;
}

void StateWorldManage_CategoryList::Pause() {
  if (UI_Page_World_Category_List* page = stateUI()) page->Hide();
}

void StateWorldManage_CategoryList::Resume() {
  if (UI_Page_World_Category_List* page = stateUI()) page->Show();
}

void StateWorldManage_CategoryList::Back() {
  if (!iGameState) return;
  // The pop may finish after the state is destroyed, so the callback holds it weakly and returns
  // an empty routine if it is gone.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(5), [weak]() -> platform::Routine {
    auto self = std::dynamic_pointer_cast<StateWorldManage_CategoryList>(weak.lock());
    return self ? self->OnEndPopState() : platform::Routine();
  });
}

void StateWorldManage_CategoryList::OnClickBack() {
  UI_Page_World_Category_List* page = stateUI();
  // Outside the order edit, or without a page, there is no order to lose and the screen closes
  // without asking.
  if (!page || !page->IsEditMode) {
    Back();
    return;
  }
  if (!iUI) return;
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Title_Exit"), TxtMgr::Get("Alert_Desc_Exit_Modify"),
                        TxtMgr::Get("Popup_yes"), TxtMgr::Get("Popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          // Other results, such as a no, change nothing and the order edit goes
                          // on.
                          if (result == UI::ePopupResult::Confirm || result == UI::ePopupResult::Yes) Back();
                        }));
}

platform::Routine StateWorldManage_CategoryList::OnEndPopState() {
  if (UI_Page_World_Category_List* page = stateUI()) co_await page->PlayReverse_TP(false);
}

void StateWorldManage_CategoryList::ShowCover() {
  // The flag pairs one ShowLoadingUI with one HideLoadingUI, however often the two methods are
  // called.
  if (!iUI || coverShown_) return;
  iUI->ShowLoadingUI(true, true);
  coverShown_ = true;
}

void StateWorldManage_CategoryList::HideCover() {
  if (!coverShown_) return;
  coverShown_ = false;
  if (iUI) iUI->HideLoadingUI();
}

void StateWorldManage_CategoryList::Dispose(bool disposing) {
  // The refresh stops first, so that it cannot raise the cover again or touch the page during the
  // rest of the teardown.
  refreshRoutine_.Stop();
  refreshRunner_.StopAll();
  // A screen left mid-load takes its cover with it.
  HideCover();
  AbstractGameState::Dispose(disposing);
}

}  // namespace GameState
