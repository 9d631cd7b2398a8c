/*
 * Runs the screen of a category's list: it takes the page UI it owns or loads one, asks for page 1
 * of the records and passes on what messages report. OnLoad caches the opening parameter and ends
 * in Refresh, where the page is filled. Messages either change the page at once or set
 * needRefresh, which OnResume spends on a reload with the cached parameter. Code that goes on
 * after a co_await tests disposed or the page again, since the screen can be left meanwhile.
 */
#include "world/categories/state_world_category_detail_list.h"

#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/state_messages.h"
#include "app/states/world_join_message.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "world/categories/loading_cover.h"
#include "world/categories/ui_page_world_category_detail_list.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_World_Category_Detail_List;

UI_Page_World_Category_Detail_List* StateWorldCategoryDetailList::uiPageDetail() const {
  // The cast checks nothing, so SetUiOwn must be given this page type alone, as OnLoad does. Null
  // passes through, and callers test for it.
  return static_cast<UI_Page_World_Category_Detail_List*>(uiOwn());
}

void StateWorldCategoryDetailList::Init(IGame& game) {
  AbstractGameState::Init(game);
  SetBackKeyEvent([this] {
    UI_Page_World_Category_Detail_List* page = uiPageDetail();
    return page && page->gameObject().activeSelf();
  });
}

void StateWorldCategoryDetailList::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  UI_Page_World_Category_Detail_List* page = uiPageDetail();
  if (const auto* comment = dynamic_cast<const WorldAddCategoryCommentMessage*>(&message)) {
    // The comment message carries a difference, the like message a full state and count: +2 and
    // then -1 raise the comments by 1, while a like count of 12345 replaces the old one.
    if (page) page->ChangeCommentCount(comment->worldListDetailKey, comment->changedCommentCount);
  } else if (const auto* like = dynamic_cast<const WorldCategoryChangedLikeMessage*>(&message)) {
    if (page) page->ChangeLike(like->worldListDetailKey, like->isLike, like->likeCount);
  } else if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    // A page deleted or saved (6), or the world's categories changed (7).
    if (refresh->target == eRefreshType::WorldCategoryDetail || refresh->target == eRefreshType::WorldCategory)
      needRefresh = true;
  } else if (const auto* join = dynamic_cast<const WorldJoinMessage*>(&message)) {
    // WorldKey is 0 until Refresh has run, so a join is matched only from then on.
    if (join->result != WorldJoinMessage::eResult::Joined || join->world_key != WorldKey) return;
    WorldRole = eWorldRole::Creator;
    // Refresh copies the parameter's role back into WorldRole, so without this a reload would
    // bring back the role the screen was opened with.
    if (auto cached = std::dynamic_pointer_cast<WorldCategoryDetailStateParam>(CachedStateParam()))
      cached->worldRole = eWorldRole::Creator;
    if (page) page->SetRole(eWorldRole::Creator);
  }
}

void StateWorldCategoryDetailList::Pause() {
  if (UI_Page_World_Category_Detail_List* page = uiPageDetail()) page->Hide();
}

void StateWorldCategoryDetailList::Resume() { ReshowOwnPage(); }

Routine StateWorldCategoryDetailList::OnResume() {
  if (!uiPageDetail()) {
    if (StateParamPtr cached = CachedStateParam()) {
      constexpr int kDropped = FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING;
      // All three placement flags go and FIND_SIBLING is set anew, so it alone remains;
      // STOP_TWEENING makes OnLoad skip the entry slide.
      cached->cmd = (cached->cmd & ~kDropped) | STOP_TWEENING | FIND_SIBLING;
      StateParam = cached;
    }
    if (host_) co_await OnLoad(*host_);
    co_return;
  }
  UI_Page_World_Category_Detail_List* page = uiPageDetail();
  if (iUI) iUI->HideLoadingUI();
  page->Show();
  if (!needRefresh) co_return;
  // Cleared before the await, so a message that comes while the answer is out marks the list
  // again.
  needRefresh = false;
  auto param = std::dynamic_pointer_cast<WorldCategoryDetailStateParam>(CachedStateParam());
  if (!param) co_return;
  std::optional<UI::LoadingCover> cover(std::in_place, iUI);
  co_await Refresh(param);
}

