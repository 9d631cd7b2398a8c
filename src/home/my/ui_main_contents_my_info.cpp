/*
 * Shows the user's recent, bookmarked and favourite books as three scrolling lists, each headed by
 * its own copy of the profile block and tab bar. A tab click selects a list and loads it if its
 * refresh flag is set. Replies become data rows behind placeholder rows, which keep the data in
 * step with the fixed objects at the top of each list. Bookmarks and favourites load further pages
 * at the end of the list, and a per-list epoch discards page replies that belong to an earlier
 * load. Initialize must run before anything can load, because loading needs the user and its
 * token.
 */
#include "home/my/ui_main_contents_my_info.h"

#include <algorithm>
#include <utility>

#include "account/profile/state_my_info_edit.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/main/ui_contents_my_info.h"
#include "kit/reading/my_info_cell_data.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "kit/reading/ui_contents_unit_my_bookmark_combine.h"
#include "kit/reading/ui_contents_unit_my_novel.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "reading/state_chapter_viewer.h"
#include "reading/state_novel.h"

namespace UI {

using platform::GameObject;
using platform::Routine;

namespace {

constexpr float kWidth = 1000;
constexpr float kListTopHeight = 40;
constexpr float kAdBlankHeight = 30;
constexpr float kEmptyHeight = 400;
// Rows of each list's template before the two ad rows: the profile block, the tab bar and, in the recent and
// favourite lists, a top margin over the book rows.
constexpr std::array<int, UI_Main_Contents_My_Info::kTabCount> kTemplateRows = {3, 2, 3};
// This table and the two after it are indexed by the tab index, in the order recent, bookmark,
// favourite. The last two hold text keys for TxtMgr, not display text.
constexpr std::array<const char*, UI_Main_Contents_My_Info::kTabCount> kListNames = {"ListRecent", "ListBookmark",
                                                                                     "ListFavorite"};
constexpr std::array<const char*, UI_Main_Contents_My_Info::kTabCount> kTabLabels = {"RecentRead", "BookMark",
                                                                                     "Favorite"};
constexpr std::array<const char*, UI_Main_Contents_My_Info::kTabCount> kEmptyTexts = {
    "Noti_No_Read", "Noti_No_BookMark", "Noti_No_Favorite"};

// An empty row that stands in the data for one fixed object at the top of a list. It carries
// neither book nor bookmark data, so the row searches below pass over it.
CellRow Placeholder() { return std::make_shared<MyInfoCellData>(); }

// Gives null for a null row or a row of another type, so callers test the result before using it.
std::shared_ptr<MyInfoCellData> RowOf(const CellRow& row) { return std::dynamic_pointer_cast<MyInfoCellData>(row); }

// One row per two books, in reply order.
std::vector<CellRow> PairRows(const std::vector<BookStructure>& books) {
  std::vector<CellRow> rows;
  // Five books give three rows: books 0 and 1, books 2 and 3, then book 4 with data2 left unset.
  // The row's key and name are those of its first book.
  for (size_t i = 0; i < books.size(); i += 2) {
    auto row = std::make_shared<MyInfoCellData>();
    BookPairCellData pair;
    pair.data1 = books[i];
    if (i + 1 < books.size()) pair.data2 = books[i + 1];
    row->bookPairData = std::move(pair);
    row->bookKey = books[i].book_key;
    row->bookName = books[i].book_nm;
    rows.push_back(std::move(row));
  }
  return rows;
}

// One row per book of the bookmark list.
std::vector<CellRow> BookRows(const std::vector<BookMainStructure>& books) {
  std::vector<CellRow> rows;
  for (const BookMainStructure& book : books) {
    auto row = std::make_shared<MyInfoCellData>();
    // A row with bookMainData and no bookmarkData is a book row; the searches in the bookmark list
    // rely on this.
    row->bookMainData = book;
    row->bookKey = book.book_key;
    row->bookName = book.book_nm;
    rows.push_back(std::move(row));
  }
  return rows;
}

// A book row and the bookmark rows unfolded beneath it share one book key, so the key alone cannot
// tell them apart. The presence of bookmarkData does.
bool IsBookRowOf(const CellRow& row, int32_t bookKey) {
  auto r = RowOf(row);
  return r && r->bookMainData && !r->bookmarkData && r->bookKey == bookKey;
}
bool IsBookmarkRowOf(const CellRow& row, int32_t bookKey) {
  auto r = RowOf(row);
  return r && r->bookmarkData && r->bookKey == bookKey;
}

std::weak_ptr<GameState::AbstractGameState> CurrentStateOf(IGameState* states) {
  // With no state stack or no current state the sender is an empty weak pointer, so the caller
  // needs no special case.
  GameState::AbstractGameState* current = states ? states->CurrentState() : nullptr;
  return current ? current->weak_from_this() : std::weak_ptr<GameState::AbstractGameState>();
}

GameObject* AddRow(const char* name, GameObject* content, float height) {
  return parts::Place(name, content, {}, {kWidth, height});
}

template <class Cell>
std::shared_ptr<const platform::ViewTemplate> CellTemplate() {
  // Pairs the cell's type name with a function that builds it, so the cell tree is made when the
  // list asks for one, not here.
  return std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{std::string(Cell::kTypeName), [] { return Cell::BuildTemplate(); }});
}

}  // namespace

