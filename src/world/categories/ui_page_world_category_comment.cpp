/*
 * Runs the comment board of one category page: it fills and pages the list, posts, likes and
 * deletes comments, and opens the reply screen. SetData comes first, since it stores the page key
 * and owner name that later requests and rows use. Ad cells can stand ahead of the comments in the
 * same list, so positions are counted past them. Posting and deleting wait for the server's
 * answer, then change the rows in place and send the count difference as a message. A changed pin
 * instead fetches the first page again and refills the list.
 */
#include "world/categories/ui_page_world_category_comment.h"

#include <algorithm>
#include <optional>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/extension_methods.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "kit/world/world_add_category_comment_message.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"
#include "world/categories/state_world_category_reply.h"

namespace UI {

namespace {

using Record = WorldCategoryCommentStructure;

// Gives null for an empty row or one that carries no comment. Callers rely on that: Records skips
// such rows, and OnAdded counts them as cells ahead of the comments.
std::shared_ptr<Record> RecordOf(const CellRow& row) { return row ? row->Data<Record>() : nullptr; }

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_WorldCategory_Comment::Awake() {
  UI_Page_CommentBase::Awake();
  if (topBar) {
    topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("World_Comment"), true);
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_Comment_Empty");
}

void UI_Page_WorldCategory_Comment::InitAfterCreation(IGameUI* ui) {
  UI_Page_CommentBase::InitAfterCreation(ui);
  iApplication = iApp;
  // Only a starting value, as SetData works the count out again on each fill.
  precedeCellCount = PlaceAdCells(0, objNativeAdBanner, adBanner);
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_WorldCategory_Comment::SetData(int32_t key, const std::vector<Record>& datas, const std::string& owner) {
  // The ad cells and the padding follow the switches as they are now.
  precedeCellCount = PlaceAdCells(0, objNativeAdBanner, adBanner);
  // Key and names are stored before any row is built, because PreparedRow takes the owner name and
  // the paging request takes the key.
  worldListDetailKey = key;
  ownerName = owner;
  // Without a user object this is false, so nobody counts as the owner.
  isOwner = iUser && iUser->IsMyNickName(ownerName);
  RegisterMenuRows();
  // Paging is set before the rows: a short list reports its end as soon as it is filled.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  if (scrollView) scrollView->Clear();
  if (!datas.empty()) {
    // The ad cells' rows go first into the same vector, because the list is set as a whole.
    std::vector<CellRow> rows = PrecedeRows();
    for (const Record& data : datas) rows.push_back(comment_records::PreparedRow(data, ownerName, false));
    if (scrollView) scrollView->SetData(rows, iGameUI);
    ShowFilled();
  } else {
    ShowEmpty();
  }
  if (adBanner) adBanner->SetButton(platform::BindToOwner<>(Ref(), [this] { OnClickShowAd(); }));
  // Without a token the input stays off until OnClickSubimtGuide gets the user through the sign-in
  // gate.
  EnableInputField(iUser && iUser->HasToken());
}

// Undoes the empty notice, so it runs both after a fill and after a post, which may be the first
// comment of an empty board.
void UI_Page_WorldCategory_Comment::ShowFilled() {
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->padding.bottom = kBottomOffset;
}

void UI_Page_WorldCategory_Comment::ShowEmpty() {
  // Needed when the last comment was deleted: ad rows can still be in the list at that point and
  // have to go too.
  if (scrollView) scrollView->Clear();
  if (objEmpty) objEmpty->SetActive(true);
  if (topChecker) topChecker->SetActive(false);
  HideAdCells(objNativeAdBanner, adBanner);
}

// Returns copies, so changing them leaves the list as it is. Ad cells are left out, and without a
// scroll view the result is empty.
std::vector<Record> UI_Page_WorldCategory_Comment::Records() const {
  std::vector<Record> out;
  if (!scrollView) return out;
  for (const CellRow& row : scrollView->Datas())
    if (auto record = RecordOf(row)) out.push_back(*record);
  return out;
}

// ---- list ---------------------------------------------------------------------------------------

bool UI_Page_WorldCategory_Comment::OnRefresh() {
  // Only sends the reload message; this method makes no request and doesn't touch the rows.
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::WorldCategoryComment), true);
  return true;
}

void UI_Page_WorldCategory_Comment::OnReachEndOfScroll() {
  // No ticket means there is no page to ask for now, so reaching the end repeatedly doesn't by
  // itself send more requests.
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  if (!ticket) return;
  // A refused page gives its number back: the next end of the list asks for it again. A failed exchange goes
  // through the request layer's Retry, which ends with the page.
  WorldRequests::ReqWorldCategoryCommentList(
      worldListDetailKey, ticket->page, kPageSize,
      platform::BindToOwner<const WorldCategoryCommentList_Ack&>(
          Ref(), [this, at = *ticket](const WorldCategoryCommentList_Ack& ack) {
            // The ticket is captured by value, so the pager can match this answer, or its failure,
            // to the request it belongs to.
            if (ack.result.err != 0) {
              pager.Fail(at);
              return;
            }
            // Accept has to run before the empty check, so the pager also learns of a page with 0
            // rows. An answer it turns down adds nothing to the list.
            if (!pager.Accept(at, static_cast<int>(ack.comment.data.size())) || ack.comment.data.empty()) return;
            std::vector<CellRow> rows;
            for (const Record& data : ack.comment.data)
              rows.push_back(comment_records::PreparedRow(data, ownerName, false));
            if (scrollView) scrollView->AddData(rows);
          }));
}

void UI_Page_WorldCategory_Comment::OnAddScrollUnit(UI_ContentsUnit_Comment* unit) {
  if (unit) unit->DataType = UI_ContentsUnit_Comment::eDataType::WorldComment;
}

// ---- adding -------------------------------------------------------------------------------------

void UI_Page_WorldCategory_Comment::OnClickSubmit(const std::string& text) {
  // Text without a value ends here with a toast; no request is sent and nothing has to be given
  // back.
  if (!ETCExtension::HasVaue(text)) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Comment_Empty"), kToastSeconds);
    return;
  }
  platform::OwnerRef self = Ref();
  // The text is captured by value, because the answer comes after this call and its argument are
  // gone.
  auto onAnswer = platform::BindToOwner<const WorldAddCategoryComment_Ack&>(
      self, [this, text](const WorldAddCategoryComment_Ack& ack) {
        if (ack.result.err != 0) {
          // Refused: nothing is shown as posted, and what the user wrote comes back.
          if (iGame) iGame->HandleCommonError(ack.result.err);
          GiveBackText(text);
          return;
        }
        OnAdded(ack, text);
      });
  // Covers an exchange that failed without a usable answer. As with a refusal, the typed text
  // returns to the user and no row is added.
  auto onError =
      platform::BindToOwner<const Http_Ack_Error&>(self, [this, text](const Http_Ack_Error&) { GiveBackText(text); });
  WorldRequests::ReqWorldAddCategoryComment(worldListDetailKey, text, onAnswer, onError);
}

