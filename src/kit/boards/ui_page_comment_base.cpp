/*
 * Drives a comment board page: a recycled list of comments and replies, a text bar, a refresh at
 * the top and a menu for each comment. The row records are the lasting state and the cells only
 * show them, so a change finds its row by key, writes the record and then patches the cell if one
 * is on screen. Awake wires the widgets, InitAfterCreation gives them the game and UI, and
 * OnAddCell wires each comment cell. A menu tap stores the cell with its keys, and the menu
 * actions check that pair again through SelectedUnit. Likes and pins each have their own guard
 * against a second request while one is running.
 */
#include "kit/boards/ui_page_comment_base.h"

#include <algorithm>
#include <utility>

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/boards/report_state_param.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "kit/cells/other_user_info_state_param.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

// BuildBoardTree keeps this much room free below the list for the text bar.
constexpr float kInputBarHeight = 100;
// The owner of the board gets two entries, pin and delete or report; others use only the first.
constexpr int kMenuRows = 2;

// The comment record of a row and whether it is a reply; false for a placeholder row or another type.
template <class F>
bool WithComment(const CellRow& row, F&& f) {
  return comment_records::VisitRecord(row, std::forward<F>(f));
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_CommentBase::Awake() {
  Base::Awake();
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  if (scrollView) {
    scrollView->InitScrollView();
    scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddCell(cell); });
    if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect()) {
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
      list->additionalSizeToFill = kAdditionalSizeToFill;
    }
  }
  if (inputPost) {
    inputPost->SetCharacterLimit(kMaxCharacters);
    inputPost->SetLineLimit(kMaxLines);
    inputPost->SetVerticalResizeMode();
    inputPost->onClickSubmit =
        platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& text) { OnClickSubmit(text); });
    inputPost->onClickGuide = platform::BindToOwner<>(Ref(), [this] { OnClickSubimtGuide(); });
  }
}

void UI_Page_CommentBase::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Without a game this stays null, and PassSignInGate then treats the user as not signed in.
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  if (inputPost && iApp) inputPost->SetBottomOffset(iApp->AndroidNavigationBarHeight());
  if (topChecker) {
    topChecker->Initialize(iGame);
    // This callback must return a bool, so the liveness test is written out: once the page is gone
    // it answers false before this is touched.
    topChecker->onRefresh = [self = Ref(), this] { return self.Alive() && OnRefresh(); };
  }
  if (scrollView) scrollView->iUI = ui;
  if (modalMenu) modalMenu->Init(ui);
}

void UI_Page_CommentBase::OnAddCell(GameObject& cell) {
  auto* unit = cell.GetComponent<UI_ContentsUnit_Comment>();
  // Cells without a comment component get no handlers.
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  platform::OwnerRef self = Ref();
  // The like, menu and reply handlers take the unit as an argument instead of a key, because a
  // recycled cell shows different comments over time and its keys must be read at the tap.
  unit->onClickPortrait =
      platform::BindToOwner<const std::string&>(self, [this](const std::string& nick) { OnClickPortrait(nick); });
  unit->onClickLike =
      platform::BindToOwner<UI_ContentsUnit_Comment*>(self, [this](UI_ContentsUnit_Comment* u) { OnClickLike(u); });
  unit->onClickMenu = platform::BindToOwner<UI_ContentsUnit_Comment*, GameObject*>(
      self, [this](UI_ContentsUnit_Comment* u, GameObject* menuObj) { OnClickUnitMenu(u, menuObj); });
  unit->onClickReply =
      platform::BindToOwner<UI_ContentsUnit_Comment*>(self, [this](UI_ContentsUnit_Comment* u) { OnClickReply(u); });
  // Comes last, so it can add to or replace the handlers set above.
  OnAddScrollUnit(unit);
}

// ---- list ---------------------------------------------------------------------------------------

void UI_Page_CommentBase::ScrollToTop() {
  platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr;
  if (!list) return;
  // Ends any running movement first, so that it does not work against the scroll to the top.
  list->StopMovement();
  list->ScrollToCell(0, kScrollToTopSpeed);
}

void UI_Page_CommentBase::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_CommentBase::EnableInputField(bool isEnable) {
  if (inputPost) inputPost->EnableInputField(isEnable);
}

