/*
 * Runs a book's page: header, world card, chapter list or outside link, and a full-size cover.
 * SetBookData stores the book, fills the menu for author or reader and picks list or link;
 * SetChapterData turns published chapters into rows. Both fill cellDatas_, whose first
 * PROCEDE_CELL_COUNT rows stand for the blocks RegisterBlocks puts ahead of the chapters, and
 * ShowRows hands it to the list. A tapped chapter leads to the viewer, the login, the coin shop or
 * a purchase that ends in the viewer. InitAfterCreation has to come before the data, since it
 * fetches the user and the storage.
 */
#include "reading/ui_page_novel.h"

#include <algorithm>
#include <utility>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/pools/pool_units.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/e_game_state.h"
#include "app/states/state_messages.h"
#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "kit/world/world_restriction_help.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/tween/tween.h"
#include "platform/text/format.h"
#include "reading/reading_share_sheet_part.h"
#include "reading/state_chapter_viewer.h"
#include "reading/ui_contents_novel_page.h"
#include "reading/ui_contents_unit_novel_chapter.h"
#include "services/sign_in/state_login.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

constexpr float kToastSeconds = 1;
constexpr const char* kShareLinkFormat = "book_key%7C{0}";
// The position in this array is the tab's index, as OnClickTab publishes it and SetBottomTab marks
// it. A missing label would leave a null pointer to be handed to TxtMgr::Get.
constexpr const char* kBottomTabLabels[UI_Page_Novel::kBottomTabCount] = {"Bbar_Home", "Bbar_Workroom", "Bbar_Aiimage",
                                                                          "Bbar_MyPage"};
constexpr float kTabBarHeight = 120;
constexpr float kBottomBarHeight = 160;
constexpr Vector2 kLinkSize{1080, 200};
constexpr Vector2 kEmptySize{1080, 400};
constexpr Vector2 kCoverSize{1000, 1400};

// Takes what follows the last slash and cuts it at the last dot: covers/12/front.big.png becomes
// front.big. Without a slash the whole string is the name; without a dot nothing is cut.
std::string FileNameWithoutExtension(const std::string& url) {
  std::string name = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
  if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------

void UI_Page_Novel::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Novel);
    topBar->SetTitle(TxtMgr::Get("Page_Book_Title"));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->onClickMenu = platform::BindToOwner<>(Ref(), [this] {
      if (modalMenu) modalMenu->Show();
    });
  }
  if (tabBarChapter) {
    tabBarChapter->SetText({TxtMgr::Get("Sort_Recent"), TxtMgr::Get("Sort_Registered")});
    tabBarChapter->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prevIndex, std::function<void()> done) {
          OnClickChapterTab(index, prevIndex, std::move(done));
        });
  }
  if (objBookCoverDetail) objBookCoverDetail->SetActive(false);
  if (modalMenu) modalMenu->gameObject().SetActive(false);
  // No callback for the end of the list: SetChapterData receives the chapters in one go, so there
  // is no next page to ask for.
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& view) { OnAddUnit(view); }, nullptr);
  if (worldInfo)
    worldInfo->onClickGotoWorld = platform::BindToOwner<int32_t>(Ref(), [this](int32_t worldKey) {
      // The world home's own opener.
      if (IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr)
        routing->Routes().OpenRoute(EGameState::WorldView, *routing, {worldKey});
    });
  if (novelInfo) {
    novelInfo->onClickBookCover = platform::BindToOwner<const std::shared_ptr<platform::Texture>&>(
        Ref(), [this](const std::shared_ptr<platform::Texture>& cover) { OnClickBookCover(cover); });
    novelInfo->onClickGenre = platform::BindToOwner<int, const std::string&>(
        Ref(), [this](int key, const std::string& genre) { OnClickGenre(key, genre); });
  }
  if (btnBookCover) btnBookCover->onClick().Subscribe(lifetime(), [this] { HideBookCover(); });
  if (btnLink) btnLink->onClick().Subscribe(lifetime(), [this] { OnClickLink(); });
  if (txtChapterList) txtChapterList->text = TxtMgr::Get("List");
  for (int i = 0; i < kBottomTabCount; ++i) {
    if (bottomBar[i].txtName) bottomBar[i].txtName->text = TxtMgr::Get(kBottomTabLabels[i]);
    // i is captured by value, so each button keeps its own index after the loop has moved on.
    if (bottomBar[i].btnTab) bottomBar[i].btnTab->onClick().Subscribe(lifetime(), [this, i] { OnClickTab(i, 0); });
  }
}

void UI_Page_Novel::OnDestroy() {
  // A cover still on its way must not leave the touch-blocking cover up behind the page.
  if (isCoverLoading_ && iGameUI) iGameUI->HideLoadingUI();
  isCoverLoading_ = false;
  HideBookCover();
  Base::OnDestroy();
}