// Builds the new row locally from the answer's key, colour and dates, the signed-in user and the
// typed text, so the list needn't be loaded again.
void UI_Page_WorldCategory_Comment::OnAdded(const WorldAddCategoryComment_Ack& ack, const std::string& text) {
  Record record;
  record.wdetailcomment_key = ack.comment_key;
  comment_records::FillOwnPost(record, iUser ? iUser->User() : nullptr, text, ack.colour, ack.start_dt, ack.end_dt);
  CellRow row = comment_records::PreparedRow(record, ownerName, false);
  if (scrollView) {
    // A board without comments was cleared by ShowEmpty, ad rows included, so the list is set anew
    // with those rows in front.
    if (CommentRowCount() == 0) {
      std::vector<CellRow> rows = PrecedeRows();
      rows.push_back(row);
      scrollView->SetData(rows, iGameUI);
    } else {
      // Below the ad cells and every pinned comment: the first unpinned comment.
      const auto& rows = scrollView->Datas();
      // The count equals the insert position only while ad cells and pinned comments stand ahead
      // of all unpinned ones. With 2 ad cells, 1 pinned and 5 unpinned comments it gives 3, the
      // place of the first unpinned comment. It is worked out before InsertData, which changes the
      // rows being read.
      const int index = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const CellRow& r) {
        auto data = RecordOf(r);
        return !data || data->fix_sort < kUnpinnedSort;
      }));
      scrollView->InsertData(row, index);
    }
    scrollView->Refresh();
    if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect()) {
      // Ends any scrolling still under way, which would otherwise work against the jump. The
      // target is the first cell after the ad cells, so with 2 of them it is cell 2.
      list->StopMovement();
      list->ScrollToCell(PRECEDE_CELL_COUNT(), kScrollToNewSpeed);
    }
  }
  ShowFilled();
  SendCommentCountChanged(1);
  FirebaseAgent::Instance().LogEvent("add_comment_world_detail",
                                     {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                      {"world_list_detail_key", static_cast<int64_t>(worldListDetailKey)},
                                      {"fm_from", iApplication ? iApplication->InflowRoute() : std::string()}});
}