void UI_Page_CommentBase::RefreshCells() {
  if (scrollView) scrollView->Refresh();
}

std::vector<CellRow> UI_Page_CommentBase::PrecedeRows() const {
  std::vector<CellRow> rows;
  // One empty container stands for each precede cell, so that data indexes and list indexes agree:
  // with two precede cells the first comment is row 2. The containers hold no comment record, so
  // searches and counts pass over them.
  for (int i = 0; i < PRECEDE_CELL_COUNT(); ++i) rows.push_back(std::make_shared<CellDataContainer>());
  return rows;
}

// The index counts the placeholder rows too, so it can be used directly on Datas, Remove and
// ShownCellOfRow; -1 means not found.
int UI_Page_CommentBase::FindCommentRow(int commentKey) const {
  if (!scrollView) return -1;
  return scrollView->FindIndex([commentKey](const CellRow& row) {
    bool match = false;
    // Replies are ruled out first, so a reply whose comment key equals the one sought is not taken
    // for the comment itself.
    WithComment(row, [&](const auto& r) { match = !r.isReply && comment_records::CommentKeyOf(r) == commentKey; });
    return match;
  });
}

int UI_Page_CommentBase::FindReplyRow(int commentKey2) const {
  if (!scrollView) return -1;
  return scrollView->FindIndex([commentKey2](const CellRow& row) {
    bool match = false;
    // The second key is compared on reply rows only, the counterpart of the test in
    // FindCommentRow.
    WithComment(row, [&](const auto& r) { match = r.isReply && r.comment2_key == commentKey2; });
    return match;
  });
}

int UI_Page_CommentBase::CommentRowCount() const {
  // Replies count as well as comments. The visitor below does nothing, because only the answer
  // whether a record was there matters.
  if (!scrollView) return 0;
  const auto& rows = scrollView->Datas();
  return static_cast<int>(
      std::count_if(rows.begin(), rows.end(), [](const CellRow& row) { return WithComment(row, [](const auto&) {}); }));
}

UI_ContentsUnit_Comment* UI_Page_CommentBase::ShownCellOfRow(int index) const {
  platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr;
  // The shown range includes its start but not its end: with start 3 and end 9, rows 3 to 8 have a
  // cell and row 9 gives null. A caller must take null as a normal result for a row scrolled out
  // of view.
  if (!list || index < list->itemTypeStart() || index >= list->itemTypeEnd()) return nullptr;
  GameObject* cell = list->CellAt(index);
  return cell ? cell->GetComponent<UI_ContentsUnit_Comment>() : nullptr;
}

bool UI_Page_CommentBase::AddReplyCount(int commentKey, int changedCount) {
  const int index = FindCommentRow(commentKey);
  if (index < 0) return false;
  int count = 0;
  // The record is changed before the cell, so the count holds even when the row is off screen.
  // With a count of 2 and a change of -3 the sum is -1 and 0 is stored.
  WithComment(scrollView->Datas()[static_cast<size_t>(index)], [&](auto& r) {
    // A count never goes below none, whatever order the messages came in.
    r.comment2_cnt = std::max(0, r.comment2_cnt + changedCount);
    count = r.comment2_cnt;
  });
  // Gets the limited count from the record, not the raw change, so cell and record agree.
  if (UI_ContentsUnit_Comment* cell = ShownCellOfRow(index)) cell->SetReplyCount(count);
  return true;
}

bool UI_Page_CommentBase::SetRowLike(int commentKey, bool isLike, int likeCount) {
  const int index = FindCommentRow(commentKey);
  if (index < 0) return false;
  // Flag and count are absolute values, so the same message arriving twice leaves the same result.
  WithComment(scrollView->Datas()[static_cast<size_t>(index)],
              [&](auto& r) { comment_records::SetLike(r, isLike, likeCount); });
  if (UI_ContentsUnit_Comment* cell = ShownCellOfRow(index)) cell->SetLikeComment(isLike, likeCount);
  return true;
}

bool UI_Page_CommentBase::RemoveCommentRow(int commentKey) {
  const int index = FindCommentRow(commentKey);
  // A comment that is not in the list is no error; false just tells the caller that nothing was
  // removed.
  if (index < 0) return false;
  scrollView->Remove(index);
  return true;
}

