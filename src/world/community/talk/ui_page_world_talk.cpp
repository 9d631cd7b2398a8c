/*
 * Drives a world's talk board: it fills a list with tab and ad cells followed by posts, and keeps
 * that list in step with the server. SetData brings the first page from outside, tab taps and pin
 * changes fetch it again through LoadFirstPage, and scrolling goes through LoadNextPage, with the
 * pager deciding whether a page may be asked. Posting, liking, deleting and subscribing change the
 * rows or the bell only after the server has answered. The reply screen's changes come back into
 * the same rows through UpdateReplyCount, UpdateLike and Delete. InitAfterCreation has to run
 * before SetData, since it places the leading cells and counts them.
 */
#include "world/community/talk/ui_page_world_talk.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/refresh_world_message.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/service_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/task.h"
#include "platform/text/format.h"
#include "services/agents/android_notification_status.h"
#include "services/world/screen_routes.h"
#include "world/community/talk/state_world_reply.h"
#include "world/community/talk/talk_join_offer.h"
#include "world/community/talk/talk_post_event.h"
#include "world/community/talk/talk_records.h"
#include "world/community/talk/world_reply_state_param.h"
#include "world/community/talk_page_parts.h"

namespace UI {

using platform::GameObject;
using platform::Routine;

namespace {

constexpr const char* kTitle = "TALK";
// Tab indices follow the order of the labels given to SetText in Awake. Swapping the labels
// without these numbers would make each tab sort by the other's order.
constexpr int kCreatedTab = 0;
constexpr int kLikeTab = 1;
constexpr float kTabBarHeight = 96;
constexpr float kBannerHeight = 120;
constexpr float kNativeAdHeight = 220;

}  // namespace

void UI_Page_World_Talk::Awake() {
  UI_Page_CommentBase::Awake();
  if (topBar) {
    topBar->SetTitle(kTitle);
    // The callbacks hold a bare page pointer, so they are bound to Ref() to tie them to the page's
    // life.
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->onClickTalkAlarm = platform::BindToOwner<>(Ref(), [this] { OnClickTalkAlarm(); });
  }
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("Sort_Created"), TxtMgr::Get("Sort_Like")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int, std::function<void()> done) {
          // OnClickTab only starts the load, so done runs without waiting for the new list. It may
          // be an empty function, hence the check.
          OnClickTab(index);
          if (done) done();
        });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_World_No_Discuss");
}

void UI_Page_World_Talk::InitAfterCreation(IGameUI* ui) {
  UI_Page_CommentBase::InitAfterCreation(ui);
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  // The tab bar goes in ahead of the ad cells, which is why the count below starts from
  // kOwnFixedCells. PRECEDE_CELL_COUNT reports the result as the number of leading cells.
  if (scrollView && tabBar) scrollView->AddPrecedeCell(&tabBar->gameObject());
  precedeCellCount = PlaceAdCells(kOwnFixedCells, objNativeAdBanner, adBanner);
}

void UI_Page_World_Talk::OnApplicationFocus(bool focus) {
  UI_Page_CommentBase::OnApplicationFocus(focus);
  // A permission changed in the device settings shows at once.
  if (focus) RefreshAlarmState();
}

// ---- filling --------------------------------------------------------------------------------------