// ---- creation ------------------------------------------------------------------------------

void UI_Main_Contents_My_Info::Awake() {
  Base::Awake();
  // The notices start hidden; a list shows its own through ShowEmpty.
  for (GameObject* empty : {objEmpty_Recent, objEmpty_Bookmark, objEmpty_Favorite})
    if (empty) empty->SetActive(false);
  // The profile block of the recent list serves as the measure for all three lists.
  // OnScrollValueChanged compares the scroll position with this height.
  if (tabContents[TAB_INDEX_RECENT_NOVEL].contentsMyInfo)
    TOP_CONTENT_HEIGHT = tabContents[TAB_INDEX_RECENT_NOVEL].contentsMyInfo->transform().sizeDelta.y;
  // The bar fixed to the top of the view starts hidden and is switched by LateUpdate, while the
  // bars inside the lists stay active and scroll with their content.
  if (tabBar) tabBar->gameObject().SetActive(false);
  for (sTabContents& tc : tabContents) {
    if (tc.tabBar) tc.tabBar->gameObject().SetActive(true);
    if (tc.scrollView)
      tc.scrollView->onAddItem =
          platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddScrollViewUnit(cell); });
  }
  const std::array<platform::Text*, kTabCount> texts = {textEmpty_Recent, textEmpty_Bookmark, textEmpty_Favorite};
  for (int i = 0; i < kTabCount; ++i)
    if (texts[static_cast<size_t>(i)])
      texts[static_cast<size_t>(i)]->text = TxtMgr::Get(kEmptyTexts[static_cast<size_t>(i)]);
}

void UI_Main_Contents_My_Info::Start() {
  std::vector<std::string> labels;
  for (const char* key : kTabLabels) labels.push_back(TxtMgr::Get(key));
  // The top bar and the three bars in the lists share this handler, so a click on any of them goes
  // through OnClickTab, which brings the others in line.
  auto onTab = platform::BindToOwner<int, int, std::function<void()>>(
      Ref(), [this](int index, int prevIndex, std::function<void()> onFinish) {
        OnClickTab(index, prevIndex, std::move(onFinish));
      });
  std::vector<UI_Common_Tab_Bar*> bars = {tabBar};
  for (sTabContents& tc : tabContents) bars.push_back(tc.tabBar);
  for (UI_Common_Tab_Bar* bar : bars) {
    if (!bar) continue;
    bar->SetText(labels);
    bar->onClickTab = onTab;
  }
  for (sTabContents& tc : tabContents) {
    if (!tc.contentsMyInfo) continue;
    // Each list has its own profile block, so the edit action is attached to all of them. The
    // current state is passed as sender when the click happens, not when the handler is set.
    tc.contentsMyInfo->onClickEdit = platform::BindToOwner<>(Ref(), [this] {
      if (!iGameState) return;
      auto param = std::make_shared<LoadStateParam>();
      param->senderState = CurrentStateOf(iGameState);
      iGameState->PushStateAsync<GameState::StateMyInfoEdit>(param);
    });
  }
}

void UI_Main_Contents_My_Info::Initialize(IGame* game) {
  // The view uses several interfaces of the same game object. One that is not offered leaves a
  // null pointer, and the later uses test for it; a null iUser, for instance, makes CanLoad false.
  auto* ui = dynamic_cast<IGameUI*>(game);
  if (ui) InitAfterCreation(ui);
  iUI = ui;
  iApplication = dynamic_cast<IGameApplication*>(game);
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  for (sTabContents& tc : tabContents) {
    if (tc.contentsMyInfo) tc.contentsMyInfo->Initialize(game);
    if (tc.tabBar) tc.tabBar->SetIndex(TAB_INDEX_RECENT_NOVEL, false);
    if (tc.scrollView) tc.scrollView->iUI = ui;
  }
}

// ---- tabs ----------------------------------------------------------------------------------

Routine UI_Main_Contents_My_Info::SetAllTabContentsImpl() {
  // Taken before the first wait, because the view can be destroyed while the request is out. After
  // the wait no member may be touched until Alive has been checked.
  platform::OwnerRef self = Ref();
  gameObject().SetActive(true);
  // A guest has no lists: their requests would only be refused.
  if (CanLoad()) co_await SetRecentBookImpl(false);
  if (!self.Alive()) co_return;
  // Ends on the recent list for guests too, which also hides the other two lists.
  OnClickTab(TAB_INDEX_RECENT_NOVEL, TabIndex, nullptr);
}

