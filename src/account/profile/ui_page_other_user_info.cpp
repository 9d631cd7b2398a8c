/*
 * Shows a user's profile in three tabs: worlds, world-building pages and novels. Each tab carries
 * its own user header and tab bar that scroll with its content, and a separate bar at page level
 * appears once the header has scrolled away. The SetData methods fill first pages and reset
 * paging, while the Job routines fetch later pages, sorted lists and single books. Epoch counters,
 * raised on each fill, let a late page be recognised as belonging to a replaced list. user_key and
 * nickName must be set before paging, since the requests are built from them.
 */
#include "account/profile/ui_page_other_user_info.h"

#include <memory>
#include <utility>

#include "account/profile/ui_contents_other_user_info.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/ui_contents_unit_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/report_state_param.h"
#include "kit/main/ui_contents_unit_workroom_world_list.h"
#include "kit/reading/book_pair_cell_data.h"
#include "kit/reading/novel_state_param.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "kit/upload/picture_upload.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Routine;

// Indexed by tab number, like kTabLabels below, so both arrays must keep the order of the TAB
// constants. These are object names; the labels are text keys.
constexpr std::array<const char*, UI_Page_OtherUser_Info::kTabCount> kTabNames = {"TabWorld", "TabWorldCategory",
                                                                                  "TabNovel"};
constexpr std::array<const char*, UI_Page_OtherUser_Info::kTabCount> kTabLabels = {"World", "World_Category", "Book"};
constexpr float kTabBarHeight = 100;
constexpr float kEmptyHeight = 400;
constexpr int kMenuReport = 0;

HttpConnector& Net() { return HttpConnector::Instance(); }

// A row without data that stands for a fixed cell at the head of a list. Code that reads row data
// has to expect null for it.
CellRow Placeholder() { return std::make_shared<CellDataContainer>(); }