void UI_Page_Novel::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Both are null without a UI, and so they are tested before use: without a user nobody counts as
  // the author, and without storage no cover is loaded.
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  iStorage_ = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  if (scrollView) scrollView->iUI = ui;
  // bookKey_ is read when the reader pulls, so the reload names the book shown at that moment. The
  // handler sends the message and returns; the refresh ends when CompleteReload is called.
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] {
    ReloadMessage reload(eReloadTarget::NovelView);
    reload.targetKey = bookKey_;
    if (iGameState) iGameState->SendMessage(reload, true);
    return true;
  });
  if (novelInfo) novelInfo->InitAfterCreation(ui);
  if (worldInfo) worldInfo->InitAfterCreation(ui);
  if (modalMenu) modalMenu->Init(ui);
  RegisterBlocks();
}

// ---- the book -----------------------------------------------------------------------------------

void UI_Page_Novel::SetBookData(const BookPage_Ack& data, const std::vector<GenreInfo>& tags) {
  data_ = data;
  const BookPageStructure& book = data_.book;
  bookKey_ = book.book_key;
  bookName_ = book.book_nm;
  nickName_ = book.nick_nm;
  genreList_ = tags;
  isProcessingTab_ = false;
  // Kept for OnClickDelete, which refuses to delete a paid book.
  isPaidBook_ = book.book_status == 2;
  if (novelInfo) novelInfo->SetData(data_, tags);
  if (worldInfo) worldInfo->SetData(book, iGameUI);
  // Has to be settled before the menu below is filled, and is used later for restricted chapters.
  // Without a user the page treats the reader as someone other than the author.
  isMyself_ = iUser_ && iUser_->IsMyNickName(book.nick_nm);
  if (topBar) topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Novel);

  if (modalMenu) {
    modalMenu->ResetIndex();
    auto onClick = platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); });
    // The author gets four entries and a reader one, under a constant of its own. OnClickModalMenu
    // therefore looks at isMyself_ before it interprets an index.
    if (isMyself_) {
      modalMenu->SetData(kMenuEdit, MenuIcon::icon_edit, TxtMgr::Get("Title_Edit_Novel"), onClick);
      modalMenu->SetData(kMenuShare, MenuIcon::icon_share, TxtMgr::Get("Modal_Share"), onClick);
      modalMenu->SetData(kMenuAchievement, MenuIcon::icon_achieve, TxtMgr::Get("Modal_Achievement"), onClick);
      modalMenu->SetData(kMenuDelete, MenuIcon::icon_delete_modal, TxtMgr::Get("Modal_Del_Story"), onClick);
    } else {
      modalMenu->SetData(kMenuReaderShare, MenuIcon::icon_share, TxtMgr::Get("Modal_Share"), onClick);
    }
  }
  if (novelInfo) novelInfo->SetFavorite(book.favorite != 0);
  MarkMainTab();

  // The former state decides what must be redrawn. Going from link to chapters rebuilds the rows
  // from the kept chapterList_; staying with chapters shows the rows again only if the blocks
  // changed; a book with a link is cut down to its leading rows.
  const bool wasLink = showLink_;
  showLink_ = !book.link_url.empty();
  if (!showLink_) {
    // The chapter list usually comes first; a book that was read elsewhere until now lists the chapters it kept.
    if (wasLink) {
      SetChapterData(chapterList_, minPaidChapterNo_, isMyself_);
    } else if (RegisterBlocks() && !cellDatas_.empty()) {
      ShowRows();
    }
    return;
  }
  // A book read elsewhere lists no chapters: only the header, the world card and the link.
  showEmpty_ = false;
  // One row each for header, world card and link. The loop numbers them -3, -2 and -1.
  PROCEDE_CELL_COUNT = 3;
  cellDatas_.clear();
  for (int i = 0; i < PROCEDE_CELL_COUNT; ++i) cellDatas_.push_back(LeadingRow(i - PROCEDE_CELL_COUNT));
  RegisterBlocks();
  ShowRows();
}