void UI_Main_Contents_My_Info::OnClickTab(int index, int, std::function<void()> onFinish) {
  // An index outside the three tabs leaves the selection and the lists as they were, and onFinish
  // is not called.
  if (index < 0 || index >= kTabCount) return;
  for (int j = 0; j < kTabCount; ++j) {
    sTabContents& tc = tabContents[static_cast<size_t>(j)];
    // The bars of the hidden lists get the new index as well, so whichever list shows next has the
    // right tab marked.
    if (tc.tabBar) tc.tabBar->SetIndex(index, false);
    if (tc.scrollView) tc.scrollView->gameObject().SetActive(j == index);
  }
  if (tabBar) tabBar->SetIndex(index, false);
  TabIndex = index;
  // Either the list is loaded again or it is scrolled to its top. The scroll needs a routine, so
  // it is left out while the view is hidden. TabIndex has to be set before this line, as both
  // paths work on it.
  if (!RefreshCurrentList() && isActiveAndEnabled()) StartRoutine(ScrollToTopAtEndOfFrame(TabIndex));
  if (onFinish) onFinish();
}

void UI_Main_Contents_My_Info::OnEnable() {
  // The view can be enabled before Initialize has given it a game; then there is nothing to load
  // with.
  if (iGame) RefreshCurrentList();
}

void UI_Main_Contents_My_Info::OnDisable() {
  // Loads run on this view and end with it hidden; the list loads again when it shows.
  for (int i = 0; i < kTabCount; ++i) {
    // RunLoad leaves its flag set while it waits for a reply, so a set flag here marks a load that
    // was cut short. Its refresh flag goes up again, and OnEnable or the next tab click picks it
    // up.
    if (!loading_[static_cast<size_t>(i)]) continue;
    loading_[static_cast<size_t>(i)] = false;
    NeedRefresh(i) = true;
  }
}

bool UI_Main_Contents_My_Info::RefreshCurrentList() {
  bool& needRefresh = NeedRefresh(TabIndex);
  // For a user who cannot load, the flag stays set, so the list loads at the first chance after
  // signing in.
  if (!needRefresh || !CanLoad()) return false;
  // Cleared before StartLoad, since StartLoad raises it again when the view is hidden. The other
  // order would lose that request.
  needRefresh = false;
  StartLoad(TabIndex, false);
  return true;
}

void UI_Main_Contents_My_Info::StartLoad(int index, bool scrollToTop) {
  // Routines run on this view, so a load asked for while it is hidden is noted in the refresh flag
  // and left to OnEnable.
  if (!isActiveAndEnabled()) {
    NeedRefresh(index) = true;
    return;
  }
  StartRoutine(RunLoad(index, scrollToTop));
}

Routine UI_Main_Contents_My_Info::RunLoad(int index, bool scrollToTop) {
  platform::OwnerRef self = Ref();
  // Marks the list as loading for OnDisable, which must know which loads it cuts short.
  loading_[static_cast<size_t>(index)] = true;
  switch (index) {
    case TAB_INDEX_RECENT_NOVEL:
      co_await SetRecentBookImpl(scrollToTop);
      break;
    case TAB_INDEX_BOOKMARK:
      co_await SetBookmarkImpl(scrollToTop);
      break;
    default:
      co_await SetFavoriteImpl(scrollToTop);
      break;
  }
  // The view may have been destroyed during the load; then its flags no longer exist.
  if (self.Alive()) loading_[static_cast<size_t>(index)] = false;
}

Routine UI_Main_Contents_My_Info::ScrollToTopAtEndOfFrame(int index) {
  // The list index is a parameter because the user may pick another tab during this wait; TabIndex
  // could then name a different list.
  co_await platform::NextFrame();
  InfinityScrollView* view = tabContents[static_cast<size_t>(index)].scrollView;
  if (platform::LoopScrollRect* rect = view ? view->RecyclingScrollRect() : nullptr)
    rect->ScrollToCell(0, kScrollSpeed);
}

void UI_Main_Contents_My_Info::ScrollToTop() {
  // Acts at once on the list that is showing now, unlike the routine above, which waits a frame
  // and keeps the list it was given.
  InfinityScrollView* view = tabContents[static_cast<size_t>(TabIndex)].scrollView;
  if (platform::LoopScrollRect* rect = view ? view->RecyclingScrollRect() : nullptr)
    rect->ScrollToCell(0, kScrollSpeed);
}

bool& UI_Main_Contents_My_Info::NeedRefresh(int index) {
  // Returns the flag itself, so callers can both read and set it. Any index other than recent or
  // bookmark falls to the favourite list.
  switch (index) {
    case TAB_INDEX_RECENT_NOVEL:
      return NeedRefresh_RecentNovels;
    case TAB_INDEX_BOOKMARK:
      return NeedRefresh_Bookmark;
    default:
      return NeedRefresh_Favorite;
  }
}

// Every refresh goes through this test. A missing user interface counts the same as a user without
// a token.
bool UI_Main_Contents_My_Info::CanLoad() const { return iUser && iUser->HasToken(); }

// ---- profile -------------------------------------------------------------------------------

void UI_Main_Contents_My_Info::SetData(const MyUserInfo_Ack& info) {
  // Each list carries its own profile block, so profile, level and redraw calls go to all three;
  // otherwise the header would change with the tab.
  for (sTabContents& tc : tabContents)
    if (tc.contentsMyInfo) tc.contentsMyInfo->SetData(info);
}