Routine StateWorldCategoryDetailList::OnLoad(IGame& game) {
  Set(game);
  // Kept for OnResume, which is handed no game of its own.
  host_ = &game;
  // Down however the load ends, the screen left meanwhile included.
  std::optional<UI::LoadingCover> cover(std::in_place, iUI);
  UI_Page_World_Category_Detail_List* page = uiPageDetail();
  if (page) {
    // A FIRST_SIBLING left in cmd would undo the next line further down.
    if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
    page->gameObject().SetAsLastSibling();
  } else if (iUI) {
    UI_Page_World_Category_Detail_List* handed = co_await iUI->GetUIAsyc<UI_Page_World_Category_Detail_List>();
    // Tested before the page is taken as the screen's own.
    if (disposed) co_return;
    page = handed;
    SetUiOwn(page);
  }
  if (!page) {
    Debug::LogError("StateWorldCategoryDetailList - UI_Page_World_Category_Detail_List is missing!");
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  page->Show();
  if (page->topBar) page->topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  // The entry slide runs on the page, not waited for: the first page is asked meanwhile.
  if (!HasCmd(StateParam, STOP_TWEENING))
    page->StartRoutine(page->Play_TP(UI::ETweenDirection::Right_Left, kEntryTweenSeconds, false));
  SetCachedStateParam(StateParam);
  // A null parameter or one of another type leaves the page shown with no title set and no request
  // sent.
  if (auto param = std::dynamic_pointer_cast<WorldCategoryDetailStateParam>(StateParam)) {
    if (page->topBar) page->topBar->SetTitle(param->categoryName);
    co_await Refresh(param);
  }
}

Routine StateWorldCategoryDetailList::Refresh(std::shared_ptr<WorldCategoryDetailStateParam> param) {
  // Set before the request goes out, so a join that arrives meanwhile already finds its world.
  WorldKey = param->worldKey;
  WorldRole = param->worldRole;
  UI_Page_World_Category_Detail_List* page = uiPageDetail();
  // A reload keeps the sort the tabs show, so that later pages follow the same order.
  const eListSortType sort = page ? page->sortType : eListSortType::Create;
  const RequestAnswer<WorldCategoryDetailList_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldCategoryDetailList_V2, param->worldListKey, sort,
                                               1, UI_Page_World_Category_Detail_List::kPageSize);
  // Fetched again, as the page may have gone while the answer was out.
  page = uiPageDetail();
  if (disposed || !page) co_return;
  // A failed or refused list leaves what the page showed (nothing on the first load).
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  IsAutoAdd = answer.reply->autotype == 1;
  page->SetData(answer.reply->world_detail.data, *param, IsAutoAdd);
}

void StateWorldCategoryDetailList::Back() { AbstractGameState::Back(); }

void StateWorldCategoryDetailList::OnClickBack() {
  UI_Page_World_Category_Detail_List* page = uiPageDetail();
  if (!page || !page->isModifyOrderMode || !iUI) {
    Back();
    return;
  }
  // Leaving in order mode drops the new order: asked first.
  iUI->OpenPopupYesOrNo(TxtMgr::Get("Alert_Title_Exit"), TxtMgr::Get("Alert_Desc_Exit_Modify"),
                        TxtMgr::Get("popup_yes"), TxtMgr::Get("popup_no"),
                        platform::BindToOwner<UI::ePopupResult>(Ref(), [this](UI::ePopupResult result) {
                          // No does nothing, so order mode and the order made so far stay.
                          if (result == UI::ePopupResult::Yes) Back();
                        }));
}

}  // namespace GameState