void UI_Page_Novel::SetChapterData(const std::vector<ChapterStructure>& datas, int minPaidChapterNo, bool isMyBook) {
  // Stored before the link check, so that a book now showing its link still has its chapters when
  // SetBookData finds the link gone. In that call datas is chapterList_ itself, and assigning a
  // vector to itself leaves it as it was.
  chapterList_ = datas;
  minPaidChapterNo_ = minPaidChapterNo;
  if (showLink_) return;
  // A book without a first paid chapter is free throughout.
  const int rowsPaidFrom = isMyBook || minPaidChapterNo <= 0 ? ChapterPageCellData::kNoPaidChapter : minPaidChapterNo;
  // Only finished chapters become rows. The pointers reach into chapterList_, which must not
  // change until the loop below has copied what they point to.
  std::vector<const ChapterStructure*> published;
  for (const ChapterStructure& chapter : chapterList_)
    if (chapter.finish_yn == 1) published.push_back(&chapter);
  // Highest number first, whatever sortType_ holds; ForceSortChapter applies the remembered order
  // again. Chapters with equal numbers keep the order they came in.
  std::stable_sort(published.begin(), published.end(),
                   [](const ChapterStructure* a, const ChapterStructure* b) { return a->chapter_no > b->chapter_no; });
  std::vector<std::shared_ptr<ChapterPageCellData>> chapters;
  for (const ChapterStructure* chapter : published) {
    auto row = std::make_shared<ChapterPageCellData>();
    // One copy per row, so the read and purchase marks set on rows later leave chapterList_ alone.
    row->chapterData = std::make_shared<ChapterStructure>(*chapter);
    row->chapterKey = chapter->chapter_key;
    row->chapterNo = chapter->chapter_no;
    row->minPaidChapterNo = rowsPaidFrom;
    row->isMyself = isMyBook;
    row->date = ChapterPageCellData::DateOf(chapter->create_dt);
    chapters.push_back(std::move(row));
  }
  showEmpty_ = chapters.empty();
  // The fourth leading row is for the empty notice. The count must agree with the blocks
  // RegisterBlocks picks from showEmpty_, since each leading row stands for one of them.
  PROCEDE_CELL_COUNT = showEmpty_ ? 4 : 3;
  cellDatas_.clear();
  for (int i = 0; i < PROCEDE_CELL_COUNT; ++i) cellDatas_.push_back(LeadingRow(i - PROCEDE_CELL_COUNT));
  // The leading rows are the first PROCEDE_CELL_COUNT entries from here on. OnClickChapterTab
  // finds them by position and numbers them so that its sorts keep them there.
  cellDatas_.insert(cellDatas_.end(), chapters.begin(), chapters.end());
  RegisterBlocks();
  ShowRows();
}

// Makes a row without chapterData. Its number is no chapter but a sort key that holds the row in
// place ahead of the chapters.
std::shared_ptr<ChapterPageCellData> UI_Page_Novel::LeadingRow(int sortKey) const {
  auto row = std::make_shared<ChapterPageCellData>();
  row->chapterNo = sortKey;
  return row;
}

// Brings the blocks ahead of the chapters in line with showLink_ and showEmpty_, and returns
// whether they changed. For example, a book that loses its last published chapter goes from
// header, world card and tabs to the same three plus the notice: the lists differ, so the blocks
// are taken off and the wanted ones added again in order. After true, ShowRows has to follow once
// there are rows.
bool UI_Page_Novel::RegisterBlocks() {
  if (!scrollView) return false;
  // In their fixed order: header, world card, tab bar or link, empty notice.
  GameObject* header = novelInfo ? &novelInfo->gameObject() : nullptr;
  GameObject* world = worldInfo ? &worldInfo->gameObject() : nullptr;
  GameObject* tabs = tabBarChapter ? &tabBarChapter->gameObject() : nullptr;
  std::vector<GameObject*> wanted;
  for (GameObject* block : {header, world, showLink_ ? objLink : tabs, showEmpty_ ? objEmptyChapter : nullptr})
    if (block) wanted.push_back(block);
  std::vector<GameObject*> registered;
  for (const platform::ObjectRef& ref : scrollView->objPrecedeCells) registered.push_back(ref.get());
  // The order counts as well as the members. A reference that has lost its object gives null, and
  // wanted holds no nulls, so that is a change too.
  const bool changed = registered != wanted;
  // Taking a block off the list hides it, and only a rebuilt list shows it again: blocks that stay are left alone.
  for (GameObject* block : {header, world, tabs, objLink, objEmptyChapter})
    if (block && (changed || std::find(wanted.begin(), wanted.end(), block) == wanted.end()))
      scrollView->RemovePrecedeCell(block);
  if (changed)
    for (GameObject* block : wanted) scrollView->AddPrecedeCell(block);
  return changed;
}

void UI_Page_Novel::ShowRows() {
  if (!scrollView) return;
  // The new vector holds pointers to the same row objects, so a mark set later through cellDatas_
  // is on the list's row as well.
  std::vector<CellRow> rows(cellDatas_.begin(), cellDatas_.end());
  scrollView->Clear();
  scrollView->SetData(rows, iGameUI);
}