void UI_Main_Contents_My_Info::SetLevelData(const UserLevelStructure& level) {
  for (sTabContents& tc : tabContents)
    if (tc.contentsMyInfo) tc.contentsMyInfo->SetLevelData(level);
}

void UI_Main_Contents_My_Info::RefreshMyInfo() {
  for (sTabContents& tc : tabContents)
    if (tc.contentsMyInfo) tc.contentsMyInfo->RefreshUi();
}

// ---- loading the lists ---------------------------------------------------------------------

GameObject* UI_Main_Contents_My_Info::EmptyNotice(int index) const {
  switch (index) {
    case TAB_INDEX_RECENT_NOVEL:
      return objEmpty_Recent;
    case TAB_INDEX_BOOKMARK:
      return objEmpty_Bookmark;
    default:
      return objEmpty_Favorite;
  }
}

std::vector<CellRow> UI_Main_Contents_My_Info::BeginRows(int index) {
  sTabContents& tc = tabContents[static_cast<size_t>(index)];
  const bool showAds = iApplication && iApplication->IsShowAdsNative();
  std::vector<CellRow> rows;
  // One placeholder per fixed object: the recent list with ads starts with 3 + 2 = 5 rows, the
  // bookmark list without ads with 2. Books placed after them then line up with the cells below
  // the fixed objects.
  const int fixed = kTemplateRows[static_cast<size_t>(index)] + (showAds ? 2 : 0);
  for (int i = 0; i < fixed; ++i) rows.push_back(Placeholder());
  if (!tc.scrollView) return rows;
  // The notice goes first, so that ad rows put back come right after the template rows.
  tc.scrollView->RemovePrecedeCell(EmptyNotice(index));
  // The banner comes before its blank row, the same order as in the template. Whether ads show is
  // asked at each load, so a change takes effect when the list next loads.
  for (GameObject* ad : {tc.objAdBanner, tc.objAdBlank}) {
    if (showAds)
      tc.scrollView->AddPrecedeCell(ad);
    else
      tc.scrollView->RemovePrecedeCell(ad);
  }
  return rows;
}

void UI_Main_Contents_My_Info::ShowEmpty(int index, std::vector<CellRow>& rows) {
  // The notice is one more fixed object, so it needs one more placeholder. An empty recent list
  // without ads has 4 rows for its 3 template objects and the notice.
  rows.push_back(Placeholder());
  if (InfinityScrollView* view = tabContents[static_cast<size_t>(index)].scrollView)
    view->AddPrecedeCell(EmptyNotice(index));
}

void UI_Main_Contents_My_Info::ActivateList(int index) {
  if (InfinityScrollView* view = tabContents[static_cast<size_t>(index)].scrollView) view->gameObject().SetActive(true);
}

void UI_Main_Contents_My_Info::SetEndHandler(int index, void (UI_Main_Contents_My_Info::*handler)()) {
  // Only the two paged lists use this; the recent list comes in a single reply and needs no end
  // handler.
  InfinityScrollView* view = tabContents[static_cast<size_t>(index)].scrollView;
  platform::LoopScrollRect* rect = view ? view->RecyclingScrollRect() : nullptr;
  if (!rect) return;
  rect->onEndItem = platform::BindToOwner<>(Ref(), [this, handler] { (this->*handler)(); });
}

Routine UI_Main_Contents_My_Info::SetRecentBookImpl(bool scrollToTop) {
  platform::OwnerRef self = Ref();
  ActivateList(TAB_INDEX_RECENT_NOVEL);
  ++listEpoch_[TAB_INDEX_RECENT_NOVEL];
  const MyRecentBook_Ack ack = co_await HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyRecentBook);
  if (!self.Alive()) co_return;
  // After a refused reply the rows of the last good load stay on screen.
  if (ack.result.err == 0) {
    std::vector<CellRow> rows = BeginRows(TAB_INDEX_RECENT_NOVEL);
    if (ack.booklist.empty()) {
      ShowEmpty(TAB_INDEX_RECENT_NOVEL, rows);
    } else {
      std::vector<CellRow> books = PairRows(ack.booklist);
      rows.insert(rows.end(), books.begin(), books.end());
    }
    if (InfinityScrollView* view = tabContents[TAB_INDEX_RECENT_NOVEL].scrollView) view->SetData(rows);
  }
  // Runs after a refused reply too, since the caller asked for the scroll and not for new data.
  if (scrollToTop) co_await ScrollToTopAtEndOfFrame(TAB_INDEX_RECENT_NOVEL);
}