// Puts two books in a row: five books give three rows, the last with only data1 set. An empty list
// gives no rows.
std::vector<CellRow> PairRows(const std::vector<BookStructure>& books) {
  std::vector<CellRow> rows;
  for (size_t i = 0; i < books.size(); i += 2) {
    auto row = std::make_shared<BookPairCellData>();
    row->data1 = books[i];
    if (i + 1 < books.size()) row->data2 = books[i + 1];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CellRow> PageRows(const std::vector<HomeModuleWorldDetailStructure>& records) {
  std::vector<CellRow> rows;
  for (const HomeModuleWorldDetailStructure& record : records) {
    auto row = std::make_shared<CellDataContainer>();
    // Each record is copied into a shared object of its own, so the rows outlive the answer they
    // came from and can be edited later by ChangeLike and ChangeCommentCount.
    row->SetData(std::make_shared<HomeModuleWorldDetailStructure>(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Builds a tab bar and hands it to the parent, which owns it from then on; the returned pointer
// only refers to it.
UI_Common_Tab_Bar* AdoptTabBar(GameObject* parent, const char* name, int tabs) {
  std::unique_ptr<GameObject> bar =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, tabs);
  bar->SetName(name);
  bar->transform().sizeDelta = {1080, kTabBarHeight};
  // Switched off while the bar is still detached, because the page sets the starting index itself
  // in InitAfterCreation.
  bar->GetComponent<UI_Common_Tab_Bar>()->isInitOnAwake = false;
  return parent->Adopt(std::move(bar))->GetComponent<UI_Common_Tab_Bar>();
}

}  // namespace

// Connects the lists, bars and menu to the page and takes the header height. The controls are
// tested for null first, so a template lacking one still works without it.
void UI_Page_OtherUser_Info::Awake() {
  Base::Awake();
  ListPage::BindList(
      Ref(), scrollWorldCategory, [this](GameObject& cell) { OnAddCategoryCell(cell); },
      [this] { OnReachEndOfCategory(); });
  ListPage::BindList(
      Ref(), scrollNovel, [this](GameObject& cell) { OnAddNovelCell(cell); }, [this] { OnReachEndOfNovel(); });
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title)
        .SetTitle(TxtMgr::Get("Page_OtherUser_Info_Title"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->onClickMenu = platform::BindToOwner<>(Ref(), [this] {
      if (modalMenu) modalMenu->Show();
    });
  }
  if (categoryTabBar) {
    categoryTabBar->SetText({TxtMgr::Get("Sort_Recent"), TxtMgr::Get("Sort_Like")});
    categoryTabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int, std::function<void()>) { OnClickSort(index); });
  }
  std::vector<std::string> labels;
  for (const char* key : kTabLabels) labels.push_back(TxtMgr::Get(key));
  auto onTab = platform::BindToOwner<int, int, std::function<void()>>(
      Ref(), [this](int index, int, std::function<void()>) { OnClickTab(index); });
  // The three scrolling bars and the sticky one share labels and handler, so a tap on any of them
  // ends in OnClickTab.
  for (UI_Common_Tab_Bar* bar : {tabContents[0].tabBar, tabContents[1].tabBar, tabContents[2].tabBar, tabBar}) {
    if (!bar) continue;
    bar->SetText(labels);
    bar->onClickTab = onTab;
  }
  if (tabBar) tabBar->gameObject().SetActive(false);
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  // This height is the scroll distance after which the sticky bar appears. It is taken from the
  // worlds tab's header and used for all three tabs.
  if (tabContents[0].contentsUserInfo) TOP_CONTENT_HEIGHT = tabContents[0].contentsUserInfo->transform().sizeDelta.y;
}

void UI_Page_OtherUser_Info::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  for (sTabContents& tc : tabContents) {
    if (tc.contentsUserInfo) tc.contentsUserInfo->InitAfterCreation(ui);
    if (tc.tabBar) tc.tabBar->SetIndex(0, false);
  }
  // Passing false still leaves the worlds tab on, which matches the index 0 set on the bars.
  ActiveAllScroll(false);
  if (tabBar) tabBar->SetIndex(0, false);
  if (categoryTabBar) categoryTabBar->SetIndex(0, false);
  IWorldFunction* function = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
  // Captures the interface pointer and not the page, and does nothing when there was no host to
  // get it from. The route below works the same way.
  worldScreens_.worldHome = [function](int32_t worldKey) {
    if (function) function->MoveState(EGameState::WorldView, {worldKey});
  };
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  worldScreens_.worldList = [routing](int32_t type, int32_t userKey) {
    if (routing) routing->Routes().OpenRoute(EGameState::WorldList, *routing, {type, userKey});
  };
  // The rows receive the address of worldScreens_, so both of its callbacks are set before this
  // loop.
  for (UI_ContentsUnit_Workroom_WorldList* row : {ownerWorldList, memberWorldList})
    if (row) row->Init(iGame, &worldScreens_);
  if (modalMenu) {
    modalMenu->Init(ui);
    modalMenu->ResetIndex();
    modalMenu->SetData(kMenuReport, UI_ContentsUnit_Modal_Menu::eType::icon_warn, TxtMgr::Get("Modal_Report"),
                       platform::BindToOwner<int>(Ref(), [this](int index) { OnClickMenu(index); }));
  }
}

// Compares nicknames, so it gives a useful answer only after SetData_UserInfo or SetData_Novel has
// stored one. An empty nickname never counts as mine.
bool UI_Page_OtherUser_Info::IsMine() const {
  IWorldUser* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  const UserPrefs* prefs = user ? user->User() : nullptr;
  return prefs && !nickName.empty() && prefs->nickName == nickName;
}

// ---- filling ------------------------------------------------------------------------------------

void UI_Page_OtherUser_Info::SetData_UserInfo(const MyUserInfo_Ack& info) {
  // Kept for later requests: the key for world-building pages and reports, the nickname for novels
  // and reports.
  user_key = info.user_key;
  nickName = info.nick_nm;
  for (sTabContents& tc : tabContents)
    if (tc.contentsUserInfo) tc.contentsUserInfo->SetData(info);
  if (!topBar) return;
  IWorldUser* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  using T = UI_Contents_MainMenuBar::eType;
  const bool mine = user && user->IsMyNickName(info.nick_nm);
  // The menu button holds the report entry, so it is left out when the profile is the user's own.
  topBar->SetType(mine ? T::Btn_Back | T::Txt_Title : T::Btn_Back | T::Btn_Menu | T::Txt_Title);
}

void UI_Page_OtherUser_Info::SetData_WorldMakeList(const std::vector<WorldViewStructure>& worlds) {
  if (ownerWorldList)
    ownerWorldList->SetData(worlds, TxtMgr::Get("Page_World_List_Other_Created"), TxtMgr::Get("Empty_Created_World_1"),
                            kWorldListOtherOwner, user_key);
}

void UI_Page_OtherUser_Info::SetData_WorldViewList(const std::vector<WorldViewStructure>& worlds) {
  if (memberWorldList)
    memberWorldList->SetData(worlds, TxtMgr::Get("Page_World_List_Other_Joined"), TxtMgr::Get("Empty_Joined_World_1"),
                             kWorldListOtherJoin, user_key);
}

// Starts a fill with one placeholder for each fixed cell, so that list indexes and rows stay
// aligned. It also takes out the empty notice of an earlier fill; otherwise a refill would add the
// notice a second time.
std::vector<CellRow> UI_Page_OtherUser_Info::BeginRows(InfinityScrollView* list, GameObject* empty) {
  std::vector<CellRow> rows;
  for (int i = 0; i < kFixedCells; ++i) rows.push_back(Placeholder());
  if (list && empty) list->RemovePrecedeCell(empty);
  if (empty) empty->SetActive(false);
  return rows;
}

void UI_Page_OtherUser_Info::SetData_WorldCategory(const std::vector<HomeModuleWorldDetailStructure>& records) {
  // Raised first, so a next page still on its way for the old list is dropped by JobCategoryPage
  // when it arrives.
  ++categoryEpoch_;
  if (scrollWorldCategory) scrollWorldCategory->gameObject().SetActive(true);
  std::vector<CellRow> rows = BeginRows(scrollWorldCategory, objEmpty_Category);
  if (records.empty()) {
    // The notice becomes one more cell ahead of the data, so it needs one more placeholder to keep
    // the indexes aligned.
    rows.push_back(Placeholder());
    if (textEmpty_Category) textEmpty_Category->text = TxtMgr::Get("Empty_Created_Category_1");
    if (objEmpty_Category) objEmpty_Category->SetActive(true);
    if (scrollWorldCategory && objEmpty_Category) scrollWorldCategory->AddPrecedeCell(objEmpty_Category);
  }
  const std::vector<CellRow> pages = PageRows(records);
  rows.insert(rows.end(), pages.begin(), pages.end());
  if (scrollWorldCategory) {
    scrollWorldCategory->Clear();
    scrollWorldCategory->SetData(rows, iGameUI);
  }
  isCommunicating_Category = false;
  curPage_Category = 1;
  // A page shorter than the page size is the last one. If the total is an exact multiple, the last
  // page is full, and the list ends only when the next request comes back empty.
  isEndOfData_Category = static_cast<int>(records.size()) < kCategoryPageSize;
}

void UI_Page_OtherUser_Info::SetData_Novel(const std::string& nick, const std::vector<BookStructure>& books) {
  ++novelEpoch_;
  // Stored here because JobNovelPage asks for further books by nickname.
  nickName = nick;
  if (scrollNovel) scrollNovel->gameObject().SetActive(true);
  std::vector<CellRow> rows = BeginRows(scrollNovel, objEmpty_Novel);
  if (books.empty()) {
    rows.push_back(Placeholder());
    if (textEmpty_Novel) textEmpty_Novel->text = TxtMgr::Get("Alert_World_No_Books");
    if (objEmpty_Novel) objEmpty_Novel->SetActive(true);
    if (scrollNovel && objEmpty_Novel) scrollNovel->AddPrecedeCell(objEmpty_Novel);
  }
  const std::vector<CellRow> pairs = PairRows(books);
  rows.insert(rows.end(), pairs.begin(), pairs.end());
  curPage_Novel = 1;
  isEndOfData_Novel = static_cast<int>(books.size()) < kNovelPageSize;
  isCommunicating_Novel = false;
  if (scrollNovel) {
    scrollNovel->Clear();
    scrollNovel->SetData(rows, iGameUI);
  }
  // Opens paging for both lists: until a novel fill has happened, reaching the end of either list
  // asks for nothing.
  isSetupData = true;
}

// Turns all tab contents on or off, but false leaves the worlds tab visible so that the page is
// not blank.
void UI_Page_OtherUser_Info::ActiveAllScroll(bool active) {
  for (sTabContents& tc : tabContents)
    if (tc.objContent) tc.objContent->SetActive(active);
  if (!active && tabContents[0].objContent) tabContents[0].objContent->SetActive(true);
}

// Resets the index and the bars but switches no content; the visible content has to be set
// separately, for example with ActiveAllScroll(false).
void UI_Page_OtherUser_Info::TabBarInitIndex() {
  TabIndex = TAB_WORLD;
  for (UI_Common_Tab_Bar* bar : {tabContents[0].tabBar, tabContents[1].tabBar, tabContents[2].tabBar, tabBar})
    if (bar) bar->SetIndex(0, false);
}

// Returns the record the list itself holds, so a change to it shows after a Refresh. Placeholders
// have no data and are passed over; an unknown key gives null.
std::shared_ptr<HomeModuleWorldDetailStructure> UI_Page_OtherUser_Info::FindPage(int32_t key) const {
  if (!scrollWorldCategory) return nullptr;
  const CellRow row = scrollWorldCategory->Find([key](const CellRow& r) {
    auto record = r ? r->Data<HomeModuleWorldDetailStructure>() : nullptr;
    return record && record->world_list_detail_key == key;
  });
  return row ? row->Data<HomeModuleWorldDetailStructure>() : nullptr;
}

void UI_Page_OtherUser_Info::ChangeCommentCount(int32_t key, int change) {
  std::shared_ptr<HomeModuleWorldDetailStructure> record = FindPage(key);
  if (!record) return;
  // The change is a difference, so -1 turns 4 comments into 3, whereas ChangeLike receives the new
  // total.
  record->comment_cnt += change;
  // The list needs no null test here, since FindPage returns a record only when the list exists.
  scrollWorldCategory->Refresh();
}

void UI_Page_OtherUser_Info::ChangeLike(int32_t key, bool isLike, int count) {
  std::shared_ptr<HomeModuleWorldDetailStructure> record = FindPage(key);
  if (!record) return;
  record->isLike = isLike;
  record->like_cnt = count;
  scrollWorldCategory->Refresh();
}

// ---- tabs ---------------------------------------------------------------------------------------

void UI_Page_OtherUser_Info::OnClickTab(int index) {
  // A tap on the current tab is ignored, so it does not scroll; an index outside the three tabs
  // would read past the array.
  if (index == TabIndex || index < 0 || index >= kTabCount) return;
  TabIndex = index;
  // All bars are set, not just the tapped one, so that the bar of the newly shown tab marks the
  // right entry.
  for (UI_Common_Tab_Bar* bar : {tabContents[0].tabBar, tabContents[1].tabBar, tabContents[2].tabBar, tabBar})
    if (bar) bar->SetIndex(index, false);
  for (int i = 0; i < kTabCount; ++i)
    if (GameObject* content = tabContents[static_cast<size_t>(i)].objContent) content->SetActive(i == index);
  // Hidden for now; UpdateStickyBar decides again from the new tab's scroll position.
  if (tabBar) tabBar->gameObject().SetActive(false);
  if (TabIndex != TAB_WORLD) {
    ScrollToTop();
  } else if (scrollWorld && tabContents[0].contentsUserInfo) {
    // The worlds tab comes back with its header at the start of the view.
    scrollWorld->StopMovement();
    scrollWorld->SnapTo(tabContents[0].contentsUserInfo->transform());
  }
}

// Acts on the visible tab only. The recycling lists go through ListPage, while the worlds tab is
// an ordinary scroll view that is stopped first, so leftover movement does not carry it away
// again.
void UI_Page_OtherUser_Info::ScrollToTop() {
  if (TabIndex == TAB_WORLD_CATEGORY) {
    ListPage::ScrollToTop(scrollWorldCategory);
  } else if (TabIndex == TAB_NOVEL) {
    ListPage::ScrollToTop(scrollNovel);
  } else if (scrollWorld && scrollWorld->content()) {
    scrollWorld->StopMovement();
    // The vertical position runs from 0 at the bottom to 1 at the top.
    scrollWorld->SetVerticalNormalizedPosition(1);
  }
}

void UI_Page_OtherUser_Info::LateUpdate() { UpdateStickyBar(); }

// Works out from the current scroll position whether the tab's own bar has left the view, and so
// keeps no state that could go stale between tabs.
void UI_Page_OtherUser_Info::UpdateStickyBar() {
  if (!tabBar) return;
  bool show = false;
  const sTabContents& tc = tabContents[static_cast<size_t>(TabIndex)];
  if (TabIndex == TAB_WORLD) {
    // The comparison is strict: with a header 600 high, the bar is hidden at 600 and appears just
    // beyond it.
    show = scrollWorld && scrollWorld->content() &&
           scrollWorld->content()->transform().anchoredPosition.y > TOP_CONTENT_HEIGHT;
  } else {
    InfinityScrollView* list = TabIndex == TAB_NOVEL ? scrollNovel : scrollWorldCategory;
    platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr;
    if (rect && tc.contentsUserInfo)
      show = rect->contentPosition() > TOP_CONTENT_HEIGHT || !tc.contentsUserInfo->gameObject().activeSelf();
  }
  // Touches the object only when its state really changes, since this check is repeated all the
  // time.
  if (tabBar->gameObject().activeSelf() != show) tabBar->gameObject().SetActive(show);
}

bool UI_Page_OtherUser_Info::IsStickyBarShown() const { return tabBar && tabBar->gameObject().activeSelf(); }

// ---- world-building pages -------------------------------------------------------------------------

void UI_Page_OtherUser_Info::OnClickSort(int index) {
  const eListSortType sort = index == 1 ? eListSortType::Like : eListSortType::Create;
  // A new order starts again at page 1 and replaces the rows instead of adding to them.
  StartRoutine(JobCategoryPage(1, sort, true));
}

void UI_Page_OtherUser_Info::OnReachEndOfCategory() {
  // Stops when the last page is in, while a request is out, or before the first fill. The middle
  // test keeps one page from being asked for and added twice.
  if (isEndOfData_Category || isCommunicating_Category || !isSetupData) return;
  StartRoutine(JobCategoryPage(curPage_Category + 1, sortType, false));
}

// Serves both a changed sort order, with replace true, and the next page, with replace false. It
// notes the old order and the epoch before waiting, so that it can restore the order on refusal
// and recognise a list that was refilled meanwhile.
Routine UI_Page_OtherUser_Info::JobCategoryPage(int page, eListSortType sort, bool replace) {
  const eListSortType before = sortType;
  const int epoch = categoryEpoch_;
  isCommunicating_Category = true;
  if (replace) sortType = sort;
  const eMyType mine = IsMine() ? eMyType::My : eMyType::Other;
  const auto answer = co_await Net().Await(&WorldRequests::ReqWorldCategoryDetailList_UserKey, mine, int32_t{user_key},
                                           sort, int32_t{page}, int32_t{kCategoryPageSize});
  // Cleared before the answer is judged, so a refusal does not block later paging.
  isCommunicating_Category = false;
  if (const int code = AnswerCode(answer); code != 0) {
    if (iGame) iGame->HandleCommonError(code);
    // A refused sort keeps the order the list shows; a refused page keeps its counter, to be asked again.
    if (replace) {
      sortType = before;
      if (categoryTabBar) categoryTabBar->SetIndex(before == eListSortType::Like ? 1 : 0, false);
    }
    co_return;
  }
  const std::vector<HomeModuleWorldDetailStructure>& records = answer.reply->worlddetail.data;
  if (replace) {
    // The fill resets the page counter, the end flag and the epoch, so nothing below is needed for
    // a replaced list.
    SetData_WorldCategory(records);
    co_return;
  }
  // A page asked for a list filled since is dropped.
  if (epoch != categoryEpoch_) co_return;
  // Moves on only once the page is accepted, which is why the next request can simply use the
  // counter plus one.
  curPage_Category = page;
  if (records.empty()) {
    isEndOfData_Category = true;
    co_return;
  }
  // With a page size of 10, for instance, 7 records end the list and 10 leave it open.
  if (static_cast<int>(records.size()) < kCategoryPageSize) isEndOfData_Category = true;
  if (scrollWorldCategory) scrollWorldCategory->AddData(PageRows(records));
}

void UI_Page_OtherUser_Info::OnAddCategoryCell(GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_World_Detail_Info>();
  if (!card) return;
  if (iGameUI) card->InitAfterCreation(iGameUI);
  card->onClickSeeMore = platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(
      Ref(), [this](UI_ContentsUnit_World_Detail_Info* shown) {
        if (!shown || !scrollWorldCategory) return;
        // Cells are recycled, so the record is looked up from the card's index at the moment of
        // the tap and not when the cell is added.
        const std::vector<CellRow>& rows = scrollWorldCategory->Datas();
        // The list may have been refilled with fewer rows since the card was given its index.
        if (shown->index < 0 || static_cast<size_t>(shown->index) >= rows.size()) return;
        // The shared pointer keeps the record alive during the call that receives its raw address;
        // it is null for a placeholder row.
        auto record = rows[static_cast<size_t>(shown->index)]->Data<HomeModuleWorldDetailStructure>();
        IWorldFunction* function = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
        if (record && function) function->GoToWorldCategoryDetail(record.get());
      });
}

// ---- novels -------------------------------------------------------------------------------------------

void UI_Page_OtherUser_Info::OnReachEndOfNovel() {
  if (isEndOfData_Novel || isCommunicating_Novel || !isSetupData) return;
  StartRoutine(JobNovelPage(curPage_Novel + 1));
}

// Fetches one further page of books and adds it in pairs. The counter and the end flag change only
// if the list is still the one the page was asked for.
Routine UI_Page_OtherUser_Info::JobNovelPage(int page) {
  const int epoch = novelEpoch_;
  isCommunicating_Novel = true;
  // A copy, so the request keeps the name it was started with even if SetData_Novel stores another
  // while it waits.
  const std::string nick = nickName;
  const auto answer =
      co_await Net().Await(&AccountRequests::ReqOtherMainBookList, nick, int32_t{page}, int32_t{kNovelPageSize});
  isCommunicating_Novel = false;
  // A refused page keeps its counter: the next end of the list asks for it again.
  if (const int code = AnswerCode(answer); code != 0) {
    if (iGame) iGame->HandleCommonError(code);
    co_return;
  }
  if (epoch != novelEpoch_) co_return;
  curPage_Novel = page;
  const std::vector<BookStructure>& books = answer.reply->booklist.data;
  if (books.empty()) {
    isEndOfData_Novel = true;
    co_return;
  }
  if (static_cast<int>(books.size()) < kNovelPageSize) isEndOfData_Novel = true;
  // Each page is paired on its own, so an odd number of books leaves a half-filled row at the end
  // of that page.
  if (scrollNovel) scrollNovel->AddData(PairRows(books));
}

void UI_Page_OtherUser_Info::OnAddNovelCell(GameObject& cell) {
  auto* pair = cell.GetComponent<UI_ContentsUnit_Book_Pair>();
  if (!pair) return;
  if (iGameUI) pair->InitAfterCreation(iGameUI);
  pair->onClickBook = platform::BindToOwner<const BookStructure&>(Ref(), [this](const BookStructure& book) {
    // The flag is set inside JobOpenBook and tested here, before another routine is started.
    if (bookOpening_) return;
    StartRoutine(JobOpenBook(book.book_key));
  });
}

Routine UI_Page_OtherUser_Info::JobOpenBook(int32_t bookKey) {
  // One book opens at a time: a second tap while its page is asked for opens nothing more.
  bookOpening_ = true;
  const auto answer = co_await Net().Await(&ReadingRequests::ReqBookPage, bookKey);
  // Cleared before the code is checked, so a refused book does not keep the others from being
  // opened.
  bookOpening_ = false;
  if (const int code = AnswerCode(answer); code != 0) {
    if (iGame) iGame->HandleCommonError(code);
    co_return;
  }
  if (!iGame) co_return;
  auto param = std::make_shared<NovelStateParam>();
  // The answer ends with this routine, so the new screen gets its own copy of the page.
  param->data = *answer.reply;
  PushOverCurrent(*iGame, eScreenTarget::Novel, param);
}

// ---- report menu ---------------------------------------------------------------------------------------

void UI_Page_OtherUser_Info::OnClickMenu(int index) {
  IWorldUser* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  if (index == kMenuReport && iGame) {
    // A report needs a signed-in user, so without a token the login screen is pushed instead, and
    // the report has to be chosen again afterwards.
    if (!user || !user->HasToken()) {
      PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    } else {
      auto param = std::make_shared<ReportStateParam>();
      // The target is this profile, named by both the key and the nickname from the last fill.
      param->reportType = eReportType::User;
      param->targetKey = user_key;
      param->strTarget = nickName;
      PushOverCurrent(*iGame, eScreenTarget::Report, param);
    }
  } else {
    Debug::Log(platform::text::Format("[{0}] is not managed!", index));
  }
  if (modalMenu) modalMenu->Hide();
}

// ---- template --------------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_OtherUser_Info::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_OtherUser_Info>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  for (int i = 0; i < kTabCount; ++i) {
    const auto at = static_cast<size_t>(i);
    sTabContents& tc = page->tabContents[at];
    if (i == TAB_WORLD) {
      GameObject* content = GameObject::Create(kTabNames[at], root.get());
      content->transform().Stretch();
      // Leaves room for the top bar above the scrolling area.
      content->transform().SetOffsetMax({0, -ListPage::kTopBarHeight});
      page->scrollWorld = content->AddComponent<CustomScrollRect>();
      platform::VerticalLayoutGroup* column = parts::ScrollColumn(content, 0);
      GameObject* inner = &column->gameObject();
      page->scrollWorld->SetContent(inner);
      tc.objContent = content;
      tc.contentsUserInfo = UI_Contents_OtherUser_Info::BuildUnder(inner, "ContentsUserInfo");
      // Pivoted at its top edge: the worlds tab snaps back to it.
      tc.contentsUserInfo->transform().pivot = {0.5f, 1};
      tc.tabBar = AdoptTabBar(inner, "TabBar", kTabCount);
      std::unique_ptr<GameObject> owner = UI_ContentsUnit_Workroom_WorldList::BuildTemplate();
      owner->SetName("OwnerWorldList");
      page->ownerWorldList = inner->Adopt(std::move(owner))->GetComponent<UI_ContentsUnit_Workroom_WorldList>();
      std::unique_ptr<GameObject> member = UI_ContentsUnit_Workroom_WorldList::BuildTemplate();
      member->SetName("MemberWorldList");
      page->memberWorldList = inner->Adopt(std::move(member))->GetComponent<UI_ContentsUnit_Workroom_WorldList>();
      continue;
    }
    const bool novels = i == TAB_NOVEL;
    const ListPage::List list = ListPage::BuildList(
        *root, {.listName = kTabNames[at],
                .cellTemplate = novels ? ListPage::CellTemplate<UI_ContentsUnit_Book_Pair>()
                                       : ListPage::CellTemplate<UI_ContentsUnit_World_Detail_Info>()});
    tc.objContent = &list.view->gameObject();
    tc.contentsUserInfo = UI_Contents_OtherUser_Info::BuildUnder(list.content, "ContentsUserInfo");
    tc.tabBar = AdoptTabBar(list.content, "TabBar", kTabCount);
    // These cells stand ahead of the data in this order: header, tab bar, then a spacer for novels
    // or the sort bar for world-building pages. Both lists have three, and BeginRows has to add as
    // many placeholders, so a cell added here needs a change there.
    std::vector<platform::ObjectRef> fixed = {&tc.contentsUserInfo->gameObject(), &tc.tabBar->gameObject()};
    if (novels) {
      fixed.emplace_back(parts::Place("ObjListTop", list.content, {}, {1080, 20}));
      page->scrollNovel = list.view;
    } else {
      page->categoryTabBar = AdoptTabBar(list.content, "CategoryTabBar", 2);
      fixed.emplace_back(&page->categoryTabBar->gameObject());
      page->scrollWorldCategory = list.view;
    }
    // Built hidden and kept out of the fixed cells; the SetData methods put it in front of the
    // data only when there are no records.
    GameObject* empty = parts::Place("ObjEmpty", list.content, {}, {1080, kEmptyHeight});
    platform::Text* emptyText = parts::Label("TxtEmpty", empty);
    empty->SetActive(false);
    (novels ? page->objEmpty_Novel : page->objEmpty_Category) = empty;
    (novels ? page->textEmpty_Novel : page->textEmpty_Category) = emptyText;
    list.view->objPrecedeCells = std::move(fixed);
  }
  std::unique_ptr<GameObject> sticky =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
  sticky->SetName("StickyTabBar");
  sticky->GetComponent<UI_Common_Tab_Bar>()->isInitOnAwake = false;
  // Adopted by the root and not by a list, so it stays in place while the content scrolls.
  page->tabBar = root->Adopt(std::move(sticky))->GetComponent<UI_Common_Tab_Bar>();
  // Built for one entry, the report item that InitAfterCreation sets.
  std::unique_ptr<GameObject> menu = UI_Contents_Modal_Menu::BuildTemplate(1);
  menu->SetName("ModalMenu");
  page->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