void UI_Page_Novel::SetReadState(int chapterKey) {
  // Leading rows carry no chapterData and are passed over, even if their key should match.
  for (const std::shared_ptr<ChapterPageCellData>& row : cellDatas_) {
    if (row->chapterKey != chapterKey || !row->chapterData) continue;
    // Kept on the row, so that the mark comes back when a recycled view shows it again.
    row->chapterData->chapter_read_view = 1;
    break;
  }
  // The row alone would not change what is on screen, so a view now showing the chapter is marked
  // directly.
  if (UI_ContentsUnit_Novel_Chapter* unit = ShownUnit(chapterKey)) unit->SetRead(true);
}

UI_ContentsUnit_Novel_Chapter* UI_Page_Novel::ShownUnit(int chapterKey) const {
  // Views are recycled, and an inactive one may still carry the key of a chapter it showed before,
  // so only active views count. Null is an ordinary answer: the chapter is scrolled out of sight
  // or not in the list.
  for (const platform::ObjectRef& ref : units_) {
    GameObject* go = ref.get();
    if (!go || !go->activeInHierarchy()) continue;
    auto* unit = go->GetComponent<UI_ContentsUnit_Novel_Chapter>();
    if (unit && unit->ChapterKey() == chapterKey) return unit;
  }
  return nullptr;
}

void UI_Page_Novel::OnAddUnit(GameObject& view) {
  auto* unit = view.GetComponent<UI_ContentsUnit_Novel_Chapter>();
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  unit->onClickView = platform::BindToOwner<UI_ContentsUnit_Novel_Chapter&>(
      Ref(), [this](UI_ContentsUnit_Novel_Chapter& tapped) { OnClickChapter(tapped); });
  // Remembered for ShownUnit, as a reference that can be tested, because the list and not the page
  // owns the view.
  units_.emplace_back(&view);
}

void UI_Page_Novel::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_Novel::ScrollToTop() {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollSpeed);
}

// ---- sorting ------------------------------------------------------------------------------------

void UI_Page_Novel::ForceSortChapter() {
  // OnClickChapterTab takes tab 0 as Create and tab 1 as Register, so this needs the enumerators
  // to be 1 and 2. Another value scrolls the list without sorting it.
  const int index = static_cast<int>(sortType_) - 1;
  if (tabBarChapter) tabBarChapter->SetIndex(index, false);
  OnClickChapterTab(index, -1, nullptr);
}

void UI_Page_Novel::OnClickChapterTab(int index, int, std::function<void()>) {
  // Before any data has come, cellDatas_ can be shorter than the count, and the loops below must
  // not run past its end.
  const int leading = std::min<int>(PROCEDE_CELL_COUNT, static_cast<int>(cellDatas_.size()));
  const auto byNo = [](bool ascending) {
    return [ascending](const std::shared_ptr<ChapterPageCellData>& a, const std::shared_ptr<ChapterPageCellData>& b) {
      return ascending ? a->chapterNo < b->chapterNo : a->chapterNo > b->chapterNo;
    };
  };
  bool sorted = true;
  if (index == 1) {
    sortType_ = eListSortType::Register;
    // For ascending order three leading rows get -3, -2 and -1, which puts them before chapter 1
    // and in their own order.
    for (int i = 0; i < leading; ++i) cellDatas_[i]->chapterNo = i - PROCEDE_CELL_COUNT;
    std::stable_sort(cellDatas_.begin(), cellDatas_.end(), byNo(true));
  } else if (index == 0) {
    sortType_ = eListSortType::Create;
    // For descending order the leading rows need the largest numbers: kNoPaidChapter, then one
    // less, then two less. Chapter numbers have to stay below these. With the negative numbers
    // left in place, header and tabs would sink beneath the last chapter and come out reversed.
    for (int i = 0; i < leading; ++i) cellDatas_[i]->chapterNo = ChapterPageCellData::kNoPaidChapter - i;
    std::stable_sort(cellDatas_.begin(), cellDatas_.end(), byNo(false));
  } else {
    sorted = false;
  }
  if (sorted) ShowRows();
  // Runs for an unknown index too; the list then scrolls with its order unchanged.
  StartRoutine(JobScrollToTabBar());
}

platform::Routine UI_Page_Novel::JobScrollToTabBar() {
  // ShowRows may have refilled the list just now, so it gets one frame before it is told to
  // scroll.
  co_await platform::NextFrame();
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(kTabBarRow, kScrollSpeed);
}

// ---- chapters -----------------------------------------------------------------------------------