Routine UI_Main_Contents_My_Info::SetBookmarkImpl(bool scrollToTop) {
  platform::OwnerRef self = Ref();
  ActivateList(TAB_INDEX_BOOKMARK);
  // Raised before the request goes out, so a page reply still on its way from the earlier load no
  // longer matches and is dropped.
  ++listEpoch_[TAB_INDEX_BOOKMARK];
  InfinityScrollView* view = tabContents[TAB_INDEX_BOOKMARK].scrollView;
  // The old rows go at once, while the favourite list keeps its rows until the reply arrives.
  if (view) view->Clear();
  curBookmarkPage = 1;
  isEndOfBookmarkData = false;
  // Has to be reset here: a page reply from the earlier load returns at the epoch check, before it
  // would clear this flag, and further pages would then be blocked.
  isCommunicatingBookMark = false;
  SetEndHandler(TAB_INDEX_BOOKMARK, &UI_Main_Contents_My_Info::OnReachEndOfBookmarkScroll);
  const BookMainInfo_Ack ack =
      co_await HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyBookMarkBookList, 1, kPageSize);
  if (!self.Alive()) co_return;
  if (ack.result.err == 0) {
    const std::vector<BookMainStructure>& books = ack.booklist.data;
    // A first page shorter than the page size is also the last one. A full page leaves the
    // question open, and a following empty page settles it.
    isEndOfBookmarkData = books.size() < static_cast<size_t>(kPageSize);
    std::vector<CellRow> rows = BeginRows(TAB_INDEX_BOOKMARK);
    if (books.empty()) {
      ShowEmpty(TAB_INDEX_BOOKMARK, rows);
    } else {
      std::vector<CellRow> bookRows = BookRows(books);
      rows.insert(rows.end(), bookRows.begin(), bookRows.end());
    }
    // The rows already hold the placeholders and either the books or the notice's row, so they
    // replace the list's data in one step.
    if (view) view->SetData(rows);
  }
  if (scrollToTop) co_await ScrollToTopAtEndOfFrame(TAB_INDEX_BOOKMARK);
}

Routine UI_Main_Contents_My_Info::SetFavoriteImpl(bool scrollToTop) {
  platform::OwnerRef self = Ref();
  ActivateList(TAB_INDEX_FAVORITE);
  // Works as in the bookmark load: raise the epoch, reset the paging, set the end handler, then
  // ask for page 1.
  ++listEpoch_[TAB_INDEX_FAVORITE];
  curFavoritePage = 1;
  isEndOfFavoriteData = false;
  isCommunicatingFavorite = false;
  SetEndHandler(TAB_INDEX_FAVORITE, &UI_Main_Contents_My_Info::OnReachEndOfFavoriteScroll);
  const MyFavoriteBook_Ack ack =
      co_await HttpConnector::Instance().AwaitReply(&ServiceRequests::ReqMyFavoriteBook, 1, kPageSize);
  if (!self.Alive()) co_return;
  if (ack.result.err == 0) {
    const std::vector<BookStructure>& books = ack.bookfavorite.data;
    isEndOfFavoriteData = books.size() < static_cast<size_t>(kPageSize);
    // The fixed objects at the top are rearranged only after an accepted reply, so they stay in
    // step with the rows still showing until then.
    std::vector<CellRow> rows = BeginRows(TAB_INDEX_FAVORITE);
    if (books.empty()) {
      ShowEmpty(TAB_INDEX_FAVORITE, rows);
    } else {
      std::vector<CellRow> pairs = PairRows(books);
      rows.insert(rows.end(), pairs.begin(), pairs.end());
    }
    if (InfinityScrollView* view = tabContents[TAB_INDEX_FAVORITE].scrollView) view->SetData(rows);
  }
  if (scrollToTop) co_await ScrollToTopAtEndOfFrame(TAB_INDEX_FAVORITE);
}

// ---- further pages -------------------------------------------------------------------------

void UI_Main_Contents_My_Info::OnReachEndOfBookmarkScroll() {
  // The end of the list can be reported repeatedly, so a request under way or a known end stops
  // further ones.
  if (isEndOfBookmarkData || isCommunicatingBookMark) return;
  isCommunicatingBookMark = true;
  // After the first load the counter is 1, so this asks for page 2. If that fails the counter
  // returns to 1, and the next attempt asks for page 2 again.
  const int page = ++curBookmarkPage;
  // Copied into the callback, which compares it with the list's epoch at the time of the reply.
  const int epoch = listEpoch_[TAB_INDEX_BOOKMARK];
  platform::AmbientOwner::Scope scope(Ref());
  ServiceRequests::ReqMyBookMarkBookList(
      page, kPageSize,
      platform::BindToOwner<const BookMainInfo_Ack&>(Ref(), [this, epoch](const BookMainInfo_Ack& ack) {
        // A page asked for a list that has been loaded again since belongs to nothing shown.
        if (epoch != listEpoch_[TAB_INDEX_BOOKMARK]) return;
        // Cleared before the error check, so a refused page does not block later attempts.
        isCommunicatingBookMark = false;
        if (ack.result.err != 0) {
          // The same page is asked again at the next end of the list.
          --curBookmarkPage;
          return;
        }
        // A further page ends the list when it is empty; a short one is added, and one more
        // request then finds the end.
        if (ack.booklist.data.empty()) {
          isEndOfBookmarkData = true;
          return;
        }
        if (InfinityScrollView* view = tabContents[TAB_INDEX_BOOKMARK].scrollView)
          view->AddData(BookRows(ack.booklist.data));
      }));
}

