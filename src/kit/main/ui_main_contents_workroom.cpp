/*
 * Shows the user's worlds, world entries and novels in three tabs under a banner, and builds the
 * object tree for that view. Initialize takes the game's interfaces, wires the rows and
 * pull-to-refresh checkers and selects the first tab; separate coroutines send the requests and
 * pass the replies to the lists. The world and novel tabs load one page per list, while the
 * entries list loads further pages at its end and can be sorted two ways. Its first pages share
 * one request counter, so only the newest reply counts, and a reload answered while the view is
 * inactive is held until OnEnable.
 */
#include "kit/main/ui_main_contents_workroom.h"

#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/main/ui_contents_unit_workroom_novel_list.h"
#include "kit/main/ui_contents_unit_workroom_world_list.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "kit/world/world_restriction_help.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_list_messages.h"
#include "net/service_requests.h"
#include "net/shop_requests.h"
#include "net/world_requests.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"

namespace UI {

using platform::GameObject;
using platform::Routine;
using platform::Vector2;
using Entry = HomeModuleWorldDetailStructure;

namespace {

// Has to agree with the number of labels set in Awake and of contents put in objTabContents by
// BuildTemplate.
constexpr int kTabCount = 3;
constexpr int kSortTabCount = 2;
// The worldauthlist kind of the worlds the user joined.
constexpr int32_t kJoinedWorlds = 2;
constexpr char kMyBookListType[] = "1";
constexpr float kTabBarHeight = 120;
constexpr float kDashboardHeight = 160;
constexpr float kRequestButtonHeight = 100;
constexpr Vector2 kSortBarSize{1080, 100};
constexpr Vector2 kEmptySize{1080, 400};
constexpr Vector2 kAdSize{1080, 200};
constexpr float kRowSpacing = 30;

// A row without an entry. SetCategoryList puts one in the row list for each leading cell, so that
// rows and cells keep the same positions.
CellRow BlankRow() { return std::make_shared<CellDataContainer>(); }

// Gives null for a null row or one that holds no entry, so callers test the result before they use
// it.
std::shared_ptr<Entry> EntryOf(const CellRow& row) { return row ? row->Data<Entry>() : nullptr; }

// Copies the entry into an object of the row's own, so the row does not depend on the reply it
// came from. ChangeLike and ChangeCommentCount later edit this copy.
CellRow EntryRow(const Entry& entry) {
  CellRow row = std::make_shared<CellDataContainer>();
  row->SetData(std::make_shared<Entry>(entry));
  return row;
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Main_Contents_Workroom::Awake() {
  Base::Awake();
  if (tabBar) {
    tabBar->SetText({TxtMgr::Get("MyWorld"), TxtMgr::Get("MyCategory"), TxtMgr::Get("MyBook")});
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
  }
  if (categoryTabBar) {
    categoryTabBar->SetText({TxtMgr::Get("Sort_Recent"), TxtMgr::Get("Sort_Like")});
    categoryTabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(),
        [this](int index, int prev, std::function<void()> done) { OnClickTab_Category(index, prev, std::move(done)); });
  }
  ListPage::BindList(
      Ref(), scrollCategory, [this](GameObject& cell) { OnAddUnit_Category(cell); },
      [this] { OnReachEndOfScroll_Category(); });
  if (textRequestListBtn) textRequestListBtn->text = TxtMgr::Get("Btn_World_Request_List");
  if (textWriterGuide) textWriterGuide->text = TxtMgr::Get("Writer_Guide");
  if (textWriterRegistBtn) textWriterRegistBtn->text = TxtMgr::Get("Btn_Regist_Writer");
  if (textDashboardDesc) textDashboardDesc->text = TxtMgr::Get("Dashboard_Guide_0");
  if (btnRequestList)
    btnRequestList->onClick().Subscribe(lifetime(), [this] {
      // Read at the moment of the tap, so the action may be set long after Awake. While it is
      // empty the tap does nothing.
      if (screens.requestList) screens.requestList();
    });
  if (btnWriterRegist)
    btnWriterRegist->onClick().Subscribe(lifetime(), [this] {
      if (iFunction) iFunction->GoToWriterRegister();
    });
  if (btnDashboard)
    btnDashboard->onClick().Subscribe(lifetime(), [this] {
      if (screens.dashboard) screens.dashboard();
    });
  // The banner is always shown; the tabs' content starts below it.
  if (rtfDashboard) rtfDashboard->SetActive(true);
  if (rtfRoot && rtfDashboard) {
    platform::RectTransform& rt = rtfRoot->transform();
    // Moves only the top edge: from a top offset of 0 and a banner height of 160 the new offset is
    // -160. The change is relative, so running it a second time would lower the content again.
    rt.SetOffsetMax({rt.offsetMax().x, rt.offsetMax().y - rtfDashboard->transform().sizeDelta.y});
  }
}

// A null game leaves iUser and iFunction null; the loaders and the tap handlers test them before
// use.
void UI_Main_Contents_Workroom::Initialize(IGame* game) {
  game_ = game;
  auto* ui = dynamic_cast<IGameUI*>(game);
  if (ui) InitAfterCreation(ui);
  iUser = game ? game->GetWorld<IWorldUser>() : nullptr;
  iFunction = game ? game->GetWorld<IWorldFunction>() : nullptr;
  if (imgDashboard && ui) imgDashboard->sprite = ui->GetSprite("image_studio_dashboard");
  for (UI_ContentsUnit_Workroom_WorldList* row : {ownerWorldList, memberWorldList})
    if (row) row->Init(game, &screens);
  for (UI_ContentsUnit_Workroom_NovelList* row : {writingNovelList, allNovelList})
    if (row) row->Init(game, &screens);
  if (scrollCategory) {
    scrollCategory->iUI = ui;
    // The sort bar has to be the first leading cell, because SetCategoryList starts its rows with
    // a blank one for it and adds the banner and the empty block behind it.
    if (categoryTabBar) scrollCategory->AddPrecedeCell(&categoryTabBar->gameObject());
  }
  // Each checker reloads the list of its own tab, and the coroutine Reload starts for that tab
  // ends the refresh on the same checker.
  ListPage::BindRefresh(Ref(), game, topCheckerWorld, [this] { return Reload(kTabWorld); });
  ListPage::BindRefresh(Ref(), game, topCheckerWorldCategory, [this] { return Reload(kTabCategory); });
  ListPage::BindRefresh(Ref(), game, topCheckerNovel, [this] { return Reload(kTabNovel); });
  if (tabBar) tabBar->SetIndex(kTabWorld, false);
  // Called directly so that the first tab's content is switched on and the others off, whatever
  // state the template left them in.
  OnClickTab(kTabWorld, -1, nullptr);
}

void UI_Main_Contents_Workroom::OnEnable() {
  Base::OnEnable();
  if (!datas) return;
  std::vector<Entry> held = std::move(*datas);
  // Moving the vector out leaves the optional itself still set, so without this reset the next
  // OnEnable would replace the list with an empty one. It also comes before SetCategoryList, which
  // activates this object: should that lead back here, nothing is left to deliver.
  datas.reset();
  SetCategoryList(held);
}

void UI_Main_Contents_Workroom::ScrollToTop() {
  switch (TabIndex()) {
    case kTabWorld:
      // A normalized position of 1 is the top of the list.
      if (scrollWorld) scrollWorld->SetVerticalNormalizedPosition(1);
      break;
    case kTabCategory:
      ListPage::ScrollToTop(scrollCategory);
      break;
    default:
      if (scrollNovel) scrollNovel->SetVerticalNormalizedPosition(1);
      break;
  }
}

// ---- tabs ---------------------------------------------------------------------------------------

int UI_Main_Contents_Workroom::TabIndex() const {
  const int index = tabBar ? tabBar->TabIndex() : 0;
  // A missing tab bar or a negative index counts as tab 0, so callers can compare the result with
  // the tab constants without a special case.
  return index < 0 ? 0 : index;
}

// An index outside 0 to 2 is ignored and the present tab stays. The previous index goes in as -1,
// which OnClickTab does not read.
void UI_Main_Contents_Workroom::ForceClickTab(int index) {
  if (index < 0 || index >= kTabCount) return;
  // The selection and the content together: the caller expects that tab to be the one shown.
  if (tabBar) tabBar->SetIndex(index, false);
  OnClickTab(index, -1, nullptr);
}

// Switches on the content whose position equals the index and switches off the rest. It sends no
// request, so a tab shows whatever the last load left in it.
void UI_Main_Contents_Workroom::OnClickTab(int index, int, std::function<void()> onFinish) {
  for (int i = 0; i < static_cast<int>(objTabContents.size()); ++i)
    if (objTabContents[i]) objTabContents[i]->SetActive(i == index);
  // Checked at each opening of the tab, so a user who has become a writer since the last load gets
  // the novels in place of the guide.
  if (index == kTabNovel) ShowNovelOrGuide();
  if (onFinish) onFinish();
}

// Exactly one of the two objects ends up active when both exist. A missing user counts as no
// writer and gets the guide.
void UI_Main_Contents_Workroom::ShowNovelOrGuide() {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  const bool isWriter = user && user->IsWriter();
  if (objNovelContent) objNovelContent->SetActive(isWriter);
  if (objNoWriter) objNoWriter->SetActive(!isWriter);
}

// ---- loading ------------------------------------------------------------------------------------

bool UI_Main_Contents_Workroom::IsShowAdsNative() const { return iApp && iApp->IsShowAdsNative(); }

void UI_Main_Contents_Workroom::StartOnHost(Routine routine) {
  // The routine belongs to the game's object, not to this view, so it can go on while the view is
  // inactive; SetCategoryListImpl holds its reply for that case. It can also outlive the view,
  // which is why the loaders check Alive after an await.
  if (game_) game_->SurrogateMono().StartRoutine(std::move(routine));
}

bool UI_Main_Contents_Workroom::Reload(int tab) {
  // Raised before the routine starts, because without a token the routine comes to EndReload with
  // no reply to wait for, and EndReload does nothing while the flag is down.
  isReloading = true;
  switch (tab) {
    case kTabWorld:
      StartOnHost(SetWorldListImpl());
      break;
    case kTabCategory:
      StartOnHost(SetCategoryListImpl());
      break;
    default:
      StartOnHost(SetNovelListImpl());
      break;
  }
  return true;
}

// Loads that were not marked as a reload pass through here as well and leave the checker alone, so
// the loaders can call this on each finished path without asking how they were started.
void UI_Main_Contents_Workroom::EndReload(ScrollTopChecker* checker) {
  if (!isReloading) return;
  if (checker) checker->SetCompleted();
  isReloading = false;
}

Routine UI_Main_Contents_Workroom::SetAllDataImpl(bool isReload) {
  // Kept in the coroutine's own frame, so it can still be asked once the view is gone. After an
  // await no member may be touched before Alive has been checked.
  platform::OwnerRef self = Ref();
  isReloading = isReload;
  // The three loads run one after another: each is awaited to its end before the next one starts.
  co_await SetWorldListImpl();
  if (!self.Alive()) co_return;
  co_await SetNovelListImpl();
  if (!self.Alive()) co_return;
  co_await SetCategoryListImpl();
}

// The routines run on the host's runner: each awaits its replies and goes on only while the view lives.
Routine UI_Main_Contents_Workroom::SetWorldListImpl() {
  platform::OwnerRef self = Ref();
  if (objAdBannerWorld) objAdBannerWorld->SetActive(IsShowAdsNative());
  // Without a token no request is sent and the rows keep what they show, but a pull-to-refresh
  // still has to be ended.
  if (!iUser || !iUser->HasToken()) {
    EndReload(topCheckerWorld);
    co_return;
  }
  HttpConnector& net = HttpConnector::Instance();
  const RequestAnswer<MyWorldMakeList_Ack> made =
      co_await net.Await(&ServiceRequests::ReqMyWorldMakeList, true, 1, kRowRequestCount);
  if (!self.Alive()) co_return;
  // A failed request or a nonzero err skips just this row, which keeps its earlier content; the
  // joined worlds are asked for all the same.
  if (made.ok() && made.reply->result.err == 0 && ownerWorldList)
    ownerWorldList->SetData(made.reply->worldlist.data, TxtMgr::Get("Page_World_List_Created"),
                            TxtMgr::Get("Empty_Created_World"), UI_ContentsUnit_Workroom_WorldList::kOwnOwner, 0);
  platform::Task<RequestAnswer<WorldViewList_Ack>> joinedTask =
      net.Await(&ShopRequests::ReqWorldViewList, kJoinedWorlds, true, 1, kRowRequestCount);
  // Done before the second reply is awaited, so an open novel tab does not have to wait for the
  // joined worlds to show the right side.
  if (TabIndex() == kTabNovel) ShowNovelOrGuide();
  const RequestAnswer<WorldViewList_Ack> joined = co_await std::move(joinedTask);
  if (!self.Alive()) co_return;
  if (joined.ok() && joined.reply->result.err == 0 && memberWorldList)
    memberWorldList->SetData(joined.reply->worldlist.data, TxtMgr::Get("Page_World_List_Joined"),
                             TxtMgr::Get("Empty_Joined_World"), UI_ContentsUnit_Workroom_WorldList::kOwnJoin, 0);
  EndReload(topCheckerWorld);
}

// Takes the same steps as SetWorldListImpl: first the novels being written, then all of the user's
// novels, each in its own row and each free to fail without stopping the other.
Routine UI_Main_Contents_Workroom::SetNovelListImpl() {
  platform::OwnerRef self = Ref();
  if (objAdBannerNovel) objAdBannerNovel->SetActive(IsShowAdsNative());
  if (!iUser || !iUser->HasToken()) {
    EndReload(topCheckerNovel);
    co_return;
  }
  HttpConnector& net = HttpConnector::Instance();
  const RequestAnswer<MyBookWritingList_Ack> writing =
      co_await net.Await(&HomeRequests::ReqBookWritingList, true, 1, kRowRequestCount);
  if (!self.Alive()) co_return;
  if (writing.ok() && writing.reply->result.err == 0 && writingNovelList)
    writingNovelList->SetData(writing.reply->booklist.data, TxtMgr::Get("MyWritingBook"),
                              TxtMgr::Get("Noti_No_Writing_Book"), true);
  platform::Task<RequestAnswer<MyBookList_Ack>> allTask =
      net.Await(&ServiceRequests::ReqMyMainBookList, true, 1, kRowRequestCount);
  if (TabIndex() == kTabNovel) ShowNovelOrGuide();
  const RequestAnswer<MyBookList_Ack> all = co_await std::move(allTask);
  if (!self.Alive()) co_return;
  if (all.ok() && all.reply->result.err == 0 && allNovelList)
    allNovelList->SetData(all.reply->booklist.data, TxtMgr::Get("MyTotalBook"), TxtMgr::Get("Noti_No_Book"), false);
  EndReload(topCheckerNovel);
}

Routine UI_Main_Contents_Workroom::SetCategoryListImpl() {
  platform::OwnerRef self = Ref();
  if (objAdBannerCategory) objAdBannerCategory->SetActive(IsShowAdsNative());
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  // The user's record is needed besides the token, because the request below names the user by
  // user_key.
  if (!iUser || !iUser->HasToken() || !user) {
    EndReload(topCheckerWorldCategory);
    co_return;
  }
  // Taking a new number makes each earlier first page, and each further page still out, stale. If
  // a reload takes 5 and a tap on a sort tab takes 6 before the reply arrives, the reply to 5
  // finds the counter at 6 and changes nothing in the list.
  const uint32_t request = ++firstPageRequest_;
  // While this is set OnReachEndOfScroll_Category asks for no further page, since the list it
  // would extend is about to be replaced.
  firstPageOut_ = true;
  const RequestAnswer<HomeModuleWorldDetailList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryDetailList_UserKey, eMyType::My, user->user_key, sortType, 1, kCategoryPageSize);
  if (!self.Alive()) co_return;
  // Only the last first page asked counts; a refused one leaves the shown list as it was, free to page on.
  if (request == firstPageRequest_) {
    // Lowered by the newest request alone. A stale reply leaves it up, because a newer first page
    // may still be out.
    firstPageOut_ = false;
    if (answer.ok() && answer.reply->result.err == 0) {
      if (gameObject().activeInHierarchy()) {
        // Drops entries held from an earlier reply; otherwise the next OnEnable would put them
        // over the newer list shown now.
        datas.reset();
        SetCategoryList(answer.reply->worlddetail.data);
      } else {
        // Replaces what an earlier reply may have left here, so OnEnable shows the newest entries
        // only.
        datas = answer.reply->worlddetail.data;
      }
    }
  }
  // Also reached with a stale or refused reply, so that the pull-to-refresh ends in those cases
  // too.
  EndReload(topCheckerWorldCategory);
}

// ---- the entries list ---------------------------------------------------------------------------

void UI_Main_Contents_Workroom::SetActiveForDataSetting(bool active) {
  // Works in pairs around a fill: true switches on the view and the entries tab, false puts them
  // back. The size test keeps a shorter content list from being read past its end.
  GameObject* content = objTabContents.size() > kTabCategory ? objTabContents[kTabCategory] : nullptr;
  if (active) {
    // Holds the view's own active state until the closing call. The pairs must not be nested,
    // because an inner call would store true here and an inactive view would stay on.
    isActive_Caching = gameObject().activeSelf();
    gameObject().SetActive(true);
    if (content) content->SetActive(true);
    return;
  }
  // Taken from the tab bar and not from a saved state, so the entries content stays on only if its
  // tab is the selected one.
  if (content) content->SetActive(TabIndex() == kTabCategory);
  gameObject().SetActive(isActive_Caching);
}

// Replaces the whole list with a first page. The rows open with a blank one for each leading cell:
// two entries without an ad give blank, entry, entry, while no entries with an ad give three
// blanks, for the sort bar, the banner and the empty block.
void UI_Main_Contents_Workroom::SetCategoryList(const std::vector<Entry>& entries) {
  SetActiveForDataSetting(true);
  std::vector<CellRow> rows{BlankRow()};
  const bool ads = IsShowAdsNative();
  if (scrollCategory && objAdBannerCategory) {
    // The leading cells go in list order: sort bar, ad banner, empty block.
    scrollCategory->RemovePrecedeCell(objAdBannerCategory);
    // Both cells come out before either goes in. If the empty block stayed from the last fill, a
    // banner added now would land behind it and the order would be wrong.
    if (objEmpty_Category) scrollCategory->RemovePrecedeCell(objEmpty_Category);
    if (ads) {
      scrollCategory->AddPrecedeCell(objAdBannerCategory);
      objAdBannerCategory->SetActive(true);
      rows.push_back(BlankRow());
    }
  }
  for (const Entry& entry : entries) rows.push_back(EntryRow(entry));
  if (entries.empty()) {
    rows.push_back(BlankRow());
    if (scrollCategory && objEmpty_Category) scrollCategory->AddPrecedeCell(objEmpty_Category);
    if (textEmpty_Category) textEmpty_Category->text = TxtMgr::Get("Desc_No_Write_Category_Detail");
  } else if (scrollCategory && objEmpty_Category) {
    scrollCategory->RemovePrecedeCell(objEmpty_Category);
  }
  if (objEmpty_Category) objEmpty_Category->SetActive(entries.empty());
  // A further page still out belongs to the list these rows replace.
  nextPageRoutine_.Stop();
  // Counts the entries alone. The blank rows stand for leading cells and would distort the size of
  // the page if they were included.
  pager_.SetFirstPage(static_cast<int>(entries.size()));
  // Remembers which sort the shown rows belong to, so that ChangeSort can go back to it when a
  // later sort is refused.
  shownSort_ = sortType;
  if (scrollCategory) {
    scrollCategory->Clear();
    scrollCategory->SetData(rows, iGameUI);
  }
  SetActiveForDataSetting(false);
}

// Gives copies in list order without the blank rows, so changing them does not change the list.
std::vector<Entry> UI_Main_Contents_Workroom::CategoryRecords() const {
  std::vector<Entry> records;
  if (!scrollCategory) return records;
  for (const CellRow& row : scrollCategory->Datas())
    if (auto entry = EntryOf(row)) records.push_back(*entry);
  return records;
}

void UI_Main_Contents_Workroom::OnClickTab_Category(int index, int, std::function<void()> onFinish) {
  if (index >= 0 && index < kSortTabCount) {
    // Index 0, the tab labelled with Sort_Recent, asks for Create, and index 1 asks for Like.
    // Other indexes leave the sort as it is and only run onFinish.
    sortType = index == 0 ? eListSortType::Create : eListSortType::Like;
    // Stops the routine of an earlier tap, so that of two quick taps only the second applies. The
    // new number is taken here and not inside ChangeSort, which makes a first page already out
    // stale from the tap on.
    sortRoutine_.Stop();
    sortRoutine_ = StartRoutine(ChangeSort(sortType, ++firstPageRequest_));
  }
  if (onFinish) onFinish();
}

Routine UI_Main_Contents_Workroom::ChangeSort(eListSortType sort, uint32_t request) {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user || !iUser->HasToken()) co_return;
  firstPageOut_ = true;
  const RequestAnswer<HomeModuleWorldDetailList_Ack> answer = co_await HttpConnector::Instance().Await(
      &WorldRequests::ReqWorldCategoryDetailList_UserKey, eMyType::My, user->user_key, sort, 1, kCategoryPageSize);
  // A newer first page has taken over. The flag, the list and the sort now belong to that request,
  // so nothing may be changed here.
  if (request != firstPageRequest_) co_return;
  firstPageOut_ = false;
  if (answer.ok() && answer.reply->result.err == 0) {
    SetCategoryList(answer.reply->worlddetail.data);
    co_return;
  }
  // The shown entries stay, and so do their sort and its tab: further pages follow what is shown.
  sortType = shownSort_;
  // With Create shown and a refused tap on Like, sortType is back at Create and the bar returns to
  // index 0.
  if (categoryTabBar) categoryTabBar->SetIndex(shownSort_ == eListSortType::Like ? 1 : 0, false);
}

