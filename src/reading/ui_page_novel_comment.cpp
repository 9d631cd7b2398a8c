/*
 * Shows the comments of one chapter in a recycled scroll list and lets the reader sort, post,
 * like, answer and delete them. SetData fills the first page; a sort tab or a changed pin asks for
 * that page again through ReloadFirstPage, and the end of the list adds later pages by way of the
 * pager. The comments live in the list's rows, behind header rows for the tab bar and ad cells, so
 * positions in the list have to allow for those headers. Posting, liking and deleting go to the
 * server first and change the rows once it has accepted, finding an existing comment by its key
 * and not by the cell that was tapped.
 */
#include "reading/ui_page_novel_comment.h"

#include <algorithm>
#include <optional>

#include "app/controls/ui_common_tab_bar.h"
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
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_reader.h"
#include "reading/state_novel_reply.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using Record = CommentStructure;

// The top bar's back button and title.
constexpr auto kTopBarType = static_cast<UI_Contents_MainMenuBar::eType>(48);
constexpr float kTabBarHeight = 96;
constexpr float kBannerHeight = 120;
constexpr float kNativeAdHeight = 220;

// Gives null for an empty row; the callers here also take null to mean a header row, which holds
// no comment.
std::shared_ptr<Record> RecordOf(const CellRow& row) { return row ? row->Data<Record>() : nullptr; }