void UI_Page_Novel::OnClickChapter(UI_ContentsUnit_Novel_Chapter& unit) {
  if (!iGameUI) return;
  // The author may open restricted chapters; anyone else gets the notice and goes no further.
  if (unit.IsRestricted() && !isMyself_) {
    if (auto* popup = iGameUI->ShowUI<UI_Popup_Common_A>())
      popup->Set(TxtMgr::Get("Popup_Block_Story_Title"), TxtMgr::Get("Popup_Block_Story_Desc"), ePopupBtnType::Confirm);
    return;
  }
  // Copied out of the view, which may be recycled for another chapter before a popup or the server
  // answers.
  const Opening chapter{unit.ChapterKey(), unit.ChapterNo(), unit.ChapterTitle()};
  // Uses the book's own number, not the one given to the rows. With 5, chapter 4 opens at once,
  // while chapter 5 and later open only if ShouldPaid is false. With 0, no chapter from 1 up
  // passes the first test and ShouldPaid alone decides.
  if (unit.ChapterNo() < minPaidChapterNo_ || !unit.ShouldPaid()) {
    OpenChapter(chapter);
    return;
  }
  // Comes before the coin check, which needs a user. The chapter is not remembered across the
  // login, so the reader has to tap it again.
  if (!iUser_ || !iUser_->HasToken()) {
    OpenLogin();
    return;
  }
  // One purchase at a time: a tap while one is out asks nothing.
  if (payingChapterKey_ != 0) return;
  // The balance held here only chooses between the purchase question and the coin shop; a balance
  // equal to the price is enough. The balance after the purchase comes with the server's reply.
  if (iUser_->Coin() >= kChapterPrice) {
    AskPurchase(chapter);
    return;
  }
  if (auto* popup = iGameUI->ShowUI<UI_Popup_Common_AB>()) {
    popup->Set("", TxtMgr::Get("Alert_Next_Chapter_Coin_Charge"), ePopupBtnType::YesOrNo);
    popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
      if (result != ePopupResult::Yes || !iGame) return;
      auto param = std::make_shared<ShopCoinsStateParam>();
      param->tweenDir = ETweenDirection::Right_Left;
      PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
    });
  }
}

void UI_Page_Novel::OpenChapter(const Opening& chapter) {
  if (!iGame) return;
  auto param = std::make_shared<PageViewStateParam>();
  param->chapterKey = chapter.chapterKey;
  param->bookName = bookName_;
  param->bookKey = bookKey_;
  param->chapterTitle = chapter.title;
  param->nickName = nickName_;
  PushOverCurrent<GameState::StateChapterViewer>(*iGame, param);
}

void UI_Page_Novel::OpenLogin() {
  if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
}

void UI_Page_Novel::AskPurchase(const Opening& chapter) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_A>() : nullptr;
  if (!popup) return;
  // The price goes into the first text and the chapter into the second: chapter 12 with the title
  // Harbour reads 12. Harbour.
  popup->Set(TxtMgr::Get("Noti_Chapter_Buy", kChapterPrice),
             platform::text::Format("{0}. {1}", chapter.chapterNo, chapter.title), ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, chapter](ePopupResult result) {
    if (result == ePopupResult::Yes) Purchase(chapter);
  });
}

void UI_Page_Novel::Purchase(const Opening& chapter) {
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  // Tested again because the popup is answered some time after OnClickChapter looked, and another
  // purchase may have begun in between.
  if (payingChapterKey_ != 0 || !routing) return;
  // Stays set until the reply or an error clears it. Meanwhile taps on chapters still to be paid
  // do nothing, while chapters that cost nothing still open.
  payingChapterKey_ = chapter.chapterKey;
  // The charge is the server's once it answers: the balance follows it even when the page is gone by then, so
  // the reply belongs to World; only what the page shows waits for the page.
  const platform::OwnerRef world = routing->RoutingOwner();
  const platform::OwnerRef page = Ref();
  // A local copy, because the reply may come after the page is destroyed, when iUser_ can no
  // longer be read through this.
  IWorldUser* user = iUser_;
  // Lasts until the function returns, so the request below is made with World as the ambient
  // owner.
  platform::AmbientOwner::Scope scope(world);
  ReadingRequests::ReqChapterPay(
      chapter.chapterKey,
      platform::BindToOwner<const ChapterPay_Ack&>(world,
                                                   [this, page, user, chapter](const ChapterPay_Ack& ack) {
                                                     if (ack.result.err == 0 && user) user->SetCoin(ack.user_coin);
                                                     // The line above used only captured values. From
                                                     // here on members of the page are touched, which is
                                                     // allowed only while it is alive.
                                                     if (!page.Alive()) return;
                                                     payingChapterKey_ = 0;
                                                     if (ack.result.err == 0) OnPurchased(chapter);
                                                   }),
      platform::BindToOwner<const Http_Ack_Error&>(world, [this, page](const Http_Ack_Error&) {
        // Without this a failed request would leave the key set, and later taps on chapters to be
        // paid would be ignored.
        if (page.Alive()) payingChapterKey_ = 0;
      }));
}