void UI_Main_Contents_Workroom::OnReachEndOfScroll_Category() {
  if (firstPageOut_) return;
  // No ticket means the pager wants no page now. The present request number goes along with it, so
  // NextPage can tell whether a first page was asked for in the meantime.
  if (const std::optional<Pager::Ticket> ticket = pager_.Begin())
    nextPageRoutine_ = StartRoutine(NextPage(*ticket, firstPageRequest_));
}

Routine UI_Main_Contents_Workroom::NextPage(Pager::Ticket ticket, uint32_t request) {
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user) {
    // Each return from this routine first hands the ticket back through Fail or Accept, so the
    // pager learns how the page it gave out has ended.
    pager_.Fail(ticket);
    co_return;
  }
  const RequestAnswer<HomeModuleWorldDetailList_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldCategoryDetailList_UserKey, eMyType::My,
                                               user->user_key, sortType, ticket.page, kCategoryPageSize);
  // A first page asked since belongs to another sort or a reload: this page is not added.
  if (request != firstPageRequest_ || !answer.ok() || answer.reply->result.err != 0) {
    pager_.Fail(ticket);
    co_return;
  }
  const std::vector<Entry>& entries = answer.reply->worlddetail.data;
  // Accept comes first so that an empty page is reported to the pager too. If it refuses the
  // ticket, nothing is added.
  if (!pager_.Accept(ticket, static_cast<int>(entries.size())) || entries.empty()) co_return;
  std::vector<CellRow> rows;
  // No blank rows here: the leading cells stand once at the top and were counted with the first
  // page.
  for (const Entry& entry : entries) rows.push_back(EntryRow(entry));
  if (scrollCategory) scrollCategory->AddData(rows);
}