// First page, later pages and the reader's own new comment all pass through here, so their rows
// are prepared alike.
CellRow PreparedRow(const Record& data, const std::string& ownerName) {
  return comment_records::PreparedRow(data, ownerName, false);
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_NovelComment::Awake() {
  UI_Page_CommentBase::Awake();
  if (topBar) {
    topBar->SetType(kTopBarType).SetTitle(TxtMgr::Get("Comment"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (tabBar) {
    // The order of the labels has to agree with kCreatedTab and kLikeTab, since OnClickTab
    // compares the tapped index with those two.
    tabBar->SetText({TxtMgr::Get("Sort_Created"), TxtMgr::Get("Sort_Like")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> done) { OnClickTab(index, prevIndex, done); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_Comment_Empty");
}

void UI_Page_NovelComment::InitAfterCreation(IGameUI* ui) {
  UI_Page_CommentBase::InitAfterCreation(ui);
  iApplication = iApp;
  // The tab bar joins the list ahead of the ad cells, and what PlaceAdCells returns is kept as the
  // number of header cells.
  if (scrollView && tabBar) scrollView->AddPrecedeCell(&tabBar->gameObject());
  precedeCellCount = PlaceAdCells(1, objNativeAdBanner, adBanner);
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_NovelComment::SetData(int32_t book, int32_t chapter, const std::vector<Record>& datas,
                                   const std::string& owner) {
  // The ad cells and the padding follow the switches as they are now.
  precedeCellCount = PlaceAdCells(1, objNativeAdBanner, adBanner);
  // Stored before any row is built: PreparedRow needs ownerName, and paging, reloading and posting
  // all send this chapterKey.
  bookKey = book;
  chapterKey = chapter;
  ownerName = owner;
  // With no user at hand the page counts as someone else's.
  isOwner = iUser && iUser->IsMyNickName(ownerName);
  RegisterMenuRows();
  // Paging is set before the rows: a short list reports its end as soon as it is filled.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  SetScrollData(datas);
  // Without a token the input stays off until OnClickSubimtGuide gets the reader through the
  // sign-in gate.
  EnableInputField(iUser && iUser->HasToken());
}

// Replaces the whole list. The header rows go in first and the comments after them: with 2 header
// rows and 20 comments the list gets 22 rows, and the first comment is at index 2. An empty page
// leaves no rows at all, not even the headers.
void UI_Page_NovelComment::SetScrollData(const std::vector<Record>& datas) {
  if (datas.empty()) {
    ShowEmpty();
    return;
  }
  if (scrollView) {
    scrollView->Clear();
    std::vector<CellRow> rows = PrecedeRows();
    for (const Record& data : datas) rows.push_back(PreparedRow(data, ownerName));
    scrollView->SetData(rows, iGameUI);
  }
  PlaceAdCells(1, objNativeAdBanner, adBanner);
  if (adBanner) adBanner->SetButton(platform::BindToOwner<>(Ref(), [this] { OnClickShowAd(); }));
  ShowFilled();
}

// Undoes what ShowEmpty hid. Running it on a page that is already filled changes nothing, so
// OnAdded can call it after every post.
void UI_Page_NovelComment::ShowFilled() {
  if (objEmpty) objEmpty->SetActive(false);
  if (topChecker) topChecker->SetActive(true);
  if (tabBar) tabBar->gameObject().SetActive(true);
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->padding.bottom = kBottomOffset;
}

// Reached from an empty first page and from deleting the last comment. Clearing takes the header
// rows away too, which is why OnAdded has to put them back with the first new comment.
void UI_Page_NovelComment::ShowEmpty() {
  if (scrollView) scrollView->Clear();
  if (objEmpty) objEmpty->SetActive(true);
  if (topChecker) topChecker->SetActive(false);
  HideAdCells(objNativeAdBanner, adBanner);
}

// Header rows are skipped and the records are copies, so changing the result does not change the
// list.
std::vector<Record> UI_Page_NovelComment::Records() const {
  std::vector<Record> out;
  if (!scrollView) return out;
  for (const CellRow& row : scrollView->Datas())
    if (auto record = RecordOf(row)) out.push_back(*record);
  return out;
}

// ---- sort and paging ----------------------------------------------------------------------------

void UI_Page_NovelComment::OnClickTab(int index, int, std::function<void()>) {
  // The choice is kept in SortType because later pages are asked for with it as well. An index
  // that is neither tab sends no request.
  if (index == kCreatedTab)
    SortType = eListSortType::Create;
  else if (index == kLikeTab)
    SortType = eListSortType::Like;
  else
    return;
  ReloadFirstPage();
}

void UI_Page_NovelComment::ReloadFirstPage() {
  // Only the last first page asked is shown; a refused one leaves the rows and their paging as they were.
  const uint32_t asked = ++firstPageAsked_;
  ReadingRequests::ReqCommentList(
      chapterKey, SortType, 1, kPageSize,
      platform::BindToOwner<const CommentList_Ack&>(Ref(), [this, asked](const CommentList_Ack& ack) {
        // Two quick taps may send requests 4 and 5. Whichever answer arrives first, the one to
        // request 4 finds firstPageAsked_ at 5 and is dropped.
        if (asked != firstPageAsked_ || ack.result.err != 0) return;
        SetData(bookKey, chapterKey, ack.comment.data, ack.nick_nm.nick_nm);
      }));
}

// Leaves the reload to the game state by message instead of asking for the page here, and reports
// true even when there is no state to send to.
bool UI_Page_NovelComment::OnRefresh() {
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::NovelChapterComment), true);
  return true;
}

void UI_Page_NovelComment::OnReachEndOfScroll() {
  // No ticket means the pager wants no page now, so reaching the end again sends nothing.
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  if (!ticket) return;
  platform::OwnerRef self = Ref();
  // A refused or failed page gives its number back: the next end of the list asks for it again.
  ReadingRequests::ReqCommentList(chapterKey, SortType, ticket->page, kPageSize,
                                  platform::BindToOwner<const CommentList_Ack&>(
                                      self,
                                      [this, at = *ticket](const CommentList_Ack& ack) {
                                        if (ack.result.err != 0) {
                                          pager.Fail(at);
                                          return;
                                        }
                                        const std::vector<Record>& page = ack.comment.data;
                                        // Accept has to stand before the empty check: the pager
                                        // must hear of an empty page too. A ticket it turns down
                                        // adds no rows, even when the page has some.
                                        if (!pager.Accept(at, static_cast<int>(page.size())) || page.empty()) return;
                                        std::vector<CellRow> rows;
                                        for (const Record& data : page) rows.push_back(PreparedRow(data, ownerName));
                                        if (scrollView) scrollView->AddData(rows);
                                      }),
                                  platform::BindToOwner<const Http_Ack_Error&>(
                                      self, [this, at = *ticket](const Http_Ack_Error&) { pager.Fail(at); }));
}

void UI_Page_NovelComment::OnAddScrollUnit(UI_ContentsUnit_Comment* unit) {
  if (unit) unit->DataType = UI_ContentsUnit_Comment::eDataType::NovelComment;
}

// ---- writing ------------------------------------------------------------------------------------

void UI_Page_NovelComment::OnClickSubmit(const std::string& text) {
  // Checked before the latch is tried, so an empty text gets its toast even while another comment
  // is on its way.
  if (!ETCExtension::HasVaue(text)) {
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Comment_Empty"), kToastSeconds);
    return;
  }
  // Both callbacks carry this hold and release it first, so the next comment can go out after
  // success, refusal or a failed connection alike. Leaving the release out of one of them could
  // keep the latch shut.
  TapLatch::Hold hold = submitLatch_.TryHold();
  if (!hold) {
    // One comment is out: this text waits in the input.
    GiveBackText(text);
    return;
  }
  platform::OwnerRef self = Ref();
  // The text is captured by copy because the answer arrives after this method has returned, when
  // the caller's string may be gone.
  auto onAnswer = platform::BindToOwner<const CommentAdd_Ack&>(self, [this, text, hold](const CommentAdd_Ack& ack) {
    hold.Release();
    if (ack.result.err != 0) {
      // Refused: nothing is shown as posted, and what the reader wrote comes back.
      if (iGame) iGame->HandleCommonError(ack.result.err);
      GiveBackText(text);
      return;
    }
    OnAdded(ack, text);
  });
  auto onError = platform::BindToOwner<const Http_Ack_Error&>(self, [this, text, hold](const Http_Ack_Error&) {
    hold.Release();
    GiveBackText(text);
  });
  ReadingRequests::ReqCommentAdd(chapterKey, text, onAnswer, onError);
}

// Builds the new row on the spot instead of reloading: the key, colour and dates come from the
// answer, the text and the writer from this side. The reader's place among already loaded pages is
// therefore not lost to a reset of the list.
void UI_Page_NovelComment::OnAdded(const CommentAdd_Ack& ack, const std::string& text) {
  Record record;
  record.comment_key = ack.comment_key;
  comment_records::FillOwnPost(record, iUser ? iUser->User() : nullptr, text, ack.colour, ack.start_dt, ack.end_dt);

  CellRow row = PreparedRow(record, ownerName);
  if (scrollView) {
    // No comment rows can also mean no header rows, after ShowEmpty, so the list is set as a whole
    // here and not inserted into.
    if (CommentRowCount() == 0) {
      std::vector<CellRow> rows = PrecedeRows();
      rows.push_back(row);
      scrollView->SetData(rows, iGameUI);
      // ShowEmpty hid the ad cells, so the first comment after an empty page has to bring them
      // back and bind the banner's button again.
      PlaceAdCells(1, objNativeAdBanner, adBanner);
      if (adBanner) adBanner->SetButton(platform::BindToOwner<>(Ref(), [this] { OnClickShowAd(); }));
    } else {
      // Below the header rows and every pinned comment: the first unpinned comment.
      const auto& rows = scrollView->Datas();
      // Counts header rows and pinned comments: 3 headers and 2 pins give index 5, right below the
      // last pin. This holds as long as those rows all stand ahead of the unpinned comments. If
      // every comment is pinned, the count equals the list's size and the new row goes last.
      const int index = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const CellRow& r) {
        auto data = RecordOf(r);
        return !data || data->fix_sort < kUnpinnedSort;
      }));
      scrollView->InsertData(row, index);
    }
    scrollView->Refresh();
    if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect()) {
      // Movement left over from a drag is stopped first, so that it does not work against the
      // scroll. The target is the first row after the headers; with 2 pinned comments the new one
      // stands two rows below it.
      list->StopMovement();
      list->ScrollToCell(PRECEDE_CELL_COUNT(), kScrollToNewSpeed);
    }
  }
  ShowFilled();
  FirebaseAgent::Instance().LogEvent("chapter_comment",
                                     {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                      {"book_key", static_cast<int64_t>(bookKey)},
                                      {"chapter_key", static_cast<int64_t>(chapterKey)},
                                      {"is_reply", std::string("false")},
                                      {"fm_from", iApplication ? iApplication->InflowRoute() : std::string()}});
}

void UI_Page_NovelComment::OnClickSubimtGuide() {
  if (PassSignInGate()) EnableInputField(true);
}

// ---- likes, replies, deleting ---------------------------------------------------------------------

void UI_Page_NovelComment::OnClickLike(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  // Taken now because the list reuses its cells: by the time the answer comes, this unit may show
  // another comment.
  const int32_t key = unit->CommentKey;
  // SendLike gets two functions: one sends the request and turns its answer into error, status and
  // count, the other writes the result to the row. Status 1 counts as liked, any other value as
  // not liked.
  SendLike(
      [key](std::function<void(const LikeAnswer&)> answered, std::function<void()> failed) {
        ReadingRequests::ReqLikeComment(
            key,
            [answered](const LikeComment_Ack& a) {
              answered({a.result.err, a.status, a.like_cnt});
            },
            [failed](const Http_Ack_Error&) { failed(); });
      },
      // The row keeps the answer even when its cell now shows another comment.
      [this, key](int status, int count) { SetRowLike(key, status == 1, count); });
}

void UI_Page_NovelComment::UpdateLike(int32_t commentKey, bool isLike, int32_t count) {
  SetRowLike(commentKey, isLike, count);
}

void UI_Page_NovelComment::OnClickReply(UI_ContentsUnit_Comment* unit) {
  if (!unit) return;
  // The reply screen is built around this comment, so without its data nothing is pushed.
  if (!unit->NovelCommentData) {
    Debug::LogErrorFormat("CommentStructure is null!!!!! - key:[{0}]", unit->CommentKey);
    return;
  }
  auto param = std::make_shared<NovelReplyStateParam>();
  // The sender is handed over as a weak reference, so the parameter does not keep that state
  // alive. With no current state the field stays empty.
  if (iGameState && iGameState->CurrentState()) param->senderState = iGameState->CurrentState()->weak_from_this();
  // The reply screen works on a clone, not on the record this cell shows.
  param->data = unit->NovelCommentData->Clone();
  param->bookKey = bookKey;
  param->chapterKey = chapterKey;
  if (iGameState) iGameState->PushStateAsync<GameState::StateNovelReply>(param);
}

void UI_Page_NovelComment::UpdateReplyCount(int commentKey, int changedCount) {
  AddReplyCount(commentKey, changedCount);
}

void UI_Page_NovelComment::ReqDelete(UI_ContentsUnit_Comment* unit) {
  if (!unit || !iGameUI) return;
  auto* popup = iGameUI->ShowUI<UI_Popup_Common_AB>();
  if (!popup) return;
  // Key and reply flag are read before the popup is answered; the callback must not use the unit,
  // whose cell may have moved on to another comment by then. Missing comment data counts as having
  // no replies.
  const int32_t key = unit->CommentKey;
  const bool hasReplies = unit->NovelCommentData && unit->NovelCommentData->comment2_cnt > 0;
  popup->Set(TxtMgr::Get(hasReplies ? "Alert_Delete_Comment_With_Reply" : "Alert_Delete_Comment"),
             ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, key](ePopupResult result) {
    // Any result but Yes yields an empty hold, and so does a Yes while another deletion is out;
    // both end at the next check without a request.
    const TapLatch::Hold hold = result == ePopupResult::Yes ? deleteLatch.TryHold() : TapLatch::Hold();
    if (!hold) return;
    platform::OwnerRef self = Ref();
    // The error callback captures nothing but the hold, so it needs no binding to the page and can
    // free the latch without it. A refused deletion frees the latch as well and leaves the row in
    // place.
    ReadingRequests::ReqCommentDelete(
        key,
        platform::BindToOwner<const Default_Ack&>(self,
                                                  [this, key, hold](const Default_Ack& ack) {
                                                    hold.Release();
                                                    if (ack.result.err == 0) OnDeleted(key);
                                                  }),
        [hold](const Http_Ack_Error&) { hold.Release(); });
  });
}

void UI_Page_NovelComment::OnDeleted(int32_t commentKey) {
  Delete(commentKey);
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Comment_Deleted"), kToastSeconds);
}

// Removes the row without a toast, which OnDeleted adds. The count is taken after the removal, so
// deleting the last comment left switches to the empty view.
void UI_Page_NovelComment::Delete(int32_t comment_key) {
  RemoveCommentRow(comment_key);
  if (CommentRowCount() == 0) ShowEmpty();
}

// ---- pins ---------------------------------------------------------------------------------------

std::vector<CellRow> UI_Page_NovelComment::GetFixedCommentCount() { return PinnedRows(); }

std::optional<CommentFixStructure> UI_Page_NovelComment::ToCommentFixStructure(const CellRow& data, int sort) {
  return PinEntryOf(data, sort);
}

// A pin changes the order of the comments, so the first page is asked for again instead of moving
// rows here.
void UI_Page_NovelComment::OnFixedComment() { ReloadFirstPage(); }

// ---- reward ad ----------------------------------------------------------------------------------

void UI_Page_NovelComment::OnClickShowAd() {
  if (!PassSignInGate() || !iGame) return;
  // Run by the host: hiding this page while the popup shows must not end the offer.
  iGame->SurrogateMono().StartRoutine(UI_Popup_Shop_RewardAd::OfferFromBoard(iGameUI, this));
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<platform::GameObject> UI_Page_NovelComment::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* page = root->AddComponent<UI_Page_NovelComment>();
  BuildBoardTree(*root, *page);
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  // The tab bar and ad cells are children of the list, so without a scroll view they are not built
  // and their pointers stay unset. The methods above check for that.
  if (page->scrollView) {
    page->rtfScrollView = &page->scrollView->transform();
    platform::GameObject& list = page->scrollView->gameObject();
    // Two tabs, to match the two labels Awake sets.
    std::unique_ptr<platform::GameObject> tabs =
        UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 2);
    tabs->SetName("TabBar");
    tabs->transform().sizeDelta = {0, kTabBarHeight};
    // The list takes ownership of the tab bar; the page keeps a plain pointer that lives no longer
    // than the list's child. The banner below is handed over the same way.
    page->tabBar = list.Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
    page->objNativeAdBanner = platform::GameObject::Create("ObjNativeAdBanner", &list);
    page->objNativeAdBanner->transform().sizeDelta = {0, kNativeAdHeight};
    // Both ad cells start hidden, so none shows before PlaceAdCells has run.
    page->objNativeAdBanner->SetActive(false);
    std::unique_ptr<platform::GameObject> banner = UI_ContentsUnit_Banner_Ads::BuildTemplate();
    banner->SetName("AdBanner");
    banner->transform().sizeDelta = {0, kBannerHeight};
    page->adBanner = list.Adopt(std::move(banner))->GetComponent<UI_ContentsUnit_Banner_Ads>();
    page->adBanner->gameObject().SetActive(false);
  }
  return root;
}

}  // namespace UI
