/*
 * Loads a user's profile by nickname into the one shared page, taking it over from an earlier
 * profile if it is already loaded. The profile reply comes first, because its user key is needed
 * by later requests; the lists follow one by one, each kept and shown as it arrives. A failed
 * profile ends the load, while a failed list is only left out. After a wait the page is fetched
 * again from page_, as it may be gone. When the state comes back without its page, a new one is
 * filled from the kept replies.
 */
#include "account/profile/state_other_user_info.h"

#include <memory>
#include <utility>

#include "account/profile/ui_page_other_user_info.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "kit/upload/picture_upload.h"
#include "kit/world/world_add_category_comment_message.h"
#include "kit/world/world_category_changed_like_message.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "net/world_requests.h"
#include "platform/device/analytics.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_OtherUser_Info;

namespace {

HttpConnector& Net() { return HttpConnector::Instance(); }

}  // namespace

// Runs for a new page and for one taken over. In the second case it replaces the earlier profile's
// handler, so that the back button closes this state.
void StateOtherUserInfo::BindPage(UI_Page_OtherUser_Info& page) {
  if (page.topBar) page.topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
}

Routine StateOtherUserInfo::OnLoad(IGame& game) {
  Set(game);
  UI::RequestCover cover(iUI);
  if (!page_.get() && iUI) {
    if (auto* shared = iUI->GetUILoaded<UI_Page_OtherUser_Info>()) {
      // An earlier profile still on the stack gives its page up; it rebuilds its own when it comes back.
      if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
      // The sibling flags were cleared just above because the FIRST_SIBLING check further down
      // reads the same parameter and would send the page to the back again.
      shared->gameObject().SetAsLastSibling();
      platform::Vector3 from{};
      shared->Warp(UI::ETweenDirection::Right_Left, from);
      page_.Take(shared);
    } else {
      page_.Take(co_await iUI->GetUIAsyc<UI_Page_OtherUser_Info>());
    }
    if (UI_Page_OtherUser_Info* page = page_.get()) BindPage(*page);
  }
  UI_Page_OtherUser_Info* page = page_.get();
  SetUiOwn(page);
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(StateParam);
  if (!page || !param) {
    Debug::LogError("StateOtherUserInfo - no parameter or no UI_Page_OtherUser_Info");
    Fail(kNoParam);
    co_return;
  }
  if (HasCmd(StateParam, FIRST_SIBLING)) page->gameObject().SetAsFirstSibling();
  nickName = param->nickName;
  page->Show();
  page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  // The scrolls are all active while the lists are filled. They are switched off again at the end,
  // before the tab bar picks its first tab.
  page->ActiveAllScroll(true);

  const auto info = co_await Net().Await(&AccountRequests::ReqOtherUserInfo, nickName);
  if (const int code = AnswerCode(info); code != 0) {
    Fail(code);
    co_return;
  }
  if (info.reply->block_type != 0) {
    Fail(kRestrictedUser);
    co_return;
  }
  cachedMyUserInfo_ack = *info.reply;
  // The page went away during the wait. The load stops without an error code, but the profile
  // reply is already kept.
  if (!(page = page_.get())) co_return;
  page->SetData_UserInfo(*cachedMyUserInfo_ack);
  const int32_t userKey = cachedMyUserInfo_ack->user_key;

  const auto books =
      co_await Net().Await(&AccountRequests::ReqOtherMainBookList, nickName, int32_t{1}, int32_t{kNovelPageSize});
  // A failed list leaves its cache empty and the load goes on with the next one. The reply is
  // stored before the page is checked, so it is kept even if there is no page to show it.
  if (AnswerCode(books) == 0) {
    cachedBookStructure = books.reply->booklist.data;
    if ((page = page_.get())) page->SetData_Novel(nickName, *cachedBookStructure);
  }
  const auto owned =
      co_await Net().Await(&ServiceRequests::ReqWorldMakeList_UserKey, userKey, int32_t{1}, int32_t{kWorldPageSize});
  if (AnswerCode(owned) == 0) {
    cachedWorldList_Owner = owned.reply->worldlist.data;
    if ((page = page_.get())) page->SetData_WorldMakeList(*cachedWorldList_Owner);
  }
  const auto joined = co_await Net().Await(&ShopRequests::ReqWorldViewList_UserKey, userKey,
                                           int32_t{kJoinedOriginalType}, false, int32_t{1}, int32_t{kWorldPageSize});
  if (AnswerCode(joined) == 0) {
    cachedWorldList_Join = joined.reply->worldlist.data;
    if ((page = page_.get())) page->SetData_WorldViewList(*cachedWorldList_Join);
  }
  const UserPrefs* prefs = iUser ? iUser->User() : nullptr;
  // Whether this is my own profile is decided by comparing nicknames; with no session it counts as
  // someone else's.
  const eMyType mine = prefs && prefs->nickName == cachedMyUserInfo_ack->nick_nm ? eMyType::My : eMyType::Other;
  const auto pages = co_await Net().Await(&WorldRequests::ReqWorldCategoryDetailList_UserKey, mine, userKey,
                                          eListSortType::Create, int32_t{1}, int32_t{kCategoryPageSize});
  if (AnswerCode(pages) == 0) {
    cachedWorldCategory = pages.reply->worlddetail.data;
    if ((page = page_.get())) page->SetData_WorldCategory(*cachedWorldCategory);
  }
  if (!(page = page_.get())) co_return;
  page->ActiveAllScroll(false);
  page->TabBarInitIndex();
  // A load that follows a resume is not logged as a new visit. The flag is cleared right after, so
  // it holds for one load only.
  if (!isResumeState) LogUserPage(*param);
  isResumeState = false;
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// Only records the failure and tells the user, so the caller must leave the load itself
// afterwards. Positive codes show the toast, such as kNoParam (1) or a positive answer code;
// kRestrictedUser (-999) ends the load without one.
void StateOtherUserInfo::Fail(int code) {
  ErrorWhenLoad = code;
  if (iUI) iUI->HideLoadingUI();
  if (code > 0 && iUI) iUI->ShowToastMessage(TxtMgr::Get("Toast_Invalid_User"), kToastSeconds);
}

void StateOtherUserInfo::LogUserPage(const OtherUserInfoStateParam& param) {
  // The sender is held weakly and may be gone; then pre_state is left out, while tab_name is still
  // sent, but empty. The tab is filled in only when the sender is the main screen.
  std::shared_ptr<AbstractGameState> sender = param.senderState.lock();
  auto* app = dynamic_cast<IGameApplication*>(Game());
  std::vector<platform::AnalyticsParameter> parameters;
  parameters.push_back({"user", iUser ? iUser->NickNameForTracking() : std::string()});
  parameters.push_back({"target_user_name", nickName});
  if (sender) parameters.push_back({"pre_state", std::string(ToString(sender->GameState()))});
  std::string tab;
  if (sender && sender->GameState() == EGameState::Main && iFunction)
    tab = platform::text::Format("{0}", iFunction->GetMainTabCurrentIndex());
  parameters.push_back({"tab_name", tab});
  parameters.push_back({"fm_from", app ? app->InflowRoute() : std::string()});
  FirebaseAgent::Instance().LogEvent("user_page", parameters);
}

Routine StateOtherUserInfo::OnResume() {
  isResumeState = true;
  if (iUI) iUI->HideLoadingUI();
  if (UI_Page_OtherUser_Info* page = page_.get()) {
    page->Show();
    co_return;
  }
  // A newer profile took the page over and destroyed it when it closed: a new one, rebuilt from the replies kept.
  UI::Base* current = iGameState && iGameState->CurrentState() ? iGameState->CurrentState()->uiOwn() : nullptr;
  // Read before the wait, since the current page may have moved or closed by the time the new one
  // is ready.
  const int currentIndex = current ? current->gameObject().GetSiblingIndex() : -1;
  UI_Page_OtherUser_Info* page = iUI ? co_await iUI->GetUIAsyc<UI_Page_OtherUser_Info>() : nullptr;
  page_.Take(page);
  SetUiOwn(page);
  if (!page) co_return;
  BindPage(*page);
  // Puts the new page one place lower than the current one: with that at 4, it goes to 3 and lies
  // beneath it. At 0, or at -1 for no current page, it stays where it was created.
  if (currentIndex > 0) page->gameObject().SetSiblingIndex(currentIndex - 1);
  page->Show();
  Refill(*page);
  co_await JobPlayTween(page, UI::ETweenDirection::None);
}

// Repeats the load's filling without requests. A list whose request failed has no kept value and
// is skipped, while one that was answered with no entries is still passed on. The scrolls and the
// tab bar are handled in the same order as in the load.
void StateOtherUserInfo::Refill(UI_Page_OtherUser_Info& page) {
  page.ActiveAllScroll(true);
  if (cachedMyUserInfo_ack) page.SetData_UserInfo(*cachedMyUserInfo_ack);
  if (cachedWorldList_Owner) page.SetData_WorldMakeList(*cachedWorldList_Owner);
  if (cachedWorldList_Join) page.SetData_WorldViewList(*cachedWorldList_Join);
  if (cachedWorldCategory) page.SetData_WorldCategory(*cachedWorldCategory);
  if (cachedBookStructure) page.SetData_Novel(nickName, *cachedBookStructure);
  page.ActiveAllScroll(false);
  page.TabBarInitIndex();
}

void StateOtherUserInfo::OnReceiveMessage(const AbstractStateMessage& message) {
  UI_Page_OtherUser_Info* page = page_.get();
  // Without a page there is nothing on screen to update, so the message is dropped. Otherwise the
  // entry is found by its worldListDetailKey, and messages of other kinds are ignored.
  if (!page) return;
  if (const auto* comment = dynamic_cast<const WorldAddCategoryCommentMessage*>(&message))
    page->ChangeCommentCount(comment->worldListDetailKey, comment->changedCommentCount);
  else if (const auto* like = dynamic_cast<const WorldCategoryChangedLikeMessage*>(&message))
    page->ChangeLike(like->worldListDetailKey, like->isLike, like->likeCount);
}

}  // namespace GameState