// Wires a cell of the entries list. The handlers are assigned, not added, so a cell that comes
// through here again still has one of each. An object without the card component is left alone.
void UI_Main_Contents_Workroom::OnAddUnit_Category(GameObject& obj) {
  auto* card = obj.GetComponent<UI_ContentsUnit_World_Detail_Info>();
  if (!card) return;
  card->InitAfterCreation(iGameUI);
  card->onClickSeeMore =
      platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(Ref(), [this](UI_ContentsUnit_World_Detail_Info* unit) {
        // The entry is read from the card at the tap and not when the cell is wired, because cells
        // are recycled and one card can show different entries over time.
        if (iFunction && unit && unit->HomeModuleDetailData)
          iFunction->GoToWorldCategoryDetail(&*unit->HomeModuleDetailData);
      });
  card->onClickBlockReason = platform::BindToOwner<int>(Ref(), [this](int detailKey) {
    // One reason at a time: a second tap while it is out asks nothing.
    if (!blockRoutine_.IsRunning()) blockRoutine_ = StartRoutine(ShowBlockReason(detailKey));
  });
  card->onClickBlockRequest = platform::BindToOwner<>(Ref(), [this] { WorldRestrictionHelp::OpenInquiry(iApp); });
}

Routine UI_Main_Contents_Workroom::ShowBlockReason(int32_t worldListDetailKey) {
  const RequestAnswer<BlockDesc_Ack> answer = co_await HttpConnector::Instance().Await(
      &HomeRequests::ReqBlockDesc, eReportType::World_Category, worldListDetailKey);
  // Without a reply, or without a UI to show it on, the tap ends with no message.
  if (!iGameUI || !answer.ok()) co_return;
  const BlockDesc_Ack& ack = *answer.reply;
  // A reply leads to one of three popups: the reason itself for err 0, the server's own text for
  // kErrBlockMessage, and otherwise the bare number, so that an err of 7 reads "Error Code 7".
  if (ack.result.err == 0) {
    auto* popup = iGameUI->ShowUI<UI_Popup_Common_H>();
    if (!popup) co_return;
    popup->Set(TxtMgr::Get("Title_Block_Reason_Title"), ack.block.content, ePopupBtnType::Confirm);
    if (popup->Title()) popup->Title()->text = TxtMgr::Get("Title_Block_Reason_Title");
    if (popup->TextAdditionalDesc()) popup->TextAdditionalDesc()->text = TxtMgr::Get("Title_Block_Reason_Popup_Desc");
  } else if (ack.result.err == kErrBlockMessage) {
    iGameUI->OpenPopupNormal(ack.result.msg, "");
  } else {
    iGameUI->OpenPopupNormal(platform::text::Format("Error Code {0}", ack.result.err), "");
  }
}