void UI_Page_World_Talk::SetData(int subcribe, const std::vector<WorldCommentStructure>& datas, int32_t key,
                                 eWorldRole role, bool original, bool personal, bool owner, const std::string& owner_nm,
                                 const std::string& title, int32_t typeForGa,
                                 std::shared_ptr<platform::Texture> worldBg) {
  worldKey = key;
  worldRole = role;
  isOriginalWorld = original;
  isPersonalWorld = personal;
  worldTitle = title;
  subcribeState = subcribe;
  world_type_for_GA = typeForGa;
  ownerName = owner_nm;
  isOwner = role == eWorldRole::Owner;

  if (topBar) {
    // Creator is the role a user gets by joining through OnClickSubimtGuide, so here it means a
    // member and not the Owner. This role alone gets the bell; the others get the search bar.
    if (role == eWorldRole::Creator) {
      topBar->SetType(UI_Contents_MainMenuBar::eType::Type_World_Talk_Alarm);
      // Both conditions count: with subcribeState 1 but notifications off on the device, the bell
      // shows off. RefreshAlarmState applies the same rule later, so the two must change together.
      topBar->SetTalkAlarmActive(CheckDeviceNotificationStatus() && subcribeState == 1);
    } else {
      topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    }
  }
  if (imgWorldBg) {
    imgWorldBg->texture = worldBg;
    imgWorldBg->gameObject().SetActive(worldBg != nullptr);
    if (worldBg)
      if (auto* fitter = imgWorldBg->gameObject().GetComponent<ImageAspectRatioFitter>())
        fitter->SetAspectRatioFitter();
  }
  RegisterMenuRows();
  FillList(datas);
  const bool anyPost = !datas.empty();
  // Both ad cells need at least one post as well as the app's consent, so an empty board shows
  // neither.
  if (adBanner) {
    adBanner->gameObject().SetActive(anyPost && iApp && iApp->IsShowAdsReward());
    adBanner->SetButton(platform::BindToOwner<>(Ref(), [this] { OnClickShowAd(); }));
  }
  if (objNativeAdBanner) objNativeAdBanner->SetActive(anyPost && iApp && iApp->IsShowAdsNative());
  // In a personal world the field is there for the owner alone; in other worlds it is there for
  // everybody. Whether the user has joined is handled separately by the next call.
  if (inputPost) inputPost->gameObject().SetActive(!personal || owner);
  EnableInputField(role != eWorldRole::Not_Joined);
  // The pager gets the number of posts received, without the leading cells.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Page_World_Talk::FillList(const std::vector<WorldCommentStructure>& posts) {
  if (!scrollView) return;
  const bool anyPost = !posts.empty();
  // The leading rows come first and shift every post: with 3 of them and 20 posts the list has 23
  // rows, and the first post is at index 3.
  std::vector<CellRow> rows = PrecedeRows();
  std::vector<CellRow> postRows = talk_records::Rows(posts, iUser, ownerName, false);
  rows.insert(rows.end(), postRows.begin(), postRows.end());
  // With no posts the list stays cleared, without even the leading rows. AddPostedRow relies on
  // this: it takes an empty list as the sign that the leading rows have to be put back.
  scrollView->Clear();
  if (anyPost) scrollView->SetData(rows, iGameUI);
  if (objEmpty) objEmpty->SetActive(!anyPost);
  if (topChecker) topChecker->SetActive(anyPost);
  if (tabBar) tabBar->gameObject().SetActive(anyPost);
}

void UI_Page_World_Talk::ShowEmptyWhenNoPost() {
  if (!scrollView || CommentRowCount() > 0) return;
  // Clearing also takes away the leading cells that were left, so the next post builds the list
  // anew in AddPostedRow.
  scrollView->Clear();
  if (objEmpty) objEmpty->SetActive(true);
  if (topChecker) topChecker->SetActive(false);
}

// worldRole and isOwner are set together, because one is derived from the other. Joining comes
// through here too, which opens the input field without a reload.
void UI_Page_World_Talk::SetWorldRole(eWorldRole role) {
  worldRole = role;
  isOwner = role == eWorldRole::Owner;
  EnableInputField(role != eWorldRole::Not_Joined);
}

// ---- sorting and paging -------------------------------------------------------------------------

void UI_Page_World_Talk::OnClickTab(int index) {
  if (index == kCreatedTab)
    SortType = eListSortType::Create;
  else if (index == kLikeTab)
    SortType = eListSortType::Like;
  else
    return;
  // There is no check for the tab already shown, so tapping it again reloads its first page.
  Load1stData(SortType);
}

// The sort passed has to equal SortType, because LoadNextPage asks for its pages by that field. A
// different value would mix two orders in one list.
void UI_Page_World_Talk::Load1stData(eListSortType sort_type) { StartRoutine(LoadFirstPage(sort_type)); }