void UI_Main_Contents_My_Info::OnReachEndOfFavoriteScroll() {
  if (isEndOfFavoriteData || isCommunicatingFavorite) return;
  isCommunicatingFavorite = true;
  const int page = ++curFavoritePage;
  const int epoch = listEpoch_[TAB_INDEX_FAVORITE];
  platform::AmbientOwner::Scope scope(Ref());
  ServiceRequests::ReqMyFavoriteBook(
      page, kPageSize,
      platform::BindToOwner<const MyFavoriteBook_Ack&>(Ref(), [this, epoch](const MyFavoriteBook_Ack& ack) {
        // The same check as for bookmarks: the list was loaded again, and its counter and flags
        // now belong to the new load.
        if (epoch != listEpoch_[TAB_INDEX_FAVORITE]) return;
        isCommunicatingFavorite = false;
        if (ack.result.err != 0) {
          --curFavoritePage;
          return;
        }
        if (ack.bookfavorite.data.empty()) {
          isEndOfFavoriteData = true;
          return;
        }
        // Each page is paired on its own, so its first book begins a new row.
        if (InfinityScrollView* view = tabContents[TAB_INDEX_FAVORITE].scrollView)
          view->AddData(PairRows(ack.bookfavorite.data));
      }));
}

// ---- rows ----------------------------------------------------------------------------------

void UI_Main_Contents_My_Info::OnAddScrollViewUnit(GameObject& cell) {
  // One handler serves the cells of all three lists. The components found on a cell decide which
  // callbacks it gets, so a cell without a given component passes that step untouched.
  if (auto* unit = cell.GetComponent<LoopCellBase>()) unit->InitAfterCreation(iUI);
  if (auto* pair = cell.GetComponent<UI_ContentsUnit_Book_Pair>())
    pair->onClickBook = platform::BindToOwner<const BookStructure&>(
        Ref(), [this](const BookStructure& b) { OpenNovelView(b.book_key); });
  if (auto* novel = cell.GetComponent<UI_ContentsUnit_My_Novel>())
    novel->onClickNovelView = platform::BindToOwner<int32_t>(Ref(), [this](int32_t key) { OpenNovelView(key); });
  // This cell shows book rows as well as bookmark rows, so it gets separate callbacks for folding
  // a book, deleting a bookmark, opening a chapter and opening the novel.
  if (auto* combine = cell.GetComponent<UI_ContentsUnit_My_Bookmark_Combine>()) {
    combine->onClickBook = platform::BindToOwner<int32_t, const std::string&, bool>(
        Ref(), [this](int32_t bookKey, const std::string& bookName, bool isShowChapter) {
          OnClickBook_InBookmark(bookKey, bookName, isShowChapter);
        });
    combine->onClickBookmark = platform::BindToOwner<int32_t, int32_t>(
        Ref(), [this](int32_t bookmarkKey, int32_t bookKey) { OnClickBookmark_InBookmark(bookmarkKey, bookKey); });
    combine->onClickChapter = platform::BindToOwner<int32_t, const std::string&, int32_t>(
        Ref(), [this](int32_t chapterKey, const std::string& bookName, int32_t bookKey) {
          OnClickChapter_InBookmark(chapterKey, bookName, bookKey);
        });
    combine->onClickThumbnail = platform::BindToOwner<int32_t>(Ref(), [this](int32_t key) { OpenNovelView(key); });
  }
}

void UI_Main_Contents_My_Info::OpenNovelView(int32_t bookKey) {
  platform::AmbientOwner::Scope scope(Ref());
  // The novel screen opens after its data has arrived, with the whole reply as its parameter. A
  // refused reply leaves the user on this page.
  ReadingRequests::ReqBookPage(bookKey,
                               platform::BindToOwner<const BookPage_Ack&>(Ref(), [this](const BookPage_Ack& ack) {
                                 if (ack.result.err != 0 || !iGameState) return;
                                 auto param = std::make_shared<NovelStateParam>();
                                 param->senderState = CurrentStateOf(iGameState);
                                 param->data = ack;
                                 iGameState->PushStateAsync<GameState::StateNovel>(param);
                               }));
}