// ---- keeping cards in step ----------------------------------------------------------------------

std::shared_ptr<Entry> UI_Main_Contents_Workroom::FindEntry(int32_t worldListDetailKey) const {
  // Gives the object held by the row and not a copy, so what the callers write stays in the list.
  // Blank rows have no entry and never match; null means the key is not among the loaded rows.
  if (!scrollCategory) return nullptr;
  return EntryOf(scrollCategory->Find([worldListDetailKey](const CellRow& r) {
    auto entry = EntryOf(r);
    return entry && entry->world_list_detail_key == worldListDetailKey;
  }));
}

// Writes the values to the row and then to each active card with that key, since a card carries
// data of its own. If the entry has scrolled out of view, the row alone is changed. An entry that
// is not loaded is ignored.
void UI_Main_Contents_Workroom::ChangeLike(int32_t worldListDetailKey, bool isLike, int32_t likeCount) {
  std::shared_ptr<Entry> entry = FindEntry(worldListDetailKey);
  if (!entry) return;
  entry->isLike = isLike;
  entry->like_cnt = likeCount;
  ForEachShownCard(worldListDetailKey, [&](UI_ContentsUnit_World_Detail_Info& card) {
    if (card.HomeModuleDetailData) {
      card.HomeModuleDetailData->isLike = isLike;
      card.HomeModuleDetailData->like_cnt = likeCount;
    }
    card.SetLike(isLike, likeCount);
  });
}