Routine UI_Page_World_Talk::LoadFirstPage(eListSortType sort_type) {
  // The list shown is of the sort before: no further page of it is asked, and one still out is dropped.
  pager.Clear();
  const RequestAnswer<WorldCommentList_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldTalkList, worldKey, sort_type, 1, kPageSize);
  // A failed or refused request leaves the rows on screen as they are.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  const std::vector<WorldCommentStructure>& posts = answer.reply->world_comment.data;
  // The rows are put in before the pager is opened again. In the other order, reaching the end of
  // the old list could ask for page 2 before page 1 is shown.
  FillList(posts);
  pager.SetFirstPage(static_cast<int>(posts.size()));
}

void UI_Page_World_Talk::OnReachEndOfScroll() {
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(LoadNextPage(*ticket));
}

Routine UI_Page_World_Talk::LoadNextPage(Pager::Ticket ticket) {
  const RequestAnswer<WorldCommentList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldTalkList, worldKey, SortType, ticket.page, kPageSize);
  const bool came = answer.ok() && answer.reply->result.err == 0;
  // This is called after a failure too: null means that no page came, which differs from a page
  // that came with zero posts.
  talk_records::ApplyNextPage(*this, ticket, came ? &answer.reply->world_comment.data : nullptr, false);
}

// ---- posting --------------------------------------------------------------------------------------

void UI_Page_World_Talk::OnClickSubmit(const std::string& text) {
  if (talk_page_parts::RefuseBlank(iGameUI, text)) return;
  // Stopping ends only the wait of the earlier routine, not its request. With two quick posts the
  // first routine stops, yet both answers arrive and both rows are added. A blank text has
  // returned above, so it doesn't disturb a post still out.
  submitRoutine_.Stop();
  submitRoutine_ = StartRoutine(SubmitImpl(text));
}

// The text is taken by value because the routine outlives the caller's string.
Routine UI_Page_World_Talk::SubmitImpl(std::string text) {
  // Kept apart from the page so that the callbacks can take the loading cover away even when the
  // page is gone.
  IGameUI* ui = iGameUI;
  if (ui) ui->ShowLoadingUI(true, true);
  // Both callbacks hold a copy and complete the same task, so the routine ends on an answer as
  // well as on an error.
  platform::TaskSource<> handled;
  platform::OwnerRef self = Ref();
  // The answer is applied even when a newer post stopped this routine, and the cover goes with any answer, the
  // page's or not: the request is sent on nobody's behalf so that its answer always comes.
  auto onAnswer = [ui, self, handled, text](const WorldAddComment_Ack& ack) {
    handled.SetResult({});
    if (ui) ui->HideLoadingUI();
    auto* page = self.As<UI_Page_World_Talk>();
    if (!page) return;
    // The request was sent without an owner, so the page is made the owner again for whatever
    // handling the answer starts.
    platform::AmbientOwner::Scope scope(self);
    if (ack.result.err != 0) {
      // A refused post is not shown, and what was typed comes back.
      if (page->iGame) page->iGame->HandleCommonError(ack.result.err);
      page->GiveBackText(text);
      return;
    }
    page->AddPostedRow(ack, text);
  };
  auto onError = [ui, self, handled, text](const Http_Ack_Error&) {
    handled.SetResult({});
    if (ui) ui->HideLoadingUI();
    if (auto* page = self.As<UI_Page_World_Talk>()) page->GiveBackText(text);
  };
  {
    // The braces limit the empty owner to the sending of the request; the wait below runs under
    // the former owner again.
    platform::AmbientOwner::Scope nobody{platform::OwnerRef{}};
    WorldRequests::ReqWorldAddComment(worldKey, text, onAnswer, onError);
  }
  co_await handled.GetTask();
}