void UI_Page_Novel::OnPurchased(const Opening& chapter) {
  // chapter_read records the purchase, while chapter_read_view, set in SetReadState, records the
  // reading. The row is marked for views bound later, the visible view for now.
  for (const std::shared_ptr<ChapterPageCellData>& row : cellDatas_)
    if (row->chapterKey == chapter.chapterKey && row->chapterData) row->chapterData->chapter_read = 1;
  if (UI_ContentsUnit_Novel_Chapter* unit = ShownUnit(chapter.chapterKey)) unit->SetPaid();
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Buy_Completed"), kToastSeconds);
  // A reader who left the book meanwhile is not taken into the chapter.
  if (gameObject().activeInHierarchy()) OpenChapter(chapter);
}

// ---- menus, genres, link, tabs ----------------------------------------------------------------

void UI_Page_Novel::OnClickModalMenu(int index) {
  // The author's indices must run without a gap from kMenuEdit to kMenuDelete: the range test lets
  // them all through, and the last branch below takes whatever is left as the deletion.
  const bool handled = isMyself_ ? index >= kMenuEdit && index <= kMenuDelete : index == kMenuReaderShare;
  if (!handled) {
    Debug::LogError(platform::text::Format("[{0}] is not managed!", index));
  } else if (!isMyself_) {
    OnClickShare();
  } else if (index == kMenuEdit) {
    EditNovel();
  } else if (index == kMenuShare) {
    OnClickShare();
  } else if (index == kMenuAchievement) {
    if (novelInfo) novelInfo->GoToAchievement();
  } else {
    OnClickDelete();
  }
  // Reached for an unmanaged index as well, so the menu closes either way.
  if (modalMenu) modalMenu->Hide();
}

void UI_Page_Novel::OnClickShare() {
  // For book 42 the format gives book_key%7C42, with the vertical bar already percent-encoded.
  // GetShareLink turns this into the link, and an empty result ends the sharing without a message.
  const std::string link = Utilities::GetShareLink(platform::text::Format(kShareLinkFormat, bookKey_));
  if (link.empty()) return;
  // The answer says nothing the page acts on.
  (void)ReadingShareSheetPart::Sheet().Share(platform::ShareContent{TxtMgr::Get("App_Name"), link, link});
}

void UI_Page_Novel::EditNovel() {
  // The settings gather what they show through their own route, from the server's current record.
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  if (!routing || bookKey_ == 0) return;
  routing->Routes().OpenRoute(EGameState::NovelEdit, *routing, {bookKey_});
}

void UI_Page_Novel::OnClickDelete() {
  if (!iGameUI) return;
  if (isPaidBook_) {
    if (auto* popup = iGameUI->ShowUI<UI_Popup_Common_AB>())
      popup->Set("", TxtMgr::Get("Alert_Paid_Story"), ePopupBtnType::Confirm);
    return;
  }
  auto* popup = iGameUI->ShowUI<UI_Popup_Common_A>();
  if (!popup) return;
  popup->Set(TxtMgr::Get("Popup_Del_Story_Title"), TxtMgr::Get("Popup_Del_Story_Desc"), ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
    // Should two delete popups both be answered with Yes, the flag lets only the first one send a
    // request.
    if (result != ePopupResult::Yes || isDeleting_) return;
    isDeleting_ = true;
    StartRoutine(JobDelete());
  });
}

platform::Routine UI_Page_Novel::JobDelete() {
  const auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqBookDelete, bookKey_);
  // Cleared before the result is looked at, so that a refused or failed deletion can be tried
  // again.
  isDeleting_ = false;
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  // The refresh message and the toast go out before the back handler is called, because going back
  // may take this page away.
  if (iGameState) iGameState->SendMessage(RefreshMessage(eRefreshType::Workroom), false);
  if (iGameUI) iGameUI->ShowToastMessage(eToastIconType::Book, TxtMgr::Get("Toast_Del_Story"), kToastSeconds);
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

void UI_Page_Novel::OnClickGenre(int key, const std::string& genre) {
  // The genre's novel list, as the home feed's genre modules open it.
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  if (routing)
    routing->Routes().OpenAction(eHomeModuleActionType::Genre, *routing, HomeModuleAction{"", key, 0, genre});
}

void UI_Page_Novel::OnClickLink() {
  const std::string& link = data_.book.link_url;
  if (link.empty()) return;
  // Only a web address goes to the browser; anything else a book record holds is not opened.
  if (!WorldRestrictionHelp::IsWebAddress(link)) {
    Debug::LogError("UI_Page_Novel - the book's link is not a web address");
    return;
  }
  platform::Runtime::Instance().device().OpenURL(link);
}