bool UI_Page_CommentBase::ApplyReplyMessage(const AbstractStateMessage& message, EGameState replyState,
                                            int stateTargetKey) {
  if (const auto* count = dynamic_cast<const ReplyCountChangedMessage*>(&message)) {
    // Both the state and the target key must match, so that a board ignores messages meant for the
    // replies of another one.
    if (count->replyState != replyState || count->stateTargetKey != stateTargetKey) return false;
    // A deleted parent takes its row along, so its reply count needs no update.
    if (count->isDeleteParent) return RemoveCommentRow(count->commentKey);
    UpdateReplyCount(count->commentKey, count->changedReplyCount);
    // True here means the message was meant for this board, even if the comment is not in the
    // list; the removal and like branches report whether a row was found.
    return true;
  }
  if (const auto* like = dynamic_cast<const Comment_ChangedLikeMessage*>(&message)) {
    if (like->replyState != replyState || like->stateTargetKey != stateTargetKey) return false;
    return SetRowLike(like->commentKey, like->isLike, like->likeCount);
  }
  return false;
}

std::vector<CellRow> UI_Page_CommentBase::PinnedRows() const {
  std::vector<std::pair<int, CellRow>> pinned;  // (fix_sort, row)
  if (scrollView)
    for (const CellRow& row : scrollView->Datas())
      comment_records::VisitRecord(row, [&](const auto& r) {
        // A lower fix_sort means a higher place, and kUnpinnedSort or above means not pinned. Rows
        // with fix_sort 2, kUnpinnedSort and 1 come out as the third row, then the first.
        if (r.fix_sort < kUnpinnedSort) pinned.emplace_back(r.fix_sort, row);
      });
  // Stable, so rows sharing a place keep their list order.
  std::stable_sort(pinned.begin(), pinned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CellRow> rows;
  for (auto& [place, row] : pinned) rows.push_back(std::move(row));
  return rows;
}

std::optional<CommentFixStructure> UI_Page_CommentBase::PinEntryOf(const CellRow& row, int sort) {
  std::optional<CommentFixStructure> entry;
  comment_records::VisitRecord(row, [&](const auto& r) {
    entry.emplace();
    entry->key = comment_records::CommentKeyOf(r);
    // The place comes from the caller, not from the record's own fix_sort, which lets
    // RunPinWorkflow renumber the pins. A row without a record gives no entry.
    entry->sort = sort;
  });
  return entry;
}

void UI_Page_CommentBase::GiveBackText(const std::string& text) {
  ZRInputField* field = inputPost ? inputPost->InputField() : nullptr;
  // Fills only an empty field, so that text typed in the meantime is not overwritten.
  if (field && field->Text().empty()) field->SetText(text);
}

// ---- ad precede cells ---------------------------------------------------------------------------

int UI_Page_CommentBase::PlaceAdCells(int ownFixedCount, GameObject* nativeAd, UI_ContentsUnit_Banner_Ads* banner) {
  // An ad cell is on only if the page has the object, an app is present and the app allows that
  // kind of ad; a page without one of them passes null.
  const bool nativeOn = nativeAd && iApp && iApp->IsShowAdsNative();
  const bool rewardOn = banner && iApp && iApp->IsShowAdsReward();
  if (scrollView) {
    // Each ad is either added or removed, so this can be called again after the ad settings
    // change.
    if (nativeAd) {
      if (nativeOn)
        scrollView->AddPrecedeCell(nativeAd);
      else
        scrollView->RemovePrecedeCell(nativeAd);
    }
    if (banner) {
      if (rewardOn)
        scrollView->AddPrecedeCell(&banner->gameObject());
      else
        scrollView->RemovePrecedeCell(&banner->gameObject());
    }
  }
  if (nativeAd) nativeAd->SetActive(nativeOn);
  if (banner) banner->gameObject().SetActive(rewardOn);
  const int padding = nativeOn || rewardOn ? kPaddingWithAds : kPaddingWithoutAds;
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->padding.top = static_cast<float>(padding);
  // The checker gets the same padding as the list, so that both agree on where the top rests.
  if (topChecker) topChecker->SetDefaultPadding(padding);
  // The number of cells ahead of the comments: one own cell with the native ad on and the banner
  // off gives 2.
  return ownFixedCount + (nativeOn ? 1 : 0) + (rewardOn ? 1 : 0);
}

void UI_Page_CommentBase::HideAdCells(GameObject* nativeAd, UI_ContentsUnit_Banner_Ads* banner) {
  // Only hides the objects. They stay registered as precede cells and the padding stays as it was;
  // PlaceAdCells is what changes those.
  if (nativeAd) nativeAd->SetActive(false);
  if (banner) banner->gameObject().SetActive(false);
}

// ---- gate, profile, report ----------------------------------------------------------------------

bool UI_Page_CommentBase::PassSignInGate() {
  // On false the caller must stop. The login screen opens over this page and the interrupted
  // action is not stored, so the user has to start it again.
  if (iUser && iUser->HasToken()) return true;
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
  return false;
}

void UI_Page_CommentBase::OnClickPortrait(const std::string& nickName) {
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  if (iGame) PushOverCurrent(*iGame, eScreenTarget::OtherUserInfo, param);
}

void UI_Page_CommentBase::ReqReport(UI_ContentsUnit_Comment* unit, const std::string& nickName) {
  // The gate comes before the parameters are built, so a user without a token is sent to login and
  // no report screen opens.
  if (!unit || !PassSignInGate()) return;
  auto param = std::make_shared<ReportStateParam>();
  param->reportType = GetReportType();
  // A reply is reported by its second key: CommentKey 40 with CommentKey2 7 sends 7, while a
  // comment sends its CommentKey.
  param->targetKey = unit->IsReply ? unit->CommentKey2 : unit->CommentKey;
  param->strTarget = nickName;
  if (iGame) PushOverCurrent(*iGame, eScreenTarget::Report, param);
}

// ---- menu ---------------------------------------------------------------------------------------

// A cell that has gone, or that scrolled on to another comment since its menu opened, is no longer the selection:
// the menu's action must not reach a comment the user did not choose.
UI_ContentsUnit_Comment* UI_Page_CommentBase::SelectedUnit() const {
  // The reference is tested first, because selectedUnit_ is a plain pointer that must not be read
  // once its cell is gone.
  if (!selectedRef_.get() || !selectedUnit_) return nullptr;
  if (selectedUnit_->CommentKey != selectedKey_ || selectedUnit_->CommentKey2 != selectedKey2_) return nullptr;
  return selectedUnit_;
}

void UI_Page_CommentBase::SendLike(const LikeRequest& send, std::function<void(int, int)> accepted) {
  // An empty request ends here before the gate, so it never opens the login screen. The pending
  // flag belongs to the page, not to a comment: until an answer comes, a like on any other comment
  // is dropped too.
  if (!send || !PassSignInGate() || likePending_) return;
  likePending_ = true;
  // Copied out because the answers may run after the page is gone, when its members can no longer
  // be read.
  IGameUI* ui = iGameUI;
  if (ui) ui->ShowLoadingUI(true, true);
  platform::OwnerRef self = Ref();
  // The cover goes on every answer, even one that comes after the page is gone.
  send(
      [self, this, ui, accepted = std::move(accepted)](const LikeAnswer& answer) {
        if (ui) ui->HideLoadingUI();
        if (!self.Alive()) return;
        platform::AmbientOwner::Scope scope(self);
        // Cleared before the callback runs, so accepted could itself send another like.
        likePending_ = false;
        // Only an accepted like reaches the rows.
        if (answer.err == 0 && accepted) accepted(answer.status, answer.likeCount);
      },
      [self, this, ui] {
        if (ui) ui->HideLoadingUI();
        // A failed request reopens the way for a new like and leaves the rows as they are, since
        // accepted is not called.
        if (self.Alive()) likePending_ = false;
      });
}

void UI_Page_CommentBase::SetSelectedUnit(UI_ContentsUnit_Comment* unit) {
  selectedUnit_ = unit;
  selectedRef_ = unit ? &unit->gameObject() : nullptr;
  // The keys are copied at the tap to notice recycling later: if key 12 was stored and the cell
  // now shows 15, SelectedUnit gives null. Passing null clears the whole selection.
  selectedKey_ = unit ? unit->CommentKey : 0;
  selectedKey2_ = unit ? unit->CommentKey2 : 0;
}

void UI_Page_CommentBase::RegisterMenuRows() {
  if (!modalMenu) return;
  // Sets up the click handlers. OnClickUnitMenu later passes only icons and texts, so this has to
  // run before the first menu opens, and again if isOwner changes, because the number of entries
  // depends on it.
  modalMenu->ResetIndex();
  auto onClick = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); });
  if (isOwner) {
    modalMenu->SetData(0, MenuIcon::icon_pin, TxtMgr::Get("Comment_Top_Fixed"), onClick);
    modalMenu->SetData(1, MenuIcon::icon_warn, TxtMgr::Get("Comment_Report"), onClick);
  } else {
    modalMenu->SetData(0, MenuIcon::icon_warn, TxtMgr::Get("Comment_Report"), onClick);
  }
}