void UI_Page_World_Talk::AddPostedRow(const WorldAddComment_Ack& ack, const std::string& text) {
  // Sent before the list is looked at, so the state hears of the new post even when there is no
  // list to show it in.
  if (iGameState) iGameState->SendMessage(RefreshWorldMessage(worldKey), false);
  CellRow row = comment_records::RowOf(talk_records::OwnRecord(ack, text, iUser, ownerName, false));
  if (!scrollView) return;
  if (scrollView->Datas().empty()) {
    std::vector<CellRow> rows = PrecedeRows();
    rows.push_back(row);
    scrollView->SetData(rows, iGameUI);
  } else {
    // Right below the leading cells and the pinned posts, whatever the sort.
    const auto& rows = scrollView->Datas();
    // Rows without data are the leading cells, and they count along with the pinned posts: 3
    // leading cells and 2 pinned posts give 5, so the new row goes in at index 5. This works
    // because all of these stand ahead of the unpinned posts.
    const auto above = std::count_if(rows.begin(), rows.end(), [](const CellRow& r) {
      if (!r || !r->data.has_value()) return true;
      auto post = r->Data<WorldCommentStructure>();
      return post && post->fix_sort < kUnpinnedSort;
    });
    scrollView->InsertData(row, static_cast<int>(above));
  }
  RefreshCells();
  if (platform::LoopScrollRect* rect = scrollView->RecyclingScrollRect()) rect->ScrollToCell(0, kScrollSpeed);
  // Undoes what FillList or ShowEmptyWhenNoPost set for a board without posts, as this may be its
  // first one.
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  if (tabBar) tabBar->gameObject().SetActive(true);
  SendPostEvent();
}

void UI_Page_World_Talk::SendPostEvent() const {
  SendTalkPostEvent(iUser, iApp, worldTitle, worldKey, world_type_for_GA, worldRole);
}

// ---- likes, replies and deletion ----------------------------------------------------------------

void UI_Page_World_Talk::OnClickLike(UI_ContentsUnit_Comment* unit) {
  // A second tap while the first like is out changes nothing.
  if (!unit || likeLatch_.IsHeld() || !PassSignInGate()) return;
  // The latch belongs to the page and not to a row, so while one like is out a tap on another post
  // is dropped as well. Guard then returns nothing and no routine starts.
  if (auto send = likeLatch_.Guard(SendLike(unit->CommentKey))) StartRoutine(std::move(*send));
}

Routine UI_Page_World_Talk::SendLike(int commentKey) {
  // Held in an optional so that it can be dropped as soon as the answer is in. If the routine
  // leaves early, its destructor drops it.
  std::optional<talk_page_parts::LoadingCover> cover(std::in_place, iGameUI);
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldLikeComment, commentKey));
  cover.reset();
  // The row keeps the answer, so a cell that shows it later shows it too.
  SetRowLike(commentKey, answer.status == 1, answer.like_cnt);
}

void UI_Page_World_Talk::OnClickReply(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  if (!unit->TalkData) {
    Debug::LogError(platform::text::Format("CommentStructure is null!!!!! - key:[{0}]", unit->CommentKey));
    return;
  }
  if (!iGame) return;
  auto param = std::make_shared<WorldReplyStateParam>();
  // The post is copied, so the reply screen doesn't depend on a cell that the list may reuse for
  // another row.
  param->data = *unit->TalkData;
  param->isOriginalWorld = isOriginalWorld;
  param->isPersonalWorld = isPersonalWorld;
  param->ownerName = ownerName;
  param->worldKey = worldKey;
  param->worldRole = worldRole;
  param->worldTitle = worldTitle;
  param->isOwner = worldRole == eWorldRole::Owner;
  param->world_type_for_ga = world_type_for_GA;
  PushOverCurrent<GameState::StateWorldReply>(*iGame, param);
}

void UI_Page_World_Talk::ReqDelete(UI_ContentsUnit_Comment* unit) {
  if (!unit || !iGameUI) return;
  // The key is read now because the cell may show another post by the time the user answers the
  // popup.
  const int commentKey = unit->CommentKey;
  iGameUI->OpenPopupYesOrNo("", TxtMgr::Get("Alert_Talk_Delete_With_Reply"), TxtMgr::Get("popup_yes"),
                            TxtMgr::Get("popup_no"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, commentKey](ePopupResult result) {
                              if (result != ePopupResult::Yes) return;
                              if (auto send = deleteLatch.Guard(SendDelete(commentKey))) StartRoutine(std::move(*send));
                            }));
}