void UI_Page_Novel::OnClickTab(int index, int) {
  // A tap on the current tab, or one made while a switch is under way, does nothing.
  // isProcessingTab_ is not cleared after the message is published; SetBookData clears it.
  if (index == curTabIndex_ || isProcessingTab_) return;
  curTabIndex_ = index;
  isProcessingTab_ = true;
  platform::MessageBroker::Default().Publish(GoToHomeMessage(index));
}

void UI_Page_Novel::MarkMainTab() {
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  if (!routing || !iGameState) return;
  // The first state that belongs to a main tab ends the search. Null states are skipped, and if no
  // state has a tab the present mark stays.
  for (const StatePtr& state : iGameState->GetAllStates(true)) {
    if (std::optional<int> tab = state ? routing->Routes().MainTab(*state) : std::nullopt) {
      SetBottomTab(*tab);
      return;
    }
  }
}

// Exactly one mark can match, so an index outside the bar, such as -1, switches them all off.
void UI_Page_Novel::SetBottomTab(int index) {
  for (int i = 0; i < kBottomTabCount; ++i)
    if (bottomBar[i].objOn) bottomBar[i].objOn->SetActive(i == index);
}

// Reads the mark back from the objects themselves, not from curTabIndex_, which OnClickTab sets.
// The result is -1 when no tab is marked.
int UI_Page_Novel::MarkedBottomTab() const {
  for (int i = 0; i < kBottomTabCount; ++i)
    if (bottomBar[i].objOn && bottomBar[i].objOn->activeSelf()) return i;
  return -1;
}

// ---- full-size cover ----------------------------------------------------------------------------

void UI_Page_Novel::OnClickBookCover(const std::shared_ptr<platform::Texture>&) {
  // The texture handed over by the header is not used; the picture is loaded from the address in
  // the book record.
  ShowBookCover(Common::Globals::GlobalImageUrl(data_.book.illust_img_url));
}

// Rents the picture and shows it when it arrives, one load at a time: a call made while another is
// out returns at once. The request number tells a late arrival. If request 5 is out and
// HideBookCover raises the counter to 6, picture 5 goes back to the storage unseen.
void UI_Page_Novel::ShowBookCover(const std::string& url) {
  if (!iStorage_ || !iGameUI || isCoverLoading_ || url.empty()) return;
  iGameUI->ShowLoadingUI(true, true);
  isCoverLoading_ = true;
  const int request = ++coverRequest_;
  iStorage_->RentAsync(
      url, Ref(),
      [this, request, url](IWorldStorage::SpriteUnit unit) {
        // Done before the result is examined, since each way out below needs it: otherwise the
        // loading UI would stay up and the flag would refuse further covers.
        if (isCoverLoading_ && iGameUI) iGameUI->HideLoadingUI();
        isCoverLoading_ = false;
        if (!unit) return;
        if (request != coverRequest_ || !imgBookCover || !objBookCoverDetail) {
          iStorage_->Return(unit);
          return;
        }
        // The page holds at most one rented unit, so the former one goes back before the new one
        // takes its place. After the move below, unit is empty and coverUnit_ has to be used.
        if (coverUnit_) iStorage_->Return(coverUnit_);
        coverUnit_ = std::move(unit);
        if (coverUnit_->texture) coverUnit_->texture->name = FileNameWithoutExtension(url);
        imgBookCover->texture = coverUnit_->texture;
        imgBookCover->color = platform::Color::White();
        objBookCoverDetail->SetActive(true);
        if (ratioFitter) ratioFitter->SetAspectRatioFitter();
        // The casts give both pointers one type, which a braced list in a range-based for needs.
        // Each tween is rewound first, so that a second opening plays from the start as well.
        for (platform::Tweener* tween :
             {static_cast<platform::Tweener*>(tweenScale), static_cast<platform::Tweener*>(tweenAlpha)}) {
          if (!tween) continue;
          tween->ResetToBeginning();
          tween->PlayForward();
        }
      },
      0);
}

// Closes the cover and gives its unit back. With nothing rented it still raises the counter, which
// turns a load on its way into a stale one.
void UI_Page_Novel::HideBookCover() {
  ++coverRequest_;
  if (objBookCoverDetail) objBookCoverDetail->SetActive(false);
  // The image lets go of the texture before the unit that holds it is returned.
  if (imgBookCover) imgBookCover->texture.reset();
  if (coverUnit_ && iStorage_) iStorage_->Return(coverUnit_);
  coverUnit_.reset();
}