void UI_Page_CommentBase::OnClickUnitMenu(UI_ContentsUnit_Comment* unit, GameObject*) {
  SetSelectedUnit(unit);
  if (!modalMenu || !unit) return;
  // Set before Show, so that the slide heads for the right place from its start.
  if (modalMenu->tweenMenuPos) modalMenu->tweenMenuPos->to = MENU_POS;
  modalMenu->Show();
  const MenuIcon ownIcon = unit->IsMyself ? MenuIcon::icon_delete_modal : MenuIcon::icon_warn;
  const std::string ownText = TxtMgr::Get(unit->IsMyself ? "Comment_Delete" : "Comment_Report");
  // The order of entries must match OnClickUnitMenu_1st and OnClickUnitMenu_2nd, which know only
  // the index. An owner on their own pinned comment sees unpin, then delete; another user on a
  // comment by someone else sees just report.
  if (isOwner) {
    modalMenu->SetData(0, unit->IsTopFixed ? MenuIcon::icon_unpin : MenuIcon::icon_pin,
                       TxtMgr::Get(unit->IsTopFixed ? "Comment_Top_Release" : "Comment_Top_Fixed"));
    modalMenu->SetData(1, ownIcon, ownText);
  } else {
    modalMenu->SetData(0, ownIcon, ownText);
  }
}