void UI_Main_Contents_My_Info::OnClickBook_InBookmark(int32_t bookKey, const std::string& bookName,
                                                      bool isShowChapter) {
  InfinityScrollView* view = tabContents[TAB_INDEX_BOOKMARK].scrollView;
  if (!view) return;
  // Folding needs no request: the book's bookmark rows are removed and its own row stays.
  if (!isShowChapter) {
    if (view->FindIndex([bookKey](const CellRow& row) {
          auto r = RowOf(row);
          return r && r->bookKey == bookKey;
        }) >= 0)
      view->RemoveAll([bookKey](const CellRow& row) { return IsBookmarkRowOf(row, bookKey); });
    return;
  }
  // Like the page requests, an unfold belongs to the list as it was when the user tapped.
  const int epoch = listEpoch_[TAB_INDEX_BOOKMARK];
  platform::AmbientOwner::Scope scope(Ref());
  ServiceRequests::ReqMyBookMarkList(
      std::to_string(bookKey),
      platform::BindToOwner<const MyBookMark_Ack&>(Ref(), [this, view, epoch, bookKey,
                                                           bookName](const MyBookMark_Ack& ack) {
        if (ack.result.err != 0 || epoch != listEpoch_[TAB_INDEX_BOOKMARK]) return;
        // Folded again while the bookmarks were on their way: nothing to show.
        auto book = RowOf(view->Find([bookKey](const CellRow& row) { return IsBookRowOf(row, bookKey); }));
        if (!book || !book->isShownChapter) return;
        // Drops bookmark rows that are already there, so two replies for the same book do not show
        // its bookmarks twice.
        view->RemoveAll([bookKey](const CellRow& row) { return IsBookmarkRowOf(row, bookKey); });
        std::vector<CellRow> rows;
        for (const BookMarkStructure& mark : ack.bookmark) {
          auto row = std::make_shared<MyInfoCellData>();
          row->bookmarkData = mark;
          // Each bookmark row carries the key of its book; folding and deleting find the rows by
          // it.
          row->bookKey = bookKey;
          row->bookName = bookName;
          rows.push_back(std::move(row));
        }
        // The bookmarks go in at the row of their book. A negative result means there is no row to
        // scroll to.
        const int anchor = view->InsertData(rows, [bookKey](const CellRow& row) { return IsBookRowOf(row, bookKey); });
        if (platform::LoopScrollRect* rect = view->RecyclingScrollRect(); rect && anchor >= 0)
          rect->ScrollToCell(anchor, kScrollSpeed);
      }));
}

void UI_Main_Contents_My_Info::OnClickBookmark_InBookmark(int32_t bookmarkKey, int32_t bookKey) {
  // Nothing is deleted without a confirmation, so when no popup can be shown the tap has no
  // effect.
  auto* popup = iUI ? iUI->ShowUI<UI_Popup_Common_AB>() : nullptr;
  if (!popup) return;
  popup->Set("", TxtMgr::Get("Popup_Del_Bookmark"), ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, bookmarkKey, bookKey](ePopupResult result) {
    if (result == ePopupResult::Yes) DeleteBookmark(bookmarkKey, bookKey);
  });
}

void UI_Main_Contents_My_Info::DeleteBookmark(int32_t bookmarkKey, int32_t bookKey) {
  // Lets one deletion run at a time. A second confirmation while the first is waiting for its
  // reply is ignored; the callback holds a copy of the hold until then.
  const TapLatch::Hold hold = bookmarkDeleteLatch_.TryHold();
  if (!hold) return;
  platform::AmbientOwner::Scope scope(Ref());
  ServiceRequests::ReqMyBookMarkDelete(
      bookmarkKey,
      platform::BindToOwner<const Default_Ack&>(Ref(), [this, bookmarkKey, bookKey, hold](const Default_Ack& ack) {
        // Released ahead of the error check, so the user can try again after a refused deletion.
        hold.Release();
        InfinityScrollView* view = tabContents[TAB_INDEX_BOOKMARK].scrollView;
        if (ack.result.err != 0 || !view) return;
        // The row goes after the server has accepted the deletion, so the list does not show a
        // change that was refused.
        view->Remove([bookmarkKey](const CellRow& row) {
          auto r = RowOf(row);
          return r && r->bookmarkData && r->bookmarkData->bookmark_key == bookmarkKey;
        });
        // With two bookmarks unfolded, deleting one leaves a match and the book row stays.
        // Deleting the second gives -1, and the book row is removed too.
        if (view->FindIndex([bookKey](const CellRow& row) { return IsBookmarkRowOf(row, bookKey); }) < 0)
          view->Remove([bookKey](const CellRow& row) { return IsBookRowOf(row, bookKey); });
        // Placeholders have no bookMainData, so a list with nothing but its fixed objects counts
        // as having no book.
        const bool anyBook = view->FindIndex([](const CellRow& row) {
          auto r = RowOf(row);
          return r && r->bookMainData && !r->bookmarkData;
        }) >= 0;
        if (anyBook) return;
        // The list as an empty first page leaves it.
        view->Clear();
        // BeginRows rebuilds the placeholders and takes out the notice before ShowEmpty adds both
        // back, so their numbers match again.
        std::vector<CellRow> rows = BeginRows(TAB_INDEX_BOOKMARK);
        ShowEmpty(TAB_INDEX_BOOKMARK, rows);
        view->SetData(rows);
      }));
}

void UI_Main_Contents_My_Info::OnClickChapter_InBookmark(int32_t chapterKey, const std::string& bookName,
                                                         int32_t bookKey) {
  if (!iGameState) return;
  // The viewer opens at once and is given keys and a name, unlike the novel screen, which receives
  // a finished reply.
  auto param = std::make_shared<PageViewStateParam>();
  param->senderState = CurrentStateOf(iGameState);
  param->chapterKey = chapterKey;
  param->bookKey = bookKey;
  param->bookName = bookName;
  iGameState->PushStateAsync<GameState::StateChapterViewer>(param);
}

// ---- sticky tab bar ------------------------------------------------------------------------

void UI_Main_Contents_My_Info::LateUpdate() { OnScrollValueChanged(); }