// Takes a difference, unlike ChangeLike, which takes the new total: a count of 12 with a change of
// -1 becomes 11.
void UI_Main_Contents_Workroom::ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount) {
  std::shared_ptr<Entry> entry = FindEntry(worldListDetailKey);
  if (!entry) return;
  entry->comment_cnt += changedCommentCount;
  // The cards are given this finished total and do not add the change themselves, so the count
  // stays right even if a card and its row share the same data.
  const int32_t count = entry->comment_cnt;
  ForEachShownCard(worldListDetailKey, [count](UI_ContentsUnit_World_Detail_Info& card) {
    if (card.HomeModuleDetailData) card.HomeModuleDetailData->comment_cnt = count;
    card.SetCommentCount(count);
  });
}

void UI_Main_Contents_Workroom::ForEachShownCard(int32_t key,
                                                 const std::function<void(UI_ContentsUnit_World_Detail_Info&)>& show) {
  platform::LoopScrollRect* list = scrollCategory ? scrollCategory->RecyclingScrollRect() : nullptr;
  GameObject* content = list ? list->content() : nullptr;
  if (!content) return;
  // Walks the cells that exist now, not the rows. The sort bar, the banner and the empty block are
  // children here too, but they have no card and are passed over.
  for (size_t i = 0; i < content->childCount(); ++i) {
    GameObject* child = content->child(i);
    auto* card = child ? child->GetComponent<UI_ContentsUnit_World_Detail_Info>() : nullptr;
    // An inactive cell can still carry the key of the entry it showed last, so the key alone is
    // not enough to call it shown.
    if (card && card->HomeModuleDetailData && card->world_list_detail_key == key && child->activeSelf()) show(*card);
  }
}