Routine UI_Page_World_Talk::SendDelete(int commentKey) {
  // The row goes only after the server has accepted the deletion; a refused one leaves the list
  // unchanged.
  CO_TRY(const auto answer, co_await AskQuietly(&WorldRequests::ReqWorldDeleteComment, commentKey));
  RemoveCommentRow(commentKey);
  ShowEmptyWhenNoPost();
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Talk_Deleted"), kToastSeconds);
}

// ---- feedback from the reply screen -------------------------------------------------------------

void UI_Page_World_Talk::UpdateReplyCount(int commentKey, int changedCount) { AddReplyCount(commentKey, changedCount); }

// The count is the new total and replaces the old one, whereas UpdateReplyCount takes a
// difference: a like that makes 11 into 12 passes 12, while one new reply passes 1.
void UI_Page_World_Talk::UpdateLike(int commentKey, bool isLike, int count) { SetRowLike(commentKey, isLike, count); }

// Changes only the list and sends no request, unlike SendDelete.
void UI_Page_World_Talk::Delete(int comment_key) {
  RemoveCommentRow(comment_key);
  ShowEmptyWhenNoPost();
}

// ---- joining --------------------------------------------------------------------------------------

void UI_Page_World_Talk::OnClickSubimtGuide() {
  // Only a signed-in user who hasn't joined gets the offer; for a member the tap ends here.
  if (!PassSignInGate() || worldRole != eWorldRole::Not_Joined) return;
  OfferTalkWorldJoin(iGameUI, iGameState, iFunction, Ref(), worldKey, isOriginalWorld, worldTitle,
                     [this] { SetWorldRole(eWorldRole::Creator); });
}

// ---- the subscription bell ----------------------------------------------------------------------

bool UI_Page_World_Talk::CheckDeviceNotificationStatus() const {
  return AndroidNotificationStatus::AreNotificationsEnabledInternal();
}

void UI_Page_World_Talk::RefreshAlarmState() {
  if (worldRole != eWorldRole::Creator || !topBar) return;
  topBar->SetTalkAlarmActive(CheckDeviceNotificationStatus() && subcribeState == 1);
}

void UI_Page_World_Talk::OnClickTalkAlarm() {
  const bool isOn = topBar && topBar->IsTalkAlarmOn();
  // Only switching on needs the device's permission. A subscribed user with notifications off sees
  // the bell off, so a tap leads to this popup and not to a request.
  if (!isOn && !CheckDeviceNotificationStatus()) {
    if (iGameUI) iGameUI->OpenPopupNormal("", TxtMgr::Get("Alert_PushNoti_Off"));
    return;
  }
  // The bell shows the old state until the answer: a second tap would ask for the same change again.
  if (auto send = subscribeLatch_.Guard(SendSubscribe(!isOn))) StartRoutine(std::move(*send));
}

Routine UI_Page_World_Talk::SendSubscribe(bool subscribe) {
  CO_TRY(const auto answer,
         co_await AskQuietly(&ServiceRequests::ReqNotiSubscribe, subscribe, kTalkNotificationType, worldKey));
  if (!topBar) co_return;
  topBar->SetTalkAlarmActive(subscribe);
  if (subscribe && iGameUI) iGameUI->OpenPopupNormal("", TxtMgr::Get("Alert_PushNoti_On"));
  // Kept in step with the bell, because RefreshAlarmState reads it on the next focus and would
  // otherwise put the old state back.
  subcribeState = subscribe ? 1 : 0;
}

// ---- the comment colour offer -------------------------------------------------------------------

void UI_Page_World_Talk::OnClickShowAd() {
  if (!PassSignInGate()) return;
  // The callback is set from outside the page and may be empty, in which case the tap does nothing
  // more.
  if (onRequestAdReward) onRequestAdReward();
}

// ---- the board's operations ---------------------------------------------------------------------

eCommentType UI_Page_World_Talk::GetCommentType() const { return eCommentType::WorldTalk; }

eReportType UI_Page_World_Talk::GetReportType() const { return eReportType::World_Talk; }