// Takes a difference, not a total: 1 after a post and -1 after a deletion. Call it once per
// change, or the counts kept elsewhere drift.
void UI_Page_WorldCategory_Comment::SendCommentCountChanged(int32_t changedCount) {
  // The page list and the page viewers beneath keep the page's comment count.
  if (iGameState) iGameState->SendMessage(WorldAddCategoryCommentMessage(worldListDetailKey, changedCount), false);
}

void UI_Page_WorldCategory_Comment::OnClickSubimtGuide() {
  // The input opens only once the gate is passed; otherwise it stays as it was.
  if (PassSignInGate()) EnableInputField(true);
}

// ---- likes, replies, deleting ---------------------------------------------------------------------

void UI_Page_WorldCategory_Comment::OnClickLike(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  // The key is copied because the list recycles its cells: by the time the answer arrives, the
  // unit may show another comment.
  const int32_t key = unit->CommentKey;
  // The first function sends the request and turns its answer or failure into the form SendLike
  // works with; the second applies the result to the row. Status 1 means liked, any other value
  // not liked, and the count is taken from the server instead of being added up here.
  SendLike(
      [key](std::function<void(const LikeAnswer&)> answered, std::function<void()> failed) {
        WorldRequests::ReqWorlLikeCategoryComment(
            key,
            [answered](const WorldLikeComment_Ack& a) {
              answered({a.result.err, a.status, a.like_cnt});
            },
            [failed](const Http_Ack_Error&) { failed(); });
      },
      [this, key](int status, int count) { UpdateLike(key, status == 1, count); });
}

void UI_Page_WorldCategory_Comment::UpdateLike(int32_t commentKey, bool isLike, int32_t count) {
  SetRowLike(commentKey, isLike, count);
}

void UI_Page_WorldCategory_Comment::OnClickReply(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  // Checked before the parameter is built, since the record is dereferenced for its copy below.
  if (!unit->WCategoryCommentData) {
    Debug::LogErrorFormat("CommentStructure is null!!!!! - key:[{0}]", unit->CommentKey);
    return;
  }
  auto param = std::make_shared<WorldCategoryReplyStateParam>();
  // Held weakly, so the parameter doesn't keep the sending screen alive.
  if (iGameState && iGameState->CurrentState()) param->senderState = iGameState->CurrentState()->weak_from_this();
  // The reply screen gets its own copy and doesn't share the record with this list's row.
  param->data = unit->WCategoryCommentData->Clone();
  param->worldListDetailKey = worldListDetailKey;
  if (iGameState) iGameState->PushStateAsync<GameState::StateWorldCategoryReply>(param);
}

// The count is added to the row's present one, so a removed reply is passed as a negative number.
void UI_Page_WorldCategory_Comment::UpdateReplyCount(int commentKey, int changedCount) {
  AddReplyCount(commentKey, changedCount);
}