// ---- template -----------------------------------------------------------------------------------

namespace {

// A vertical scroll view filling its tab, with its column and a pull-to-refresh checker.
CustomScrollRect* TabScroll(GameObject* parent, const char* name, ScrollTopChecker*& checker) {
  GameObject* scroll = GameObject::Create(name, parent);
  scroll->transform().Stretch();
  scroll->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kRowSpacing);
  auto* rect = scroll->AddComponent<CustomScrollRect>();
  rect->horizontal = false;
  rect->SetContent(&column->gameObject());
  GameObject* indicator = GameObject::Create("Indicator", scroll);
  indicator->SetActive(false);
  // Handed back through the parameter, because the view keeps the checker to end a refresh later.
  checker = scroll->AddComponent<ScrollTopChecker>();
  checker->scrollRect = rect;
  checker->layoutGroup = column;
  checker->objImg = indicator;
  return rect;
}

GameObject* TabContent(GameObject* parent, const char* name) {
  GameObject* content = GameObject::Create(name, parent);
  content->transform().Stretch();
  return content;
}

// Starts hidden. The world, novel and category loaders set its visibility from IsShowAdsNative
// before they look at the token.
GameObject* AdSlot(GameObject* parent, const char* name) {
  GameObject* ad = parts::Place(name, parent, {}, kAdSize);
  ad->AddComponent<platform::Image>();
  ad->SetActive(false);
  return ad;
}

}  // namespace