void UI_Page_CommentBase::OnClickModalMenu(int index) {
  // A row tapped again while the menu slides away acts no second time.
  if (modalMenu && !modalMenu->IsPlayForward()) return;
  // With a stale selection no action runs, but the menu still closes below.
  if (SelectedUnit()) {
    if (index == 0)
      OnClickUnitMenu_1st();
    else if (index == 1)
      OnClickUnitMenu_2nd();
    else
      Debug::LogErrorFormat("[{0}] is not managed!", index);
  }
  if (modalMenu) modalMenu->Hide();
}

void UI_Page_CommentBase::OnClickUnitMenu_1st() {
  UI_ContentsUnit_Comment* unit = SelectedUnit();
  if (!unit) return;
  // Index 0 means pin or unpin for the owner but delete or report for others, as labelled in
  // OnClickUnitMenu.
  if (isOwner) {
    RunPinWorkflow(unit);
  } else if (unit->IsMyself) {
    ReqDelete(unit);
  } else {
    ReqReport(unit, unit->NickName);
  }
}

void UI_Page_CommentBase::OnClickUnitMenu_2nd() {
  UI_ContentsUnit_Comment* unit = SelectedUnit();
  // Users who do not own the board have no second entry, so reaching this is logged as an error
  // and nothing is done.
  if (!unit || !isOwner) {
    Debug::LogErrorFormat("wrong condition! -> selectedUnit:{0}, isOwner:{1}", unit != nullptr, isOwner);
    return;
  }
  if (unit->IsMyself)
    ReqDelete(unit);
  else
    ReqReport(unit, unit->NickName);
}

// ---- pins ---------------------------------------------------------------------------------------