// Checked every frame from LateUpdate instead of on a scroll event, so it also follows tab changes
// and new data. While the profile block is active and 300 high, position 300 keeps the bar hidden
// and 301 shows it.
void UI_Main_Contents_My_Info::OnScrollValueChanged() {
  if (!tabBar) return;
  const sTabContents& tc = tabContents[static_cast<size_t>(TabIndex)];
  platform::LoopScrollRect* rect = tc.scrollView ? tc.scrollView->RecyclingScrollRect() : nullptr;
  if (!rect || !tc.contentsMyInfo) return;
  // While the profile block is live it is the list's first cell, so the position is the distance scrolled.
  const bool show = rect->contentPosition() > TOP_CONTENT_HEIGHT || !tc.contentsMyInfo->gameObject().activeSelf();
  // Switches the object only on a change, because this runs every frame.
  if (tabBar->gameObject().activeSelf() != show) tabBar->gameObject().SetActive(show);
}

// ---- template ------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Main_Contents_My_Info::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Main_Contents_My_Info>();
  // Addresses of the view's members, so that the loop can fill the separately named notices and
  // texts by tab index.
  const std::array<GameObject**, kTabCount> empties = {&view->objEmpty_Recent, &view->objEmpty_Bookmark,
                                                       &view->objEmpty_Favorite};
  const std::array<platform::Text**, kTabCount> emptyTexts = {&view->textEmpty_Recent, &view->textEmpty_Bookmark,
                                                              &view->textEmpty_Favorite};
  for (int i = 0; i < kTabCount; ++i) {
    const auto at = static_cast<size_t>(i);
    sTabContents& tc = view->tabContents[at];
    GameObject* list = GameObject::Create(kListNames[at], root.get());
    list->transform().Stretch();
    list->AddComponent<platform::LoopScrollRect>();
    GameObject* content = GameObject::Create("Content", list);
    tc.contentsMyInfo = UI_Contents_My_Info::BuildUnder(content, "ContentsMyInfo");
    std::unique_ptr<GameObject> bar =
        UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
    bar->SetName("TabBar");
    // Initialize selects tab 0; a bar first shown later must keep the selection it was given while hidden.
    bar->GetComponent<UI_Common_Tab_Bar>()->isInitOnAwake = false;
    tc.tabBar = content->Adopt(std::move(bar))->GetComponent<UI_Common_Tab_Bar>();
    // The order here is the order on screen: profile block, tab bar, margin if there is one, ad
    // banner, ad blank. BeginRows counts on the same number of objects, so a new fixed row must
    // also be added to kTemplateRows.
    std::vector<platform::ObjectRef> fixed = {&tc.contentsMyInfo->gameObject(), &tc.tabBar->gameObject()};
    // The recent and favourite lists have 3 template rows and get the margin; the bookmark list
    // has 2 and goes without.
    if (kTemplateRows[at] > 2) fixed.emplace_back(AddRow("ObjListTop", content, kListTopHeight));
    std::unique_ptr<GameObject> ad = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
    ad->SetName("AdBanner");
    tc.objAdBanner = content->Adopt(std::move(ad));
    tc.objAdBlank = AddRow("AdBlank", content, kAdBlankHeight);
    fixed.emplace_back(tc.objAdBanner);
    fixed.emplace_back(tc.objAdBlank);
    // Built under the content but kept out of the fixed cells, because ShowEmpty adds it when a
    // list turns out to be empty.
    GameObject* empty = AddRow("ObjEmpty", content, kEmptyHeight);
    *empties[at] = empty;
    *emptyTexts[at] = parts::Label("TxtEmpty", empty);

    tc.scrollView = list->AddComponent<InfinityScrollView>();
    tc.scrollView->objPrecedeCells = std::move(fixed);
    // The bookmark list mixes book rows and bookmark rows, so it uses the combined cell; the other
    // two show books in pairs.
    if (i == TAB_INDEX_BOOKMARK)
      tc.scrollView->cellTemplate = CellTemplate<UI_ContentsUnit_My_Bookmark_Combine>();
    else
      tc.scrollView->cellTemplate = CellTemplate<UI_ContentsUnit_Book_Pair>();
  }
  std::unique_ptr<GameObject> sticky =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
  sticky->SetName("StickyTabBar");
  // As with the bars in the lists, the selection given while it is hidden must survive its first
  // showing.
  sticky->GetComponent<UI_Common_Tab_Bar>()->isInitOnAwake = false;
  // Fixed to the top centre of the view. It hangs under the root and not under a list's content,
  // so it does not scroll away.
  sticky->transform().anchorMin = {0.5f, 1};
  sticky->transform().anchorMax = {0.5f, 1};
  sticky->transform().pivot = {0.5f, 1};
  view->tabBar = root->Adopt(std::move(sticky))->GetComponent<UI_Common_Tab_Bar>();
  return root;
}

UI_Main_Contents_My_Info* UI_Main_Contents_My_Info::BuildUnder(GameObject* parent, std::string name) {
  // Without a parent nothing is built. Otherwise the parent takes ownership of the tree, and the
  // returned pointer is valid as long as that tree exists.
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Main_Contents_My_Info>();
}

}  // namespace UI