// Builds the whole tree first and adds the view last, when all the parts its fields point to
// exist. The caller owns the returned root, and the tree hangs from it.
std::unique_ptr<GameObject> UI_Main_Contents_Workroom::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  GameObject* r = root.get();

  // The banner over every tab; the tabs' root below it.
  GameObject* dashboard = GameObject::Create("Dashboard", r);
  platform::RectTransform& dt = dashboard->transform();
  // Anchors at the top left and top right with the pivot on the top edge make the banner hang down
  // from there. The width of 0 is relative to the anchors, so it spans the parent, while the
  // height is the full 160.
  dt.anchorMin = {0, 1};
  dt.anchorMax = {1, 1};
  dt.pivot = {0.5f, 1};
  dt.sizeDelta = {0, kDashboardHeight};
  GameObject* btnDashboardObj = GameObject::Create("BtnDashboard", dashboard);
  btnDashboardObj->transform().Stretch();
  auto* img = btnDashboardObj->AddComponent<platform::Image>();
  auto* btnDash = btnDashboardObj->AddComponent<platform::Button>();
  platform::Text* dashText = parts::Label("TextDashboardDesc", btnDashboardObj);

  GameObject* contentRoot = GameObject::Create("ContentRoot", r);
  // Covers the whole view for now; Awake lowers its top edge by the banner's height.
  contentRoot->transform().Stretch();

  GameObject* bar =
      contentRoot->Adopt(UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount));
  bar->SetName("TabBar");
  platform::RectTransform& bt = bar->transform();
  bt.anchorMin = {0, 1};
  bt.anchorMax = {1, 1};
  bt.pivot = {0.5f, 1};
  bt.sizeDelta = {0, kTabBarHeight};
  auto* tabs = bar->GetComponent<UI_Common_Tab_Bar>();
  tabs->isInitOnAwake = false;

  GameObject* tabsRoot = GameObject::Create("Tabs", contentRoot);
  tabsRoot->transform().Stretch();
  // Leaves the top 120 units to the tab bar, so that the tabs' content begins below it.
  tabsRoot->transform().SetOffsetMax({0, -kTabBarHeight});

  // Tab 0: the worlds.
  GameObject* worldTab = TabContent(tabsRoot, "TabWorld");
  ScrollTopChecker* worldChecker = nullptr;
  CustomScrollRect* worldScroll = TabScroll(worldTab, "ScrollWorld", worldChecker);
  GameObject* worldColumn = worldScroll->content();
  // The column lays out its children in the order they are created: request button, created
  // worlds, ad, joined worlds.
  platform::Text* requestText = nullptr;
  platform::Button* request =
      parts::TextButton("BtnRequestList", worldColumn, {}, {1000, kRequestButtonHeight}, requestText);
  auto* owner = BuildUnderParent<UI_ContentsUnit_Workroom_WorldList>(worldColumn, "OwnerWorldList");
  GameObject* adWorld = AdSlot(worldColumn, "AdBannerWorld");
  auto* member = BuildUnderParent<UI_ContentsUnit_Workroom_WorldList>(worldColumn, "MemberWorldList");

  // Tab 1: the entries.
  GameObject* categoryTab = TabContent(tabsRoot, "TabCategory");
  ListPage::Layout layout;
  layout.listName = "ScrollCategory";
  // No height is set aside for a top bar, because the sort bar is placed in the list's content and
  // scrolls along with the entries as a leading cell.
  layout.topBarHeight = 0;
  layout.dragSurface = true;
  layout.cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_World_Detail_Info>();
  ListPage::List list = ListPage::BuildList(*categoryTab, layout);
  ScrollTopChecker* categoryChecker = ListPage::AddPullToRefresh(*list.view);
  GameObject* sortBar = list.content->Adopt(
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kSortTabCount));
  sortBar->SetName("SortBar");
  sortBar->transform().sizeDelta = kSortBarSize;
  // The banner and the empty block sit in the content from the start, but SetCategoryList makes
  // them leading cells only when there is an ad to show or no entry.
  GameObject* adCategory = AdSlot(list.content, "AdBannerCategory");
  ListPage::EmptyView empty = ListPage::AddEmptyView(*list.content, "EmptyCategory", "TextEmpty", kEmptySize);

  // Tab 2: the novels, or the writer guide.
  GameObject* novelTab = TabContent(tabsRoot, "TabNovel");
  // The novels and the writer guide fill the same area of the tab, so they must not be active
  // together; ShowNovelOrGuide chooses between them.
  GameObject* novelContent = TabContent(novelTab, "NovelContent");
  ScrollTopChecker* novelChecker = nullptr;
  CustomScrollRect* novelScroll = TabScroll(novelContent, "ScrollNovel", novelChecker);
  GameObject* novelColumn = novelScroll->content();
  auto* writing = BuildUnderParent<UI_ContentsUnit_Workroom_NovelList>(novelColumn, "WritingNovelList");
  GameObject* adNovel = AdSlot(novelColumn, "AdBannerNovel");
  auto* all = BuildUnderParent<UI_ContentsUnit_Workroom_NovelList>(novelColumn, "AllNovelList");
  GameObject* noWriter = TabContent(novelTab, "NoWriter");
  platform::Text* guide = parts::Label("TextWriterGuide", noWriter, {0, 120});
  platform::Text* registText = nullptr;
  platform::Button* regist = parts::TextButton("BtnWriterRegist", noWriter, {0, -60}, {600, 120}, registText);
  noWriter->SetActive(false);

  auto* view = r->AddComponent<UI_Main_Contents_Workroom>();
  // The order is binding: OnClickTab compares a position in this list with the tab index, so it
  // has to follow the tab constants and the labels set in Awake.
  view->objTabContents = {worldTab, categoryTab, novelTab};
  view->tabBar = tabs;
  view->topCheckerWorld = worldChecker;
  view->topCheckerWorldCategory = categoryChecker;
  view->topCheckerNovel = novelChecker;
  view->scrollWorld = worldScroll;
  view->scrollCategory = list.view;
  view->scrollNovel = novelScroll;
  view->btnRequestList = request;
  view->textRequestListBtn = requestText;
  view->ownerWorldList = owner;
  view->memberWorldList = member;
  view->writingNovelList = writing;
  view->allNovelList = all;
  view->objAdBannerWorld = adWorld;
  view->objAdBannerCategory = adCategory;
  view->objAdBannerNovel = adNovel;
  // Awake gives this bar its two labels and its handler, as it does for the main tab bar.
  view->categoryTabBar = sortBar->GetComponent<UI_Common_Tab_Bar>();
  view->objEmpty_Category = empty.obj;
  view->textEmpty_Category = empty.text;
  view->objNovelContent = novelContent;
  view->objNoWriter = noWriter;
  view->btnWriterRegist = regist;
  view->textWriterGuide = guide;
  view->textWriterRegistBtn = registText;
  view->rtfRoot = contentRoot;
  view->rtfDashboard = dashboard;
  view->btnDashboard = btnDash;
  view->imgDashboard = img;
  view->textDashboardDesc = dashText;
  return root;
}

UI_Main_Contents_Workroom* UI_Main_Contents_Workroom::BuildUnder(GameObject* parent, std::string name) {
  return BuildUnderParent<UI_Main_Contents_Workroom>(parent, std::move(name));
}

}  // namespace UI