void UI_Page_CommentBase::RunPinWorkflow(UI_ContentsUnit_Comment* unit) {
  const bool pin = !unit->IsTopFixed;
  std::vector<CommentFixStructure> list;
  if (pin) {
    const std::vector<CellRow> pinned = GetFixedCommentCount();
    // The limit holds only for a new pin; a release passes at any count. When the places are full
    // the popup explains it and nothing is sent.
    if (pinned.size() >= static_cast<size_t>(kMaxPinned)) {
      if (iGameUI)
        iGameUI->OpenPopupNormal(TxtMgr::Get("Comment_Top_Fixed_Title", kMaxPinned),
                                 TxtMgr::Get("Comment_Top_Fixed_Guide"));
      return;
    }
    CommentFixStructure first;
    first.key = unit->CommentKey;
    first.sort = 1;
    list.push_back(first);
    // The new pin comes first; the others move down one place.
    int sort = 2;
    // With A and B pinned, pinning C sends C 1, A 2, B 3. A row that yields no entry still uses up
    // its number, which leaves a gap but keeps the order.
    for (const CellRow& row : pinned)
      if (std::optional<CommentFixStructure> entry = ToCommentFixStructure(row, sort++)) list.push_back(*entry);
  } else {
    // A release sends just this one comment, with the value that PinnedRows reads as not pinned;
    // the other pins are not renumbered.
    CommentFixStructure release;
    release.key = unit->CommentKey;
    release.sort = kUnpinnedSort;
    list.push_back(release);
  }
  // Taken only when the request is about to go out, so the early return for full places leaves the
  // latch free. A second tap while an answer is awaited ends here.
  const TapLatch::Hold hold = pinLatch_.TryHold();
  if (!hold) return;
  HomeRequests::ReqCommentFix(
      GetCommentType(), CommentFixStructure::ListText(std::move(list)),
      platform::BindToOwner<const Default_Ack&>(Ref(), [this, pin, hold](const Default_Ack& ack) {
        // Released before the result is looked at, so a refused request can be tried again.
        hold.Release();
        if (ack.result.err != 0) return;
        // Runs only for an accepted change, before the toast announces it.
        OnFixedComment();
        if (iGameUI)
          iGameUI->ShowToastMessage(TxtMgr::Get(pin ? "Comment_Top_Fixed_Toast" : "Comment_Top_Release_Toast"),
                                    kToastSeconds);
      }));
}

// ---- template -----------------------------------------------------------------------------------

void UI_Page_CommentBase::BuildBoardTree(GameObject& root, UI_Page_CommentBase& page) {
  GameObject* list = GameObject::Create("InfinityScroll", &root);
  list->transform().Stretch();
  // The list fills the page except for a strip of 100 at the bottom, where the text bar goes.
  list->transform().SetOffsetMin({0, kInputBarHeight});
  // Nearly clear, so that a drag between the cells still takes the list.
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  list->AddComponent<platform::LoopScrollRect>();
  page.scrollView = list->AddComponent<InfinityScrollView>();
  page.scrollView->cellTemplate = std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Comment::kTypeName), [] { return UI_ContentsUnit_Comment::BuildTemplate(); }});
  GameObject* indicator = GameObject::Create("Indicator", list);
  // Starts hidden; the checker gets it as its image below.
  indicator->SetActive(false);
  page.topChecker = list->AddComponent<ScrollTopChecker>();
  page.topChecker->infinityScrollView = page.scrollView;
  page.topChecker->objImg = indicator;

  page.objEmpty = GameObject::Create("ObjEmpty", &root);
  page.objEmpty->transform().Stretch();
  page.textEmpty = GameObject::Create("TextEmpty", page.objEmpty)->AddComponent<platform::Text>();
  // The empty notice also starts hidden, so it does not cover a list that is still loading.
  page.objEmpty->SetActive(false);

  std::unique_ptr<GameObject> input = UI_Contents_InputField::BuildTemplate();
  input->SetName("InputPost");
  // The bar is built as a tree of its own and then handed to root, which owns it from here on; the
  // page keeps only a plain pointer that is valid as long as root is.
  page.inputPost = root.Adopt(std::move(input))->GetComponent<UI_Contents_InputField>();

  // Built with room for the owner's two entries; RegisterMenuRows decides how many are filled.
  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(kMenuRows);
  menu->SetName("ModalMenu");
  page.modalMenu = root.Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
}

}  // namespace UI