void UI_Page_WorldCategory_Comment::ReqDelete(UI_ContentsUnit_Comment* unit) {
  if (!unit || !iGameUI) return;
  auto* popup = iGameUI->ShowUI<UI_Popup_Common_AB>();
  if (!popup) return;
  // Copied for the same reason as in OnClickLike: popup and request both outlast the moment in
  // which the unit shows this comment.
  const int32_t key = unit->CommentKey;
  popup->Set(TxtMgr::Get("Alert_Delete_Comment_With_Reply"), ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, key](ePopupResult result) {
    // Only Yes tries to take the latch. No yields an empty hold, and a second Yes while a deletion
    // is out gets none, so both leave at the check below.
    const TapLatch::Hold hold = result == ePopupResult::Yes ? deleteLatch.TryHold() : TapLatch::Hold();
    if (!hold) return;
    // The callback carries the hold along, which keeps the latch taken while the request is out.
    WorldRequests::ReqWorldDeleteCategoryComment(
        key, platform::BindToOwner<const Default_Ack&>(Ref(), [this, key, hold](const Default_Ack& ack) {
          // Released before the result is looked at, so a refused deletion can be tried again. The
          // row goes only on err 0.
          hold.Release();
          if (ack.result.err == 0) OnDeleted(key);
        }));
  });
}

void UI_Page_WorldCategory_Comment::OnDeleted(int32_t commentKey) {
  Delete(commentKey);
  SendCommentCountChanged(-1);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Comment_Deleted"), kToastSeconds);
}

// Changes the list alone; the server request and the count message belong to ReqDelete and
// OnDeleted.
void UI_Page_WorldCategory_Comment::Delete(int32_t comment_key) {
  RemoveCommentRow(comment_key);
  if (CommentRowCount() == 0) ShowEmpty();
}

// ---- pins ---------------------------------------------------------------------------------------

std::vector<CellRow> UI_Page_WorldCategory_Comment::GetFixedCommentCount() { return PinnedRows(); }

std::optional<CommentFixStructure> UI_Page_WorldCategory_Comment::ToCommentFixStructure(const CellRow& data, int sort) {
  return PinEntryOf(data, sort);
}

void UI_Page_WorldCategory_Comment::OnFixedComment() {
  // Pins decide the order of the rows, so page 1 is fetched and the whole list refilled. SetData
  // also restarts the paging, and later pages load again on scrolling. On a refusal the old list
  // stays.
  WorldRequests::ReqWorldCategoryCommentList(worldListDetailKey, 1, kPageSize,
                                             platform::BindToOwner<const WorldCategoryCommentList_Ack&>(
                                                 Ref(), [this](const WorldCategoryCommentList_Ack& ack) {
                                                   if (ack.result.err == 0)
                                                     SetData(worldListDetailKey, ack.comment.data, ownerName);
                                                 }));
}

// ---- reward ad ----------------------------------------------------------------------------------

void UI_Page_WorldCategory_Comment::OnClickShowAd() {
  if (!PassSignInGate() || !iGame) return;
  // Run by the host: hiding this page while the popup shows must not end the offer.
  iGame->SurrogateMono().StartRoutine(UI_Popup_Shop_RewardAd::OfferFromBoard(iGameUI, this));
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<platform::GameObject> UI_Page_WorldCategory_Comment::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* page = root->AddComponent<UI_Page_WorldCategory_Comment>();
  // Fills the page's scroll view pointer, so it has to run before the ad cells are hung under that
  // list.
  BuildBoardTree(*root, *page);
  page->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  if (page->scrollView) {
    page->rtfScrollView = &page->scrollView->transform();
    platform::GameObject& list = page->scrollView->gameObject();
    page->objNativeAdBanner = platform::GameObject::Create("ObjNativeAdBanner", &list);
    // Both ad cells start hidden; PlaceAdCells deals with them once the page is set up.
    page->objNativeAdBanner->SetActive(false);
    std::unique_ptr<platform::GameObject> banner = UI_ContentsUnit_Banner_Ads::BuildTemplate();
    banner->SetName("AdBanner");
    // Adopt hands the banner to the list, so the page keeps only a plain pointer, valid as long as
    // the tree. The name is set beforehand because the local pointer is empty after the move.
    page->adBanner = list.Adopt(std::move(banner))->GetComponent<UI_ContentsUnit_Banner_Ads>();
    page->adBanner->gameObject().SetActive(false);
  }
  // The caller receives the sole ownership of the tree; the pointers stored in the page own
  // nothing.
  return root;
}

}  // namespace UI