// ---- template -----------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Novel::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Novel>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  // The height set aside is that of both bars together, although the option speaks of the top one.
  // The position set below then centres the list between them: with a top bar of 100 it moves up
  // by (160 - 100) / 2 = 30.
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .topBarHeight = ListPage::kTopBarHeight + kBottomBarHeight,
                                  .dragSurface = true,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Novel_Chapter>()});
  // Between the top bar and the bottom bar.
  list.view->transform().anchoredPosition = {0, (kBottomBarHeight - ListPage::kTopBarHeight) / 2};
  page->scrollView = list.view;
  page->topChecker = ListPage::AddPullToRefresh(*list.view);
  GameObject* content = list.content;

  std::unique_ptr<GameObject> header = UI_Contents_NovelPage::BuildTemplate();
  header->SetName("NovelInfo");
  page->novelInfo = content->Adopt(std::move(header))->GetComponent<UI_Contents_NovelPage>();
  std::unique_ptr<GameObject> world = UI_Contents_NovelPage2_1::BuildTemplate();
  world->SetName("WorldInfo");
  page->worldInfo = content->Adopt(std::move(world))->GetComponent<UI_Contents_NovelPage2_1>();
  std::unique_ptr<GameObject> tabs =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, 2);
  tabs->SetName("TabBarChapter");
  tabs->transform().sizeDelta = {0, kTabBarHeight};
  page->tabBarChapter = content->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
  page->txtChapterList = parts::Label("TxtChapterList", &page->tabBarChapter->gameObject(), {-420, 0});
  page->objLink = parts::Place("ObjLink", content, {}, kLinkSize);
  platform::Text* linkLabel = nullptr;
  page->btnLink = parts::TextButton("BtnLink", page->objLink, {}, kLinkSize, linkLabel);
  linkLabel->text = TxtMgr::Get("Outlink");
  // The link and, further down, the empty notice start hidden, until RegisterBlocks adds them for
  // a book that needs them.
  page->objLink->SetActive(false);
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*content, "ObjEmptyChapter", "TxtEmpty", kEmptySize);
  page->objEmptyChapter = empty.obj;
  if (empty.text) empty.text->text = TxtMgr::Get("Novel_Chapter_Empty");
  page->objEmptyChapter->SetActive(false);

  // Held to the page's bottom edge across its width, whatever the screen's height: the list ends at its top.
  GameObject* bar = parts::Place("BottomBar", root.get(), {}, {0, kBottomBarHeight});
  bar->transform().anchorMin = {0, 0};
  bar->transform().anchorMax = {1, 0};
  bar->transform().pivot = {0.5f, 0};
  bar->AddComponent<platform::Image>();
  // Four tabs of 270 fill a width of 1080, with centres at -405, -135, 135 and 405. The 1.5 is
  // half of the tab count less one, so it must change with the count, as must the width.
  for (int i = 0; i < kBottomTabCount; ++i) {
    const std::string name = "BtnTab_" + std::to_string(i);
    platform::Text* label = nullptr;
    page->bottomBar[i].btnTab =
        parts::TextButton(name.c_str(), bar, {(static_cast<float>(i) - 1.5f) * 270, 0}, {270, kBottomBarHeight}, label);
    page->bottomBar[i].txtName = label;
    page->bottomBar[i].objOn =
        &parts::Icon("ObjOn", &page->bottomBar[i].btnTab->gameObject(), {0, 60}, {60, 8})->gameObject();
    page->bottomBar[i].objOn->SetActive(false);
  }

  GameObject* cover = GameObject::Create("ObjBookCoverDetail", root.get());
  cover->transform().Stretch();
  cover->AddComponent<platform::Image>()->color = {0, 0, 0, 0.8f};
  page->objBookCoverDetail = cover;
  // The button sits on the stretched backdrop, so a tap on the backdrop closes the cover through
  // the subscription made in Awake.
  page->btnBookCover = cover->AddComponent<platform::Button>();
  page->imgBookCover = parts::WebPicture("ImgBookCover", cover, {}, kCoverSize, page->ratioFitter);
  // Both tweens sit on the backdrop, the parent of the picture, and ShowBookCover plays them at
  // each opening.
  page->tweenScale = cover->AddComponent<platform::TweenScale>();
  page->tweenScale->from = {0.8f, 0.8f, 1};
  page->tweenAlpha = cover->AddComponent<platform::TweenAlpha>();
  cover->SetActive(false);

  // Room for the author's four entries; a reader's menu fills only one.
  auto menu = UI_Contents_Modal_Menu::BuildTemplate(4);
  menu->SetName("ModalMenu");
  page->modalMenu = root->Adopt(std::move(menu))->GetComponent<UI_Contents_Modal_Menu>();
  return root;
}

}  // namespace UI