bool UI_Page_World_Talk::OnRefresh() {
  // The page doesn't fetch anything itself here; the state is asked for the reload.
  if (iGameState) {
    ReloadMessage reload(eReloadTarget::WorldTalk);
    iGameState->SendMessage(reload, true);
  }
  return true;
}

void UI_Page_World_Talk::OnAddScrollUnit(UI_ContentsUnit_Comment* unit) {
  if (unit) talk_page_parts::PrepareCell(*unit);
}

void UI_Page_World_Talk::LateUpdate() { talk_page_parts::NameCellsByRow(*this); }

// Returns the pinned rows themselves, not a number, taken from the rows loaded so far. Leading
// cells carry no post and are passed over.
std::vector<CellRow> UI_Page_World_Talk::GetFixedCommentCount() {
  std::vector<CellRow> pinned;
  if (!scrollView) return pinned;
  for (const CellRow& row : scrollView->Datas()) {
    auto post = row ? row->Data<WorldCommentStructure>() : nullptr;
    if (post && post->fix_sort < kUnpinnedSort) pinned.push_back(row);
  }
  // Lower fix_sort comes first, so rows with 2, 1 come out as 1, 2; equal values keep their order
  // in the list. The comparison needs no null check, since only rows with a post were collected.
  std::stable_sort(pinned.begin(), pinned.end(), [](const CellRow& a, const CellRow& b) {
    return a->Data<WorldCommentStructure>()->fix_sort < b->Data<WorldCommentStructure>()->fix_sort;
  });
  return pinned;
}

// Pairs the post's key with the position given by the caller, not with the fix_sort it has now. A
// row without a post, such as a leading cell, gives nullopt.
std::optional<CommentFixStructure> UI_Page_World_Talk::ToCommentFixStructure(const CellRow& data, int sort) {
  auto post = data ? data->Data<WorldCommentStructure>() : nullptr;
  if (!post) return std::nullopt;
  CommentFixStructure fix;
  fix.key = post->comment_key;
  fix.sort = sort;
  return fix;
}

void UI_Page_World_Talk::OnFixedComment() {
  // The list is fetched again instead of moving rows locally, so the pinned order shown is the
  // server's.
  Load1stData(SortType);
  if (iGameState) iGameState->SendMessage(RefreshWorldMessage(worldKey), false);
}

// ---- template -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_World_Talk::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  // The background starts inactive, and SetData turns it on only when there is a texture.
  GameObject* bg = GameObject::Create("ImgWorldBg", root.get());
  bg->transform().Stretch();
  auto* bgImage = bg->AddComponent<platform::RawImage>();
  bg->AddComponent<ImageAspectRatioFitter>();
  bg->SetActive(false);
  auto* page = root->AddComponent<UI_Page_World_Talk>();
  page->imgWorldBg = bgImage;
  BuildBoardTree(*root, *page);
  // BuildBoardTree has to come first because it sets scrollView. Without one, the tabs and ad
  // cells hang from the root.
  GameObject* listNode = page->scrollView ? &page->scrollView->gameObject() : root.get();
  // The two tabs stand for kCreatedTab and kLikeTab; a third would need its own case in
  // OnClickTab.
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 2);
  tabs->SetName("TabBar");
  tabs->transform().sizeDelta = {0, kTabBarHeight};
  // Adopt moves the ownership into the tree, so the page's field is a plain pointer, valid as long
  // as the tree lives. The ad cells below work the same way.
  page->tabBar = listNode->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
  std::unique_ptr<GameObject> native = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
  native->SetName("NativeAdBanner");
  native->transform().sizeDelta = {0, kNativeAdHeight};
  page->objNativeAdBanner = listNode->Adopt(std::move(native));
  std::unique_ptr<GameObject> banner = UI_ContentsUnit_Banner_Ads::BuildTemplate();
  banner->SetName("AdBanner");
  banner->transform().sizeDelta = {0, kBannerHeight};
  page->adBanner = listNode->Adopt(std::move(banner))->GetComponent<UI_ContentsUnit_Banner_Ads>();
  page->topBar = talk_page_parts::PlaceTopBar(*root, *page);
  return root;
}

}  // namespace UI
