/*
 * Searches worlds, books, writers and tags in one go and shows each kind in its own list. A press
 * of the search button runs OnClickSearch and JobSearch, which ask the owner state; the reply
 * reaches SetAllScroll, which remembers the answering state and refills the four lists. From then
 * on the end of a list asks that state for another page and appends the reply. Page counters live
 * in the state, while isNetworking is shared by all the lists. Taps on rows push a new state or
 * open the tag popup, which the page hides, shows and destroys along with itself.
 */
#include "home/search/ui_page_search.h"

#include <utility>

#include "account/profile/state_other_user_info.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/search/state_search.h"
#include "home/search/ui_contents_unit_recommend_tag.h"
#include "home/search/ui_contents_unit_search_tag.h"
#include "home/search/ui_contents_unit_search_writer.h"
#include "home/tags/ui_popup_tag_list.h"
#include "home/world_home_opener.h"
#include "kit/cells/other_user_info_state_param.h"
#include "kit/reading/ui_contents_unit_search_book.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "reading/state_novel.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using Kind = GameState::StateSearch::eKind;

constexpr float kTopBarHeight = 140;
constexpr float kInputRowHeight = 120;
constexpr float kTabBarHeight = 100;
// 140 + 120 + 100 = 360: the lists and the recommended tags both start this far below the top,
// clear of the bar, the input row and the tabs.
constexpr float kListTop = kTopBarHeight + kInputRowHeight + kTabBarHeight;
constexpr Vector2 kInputSize{840, 100};
constexpr Vector2 kSearchButtonSize{160, 100};
constexpr float kCellSpacing = 10;
constexpr Vector2 kEmptySize{1000, 200};
constexpr float kAdBannerHeight = 220;
constexpr Vector2 kTagCellStep{340, 110};
constexpr int kTagCellsPerRow = 3;

// This table and the two below are indexed by eSearchTab, so their order has to follow the enum.
// These names serve twice: as text keys for the tab labels and, untranslated, as the values LogTab
// sends.
constexpr const char* kTabNames[UI_Page_Search::kTabCount] = {"World", "Book", "Writer", "Tag"};
constexpr const char* kCountKeys[UI_Page_Search::kTabCount] = {"World_Count", "Book_Count", "Writer_Count",
                                                               "Tag_Count"};
constexpr const char* kListNames[UI_Page_Search::kTabCount] = {"ScrollWorld", "ScrollBook", "ScrollWriter",
                                                               "ScrollTag"};

constexpr size_t At(UI_Page_Search::eSearchTab tab) { return static_cast<size_t>(tab); }
// A plain cast, so eKind must number its kinds in the same order as eSearchTab; otherwise a list
// would read and advance another list's page counter.
constexpr Kind KindOf(UI_Page_Search::eSearchTab tab) { return static_cast<Kind>(tab); }

// Empty text counts as blank too, since find_first_not_of then returns npos. Text such as " a " is
// not blank and is searched with its spaces.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// Each record is copied into an object of its own, so the rows do not depend on the reply they
// came from. A cell reads its record back by the same type T, as the writer cell does with
// Data<AuthorInfoStructure>().
template <class T>
std::vector<CellRow> RowsOf(const std::vector<T>& records) {
  std::vector<CellRow> rows;
  rows.reserve(records.size());
  for (const T& record : records) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<T>(record));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The closing bracket is added here, so the text behind the key has to leave it out. A total of
// 999 ends in ")", a total of 1000 in "+)".
std::string CountLabel(int tab, int total) {
  return TxtMgr::Get(kCountKeys[tab], total) + (total > UI_Page_Search::kCountPlusAbove ? "+)" : ")");
}

// Placed from its parent's top edge down.
GameObject* AtTop(GameObject* go) {
  // Both anchors are set to the same point, so the size stays fixed and y counts from the parent's
  // top edge; positions below it are negative.
  go->transform().anchorMin = go->transform().anchorMax = {0.5f, 1};
  return go;
}

template <class Cell>
std::shared_ptr<platform::ViewTemplate> CellTemplate() {
  return std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{std::string(Cell::kTypeName), &Cell::BuildTemplate});
}

}  // namespace

// ---- creation -----------------------------------------------------------------------------------------

void UI_Page_Search::Awake() {
  // The lists must already be assigned here, as BuildTemplate does, because a handler is set only
  // on a list that exists. The handlers read iGameUI when a cell is added, not now, so it may
  // still be unset at this point.
  Base::Awake();
  // Each list's new cells handle their own taps; the page opens what they report.
  if (InfinityScrollView* list = Scroll(eSearchTab::World))
    list->onAddItem = [this](GameObject& cell) {
      if (auto* card = cell.GetComponent<UI_ContentsUnit_Worldlist>()) {
        card->Init(iGameUI, false);
        card->onClick = platform::BindToOwner<int>(Ref(), [this](int key) { OnClickWorld(key); });
      }
    };
  if (InfinityScrollView* list = Scroll(eSearchTab::Book))
    list->onAddItem = [this](GameObject& cell) {
      if (auto* unit = cell.GetComponent<UI_ContentsUnit_Search_Book>()) {
        unit->InitAfterCreation(iGameUI);
        unit->onClick = platform::BindToOwner<int>(Ref(), [this](int key) { OnClickBook(key); });
      }
    };
  if (InfinityScrollView* list = Scroll(eSearchTab::Writer))
    list->onAddItem = [this](GameObject& cell) {
      if (auto* unit = cell.GetComponent<UI_ContentsUnit_Search_Writer>()) {
        unit->InitAfterCreation(iGameUI);
        unit->onClick =
            platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& nick) { OnClickWriter(nick); });
      }
    };
  if (InfinityScrollView* list = Scroll(eSearchTab::Tag))
    list->onAddItem = [this](GameObject& cell) {
      if (auto* unit = cell.GetComponent<UI_ContentsUnit_Search_Tag>())
        unit->onClick = platform::BindToOwner<int, const std::string&>(
            Ref(), [this](int key, const std::string& tag) { OnClickTag(key, tag); });
    };
}

void UI_Page_Search::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Either pointer may stay null: iUser without a game, iApplication when ui is not an
  // IGameApplication as well. The code below allows for that: logged values become empty strings
  // and no ads are shown.
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  iApplication = dynamic_cast<IGameApplication*>(ui);
  if (objMainMenuBar) {
    objMainMenuBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search).SetTitle(TxtMgr::Get("Search"));
    objMainMenuBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (!iGameState) return;
      // The callback runs during the pop, when the page may be gone, so the reference is checked
      // before this is used. A page that has gone gives back an empty routine instead of its
      // closing slide.
      iGameState->PopStateAsync(std::make_shared<LoadStateParam>(5), [self = Ref(), this]() -> platform::Routine {
        if (self.Alive()) return OnEndPopState();
        return platform::Routine();
      });
    });
    objMainMenuBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  for (int i = 0; i < kTabCount; ++i) {
    const auto at = static_cast<size_t>(i);
    // Recorded before InitTab, whose first OnClickTab moves three of the lists to kHiddenListPos.
    // Taken later, that hidden place would be stored as their home and a tab click could not bring
    // them back.
    if (scrolls[at]) orgPos[at] = scrolls[at]->gameObject().transform().anchoredPosition;
    if (txtEmpty[at]) txtEmpty[at]->text = TxtMgr::Get("Search_No_Result_1");
  }
  if (txtTagTitle) txtTagTitle->text = TxtMgr::Get("Recommend_Search_1");
  if (objAdBanner) objAdBanner->SetActive(ShowsAds());
  InitSearch();
  InitTab();
}

void UI_Page_Search::InitSearch() {
  if (!inputSearchText) return;
  inputSearchText->SetText("");
  if (btnSearch) btnSearch->onClick().Subscribe(lifetime(), [this] { OnClickSearch(); });
  // Finishing on the keyboard raises the button's own click, so both ways of searching run the
  // same subscribers. Other reasons for the end of editing, such as losing focus, start no search.
  inputSearchText->OnEndEdit().Subscribe(lifetime(), [this](const std::string&, platform::EndEditReason reason) {
    if (reason == platform::EndEditReason::KeyboardDone && btnSearch) btnSearch->onClick().OnNext();
  });
}

void UI_Page_Search::InitTab() {
  if (!objTabBar) return;
  std::vector<std::string> names;
  for (const char* name : kTabNames) names.push_back(TxtMgr::Get(name));
  objTabBar->SetText(names);
  objTabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
      Ref(),
      [this](int index, int prev, std::function<void()> onFinish) { OnClickTab(index, prev, std::move(onFinish)); });
  // Called directly to lay the lists out for the first tab: World keeps its place and the others
  // move away. It also logs the World tab as the first one seen.
  OnClickTab(0, -1, nullptr);
}

void UI_Page_Search::SetOwnerState(std::weak_ptr<GameState::StateSearch> state) { ownerState = std::move(state); }

bool UI_Page_Search::ShowsAds() const { return iApplication && iApplication->IsShowAdsNative(); }

void UI_Page_Search::LogTab(eSearchTab tab) {
  FirebaseAgent::Instance().LogEvent("search_tab", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                    {"tab", kTabNames[At(tab)]},
                                                    {"fm_from", iApplication ? iApplication->InflowRoute() : ""}});
}

// ---- search -------------------------------------------------------------------------------------------

void UI_Page_Search::OnClickSearch() {
  // Each early return leaves the lists and the page counters as they were; only a search that is
  // really going to start resets them.
  if (!inputSearchText) return;
  const std::string text = inputSearchText->Text();
  if (IsBlank(text)) return;
  std::shared_ptr<GameState::StateSearch> state = ownerState.lock();
  if (!state) return;
  // The counters reset are those of the state whose rows are on screen, which is the one
  // OnEndOfList works with. Before the first result there is none.
  if (std::shared_ptr<GameState::StateSearch> shown = currentState.lock()) shown->ResetPages();
  StartRoutine(JobSearch(std::move(state), text));
}

// State and text are taken by value because the routine goes on after OnClickSearch has returned
// and its locals are gone.
platform::Routine UI_Page_Search::JobSearch(std::shared_ptr<GameState::StateSearch> state, std::string text) {
  // Named before the await: temporaries inside a co_await expression are not safe with every compiler.
  GameState::StateSearch::SearchCallback apply =
      [this, text](GameState::StateSearch& s, const WorldViewListStructure& worlds, const BookMainInfoStructure& books,
                   const AuthorInfoListStructure& writers, const TagInfoListStructure_V1& tags) {
        // Set together with the new rows, not when the button is pressed. While a search is on its
        // way, or if it brings nothing, searchedText still matches the rows on screen, even if the
        // input says something else.
        searchedText = text;
        SetAllScroll(s, worlds, books, writers, tags);
      };
  platform::Routine search = state->RequestSearch(text, apply);
  co_await search;
}

void UI_Page_Search::SetAllScroll(GameState::StateSearch& state, const WorldViewListStructure& worldDatas,
                                  const BookMainInfoStructure& bookDatas, const AuthorInfoListStructure& writerDatas,
                                  const TagInfoListStructure_V1& tagDatas) {
  // Kept as a weak pointer, so the page does not prolong the state's life. The state has to be
  // owned by a shared_ptr already, or shared_from_this throws.
  currentState = std::static_pointer_cast<GameState::StateSearch>(state.shared_from_this());
  // All four lists are refilled on each result, including those with no hits, so that no tab keeps
  // rows from the search before.
  SetWorldScroll(worldDatas.data);
  SetBookScroll(bookDatas.data);
  SetWriterScroll(writerDatas.data);
  SetTagScroll(tagDatas.data);
  if (objTabBar) {
    const int totals[kTabCount] = {worldDatas.total, bookDatas.total, writerDatas.total, tagDatas.total};
    std::vector<std::string> labels;
    for (int i = 0; i < kTabCount; ++i) labels.push_back(CountLabel(i, totals[i]));
    objTabBar->SetText(labels);
  }
  // The tag block lies over the lists with a background of its own, so they come into view only
  // once it is off. Nothing in this class turns it on again.
  if (objTagListRoot) objTagListRoot->SetActive(false);
}

void UI_Page_Search::SetWorldScroll(const std::vector<WorldViewStructure>& datas) {
  FillList(eSearchTab::World, RowsOf(datas));
}
void UI_Page_Search::SetBookScroll(const std::vector<BookMainStructure>& datas) {
  FillList(eSearchTab::Book, RowsOf(datas));
}
void UI_Page_Search::SetWriterScroll(const std::vector<AuthorInfoStructure>& datas) {
  FillList(eSearchTab::Writer, RowsOf(datas));
}
void UI_Page_Search::SetTagScroll(const std::vector<TagInfoStructure_V1>& datas) {
  FillList(eSearchTab::Tag, RowsOf(datas));
}

void UI_Page_Search::FillList(eSearchTab tab, std::vector<CellRow> rows) {
  const size_t at = At(tab);
  const bool ads = ShowsAds();
  const bool any = !rows.empty();
  GameObject* ad = objAdBanners[at];
  // The banner needs both rows and ads enabled; an empty result shows the no-result block alone.
  if (ad) ad->SetActive(any && ads);
  InfinityScrollView* list = scrolls[at];
  if (!list) return;
  // The rows of the list are replaced, never the list.
  list->Clear();
  if (objEmpty[at]) objEmpty[at]->SetActive(!any);
  if (!any) return;
  // With ads on, the banner stands as a preceding cell and an empty container takes row 0 for it,
  // so 20 records become 21 rows and the first record sits at index 1. Cell and row have to come
  // and go together, or the records would be shifted against their cells. With ads off the banner
  // is taken out, as an earlier search may have put it in.
  if (ads) {
    list->AddPrecedeCell(ad);
    rows.insert(rows.begin(), std::make_shared<CellDataContainer>());
  } else {
    list->RemovePrecedeCell(ad);
  }
  // Bound before the data goes in, so that an end reached while the first rows are laid out
  // already finds its handler.
  BindEndOfList(tab);
  list->SetData(rows, iGameUI);
}

void UI_Page_Search::AddWorldScroll(const std::vector<WorldViewStructure>& datas) {
  AppendList(eSearchTab::World, RowsOf(datas));
}
void UI_Page_Search::AddBookScroll(const std::vector<BookMainStructure>& datas) {
  AppendList(eSearchTab::Book, RowsOf(datas));
}
void UI_Page_Search::AddWriterScroll(const std::vector<AuthorInfoStructure>& datas) {
  AppendList(eSearchTab::Writer, RowsOf(datas));
}
void UI_Page_Search::AddTagScroll(const std::vector<TagInfoStructure_V1>& datas) {
  AppendList(eSearchTab::Tag, RowsOf(datas));
}

// Appended rows keep the list where the reader scrolled it.
void UI_Page_Search::AppendList(eSearchTab tab, std::vector<CellRow> rows) {
  // An empty page leaves the list untouched.
  if (rows.empty()) return;
  if (InfinityScrollView* list = Scroll(tab)) list->AddData(rows);
}

int UI_Page_Search::RowCount(eSearchTab tab) const {
  InfinityScrollView* list = Scroll(tab);
  return list ? static_cast<int>(list->Datas().size()) : 0;
}

// ---- next pages ---------------------------------------------------------------------------------------

void UI_Page_Search::BindEndOfList(eSearchTab tab) {
  InfinityScrollView* list = Scroll(tab);
  platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr;
  // One binding lasts over many searches: it carries only the tab, and OnEndOfList looks up the
  // current state and text when it runs. A handler already there is kept.
  if (!rect || rect->onEndItem) return;
  rect->onEndItem = platform::BindToOwner<>(Ref(), [this, tab] { OnEndOfList(tab); });
}

// Turns off further pages for one list. The next FillList with rows binds the handler again.
void UI_Page_Search::ClearOnEndItem(eSearchTab tab) {
  InfinityScrollView* list = Scroll(tab);
  if (platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr) rect->onEndItem = nullptr;
}

void UI_Page_Search::OnEndOfList(eSearchTab tab) {
  std::shared_ptr<GameState::StateSearch> state = currentState.lock();
  // The flag covers all four lists, so an end reached in one while another is loading is dropped,
  // not queued.
  if (!state || isNetworking) return;
  const Kind kind = KindOf(tab);
  // A reference into the state, so the increment below changes the state's own counter.
  int& page = state->CurrentPage(kind);
  if (page >= state->LastPage(kind)) return;
  isNetworking = true;
  // The counter moves on before the reply is in. With page 1 of 3 shown, 2 is stored and asked
  // for; if that fails, OnPageFailed gets this same 2 and puts the counter back to 1. At page 3 of
  // 3 the check above has already returned.
  const int asked = ++page;
  auto failed = platform::BindToOwner<>(Ref(), [this, tab, asked] { OnPageFailed(tab, asked); });
  const int count = GameState::StateSearch::REQ_ITEM_COUNT;
  switch (tab) {
    case eSearchTab::World:
      // This request hands its failure callback a reply as well, so failed is wrapped to drop it;
      // the other three take failed as it stands.
      state->RequestSearchWorld(
          searchedText, count, asked,
          platform::BindToOwner<const WorldSearchList_Ack&>(Ref(),
                                                            [this](const WorldSearchList_Ack& reply) {
                                                              // The rows go in before the flag is cleared, so an
                                                              // end event raised while they are being added cannot
                                                              // start another request. The other tabs keep the
                                                              // same order.
                                                              AddWorldScroll(reply.title.data);
                                                              isNetworking = false;
                                                            }),
          [failed](const WorldSearchList_Ack&) { failed(); });
      break;
    case eSearchTab::Book:
      state->RequestSearchBook(
          searchedText, count, asked,
          platform::BindToOwner<const BookMainInfoStructure&>(Ref(),
                                                              [this](const BookMainInfoStructure& list) {
                                                                AddBookScroll(list.data);
                                                                isNetworking = false;
                                                              }),
          failed);
      break;
    case eSearchTab::Writer:
      state->RequestSearchWriter(
          searchedText, count, asked,
          platform::BindToOwner<const AuthorInfoListStructure&>(Ref(),
                                                                [this](const AuthorInfoListStructure& list) {
                                                                  AddWriterScroll(list.data);
                                                                  isNetworking = false;
                                                                }),
          failed);
      break;
    case eSearchTab::Tag:
      state->RequestSearchTag(
          searchedText, count, asked,
          platform::BindToOwner<const TagInfoListStructure_V1&>(Ref(),
                                                                [this](const TagInfoListStructure_V1& list) {
                                                                  AddTagScroll(list.data);
                                                                  isNetworking = false;
                                                                }),
          failed);
      break;
    case eSearchTab::Max:
      isNetworking = false;
      break;
  }
}

// A page that did not come is asked again at the next end of its list.
void UI_Page_Search::OnPageFailed(eSearchTab tab, int page) {
  // Cleared before the state is looked up, so paging is not left blocked when the state has gone.
  isNetworking = false;
  std::shared_ptr<GameState::StateSearch> state = currentState.lock();
  if (!state) return;
  int& current = state->CurrentPage(KindOf(tab));
  // Stepped back only if the counter still holds the page that failed. If page 2 fails after a new
  // search has reset the counter to another value, that value stays.
  if (current == page) current = page - 1;
}

// ---- recommended tags ---------------------------------------------------------------------------------

void UI_Page_Search::SetWorldTagRecommand(GameState::StateSearch&,
                                          const std::vector<WorldTagRecommendStructure>& tags) {
  auto onClick = platform::BindToOwner<const WorldTagRecommendStructure&>(
      Ref(), [this](const WorldTagRecommendStructure& tag) { OnClickRecommendTag(tag); });
  // Cells are matched to tags by index. With 5 tags, cells 0 to 4 are filled and 5 to 7 are
  // hidden; with 10 tags, the first 8 are shown and the rest ignored.
  for (size_t i = 0; i < tagLists.size(); ++i) {
    if (!tagLists[i]) continue;
    if (i < tags.size())
      tagLists[i]->InitContentsUnit(&tags[i], onClick);
    else
      tagLists[i]->gameObject().SetActive(false);
  }
}

void UI_Page_Search::OnClickRecommendTag(const WorldTagRecommendStructure& tag) {
  FirebaseAgent::Instance().LogEvent("search_tag", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                    {"tag", tag.tag_nm},
                                                    {"fm_from", iApplication ? iApplication->InflowRoute() : ""}});
  // The text goes in first because the click handler reads the input. The click then takes the
  // usual search path, and the last step brings the World tab to the front.
  if (inputSearchText) inputSearchText->SetText(tag.tag_nm);
  if (btnSearch) btnSearch->onClick().OnNext();
  if (objTabBar) objTabBar->ForceClickTab(0, true, nullptr);
}

// ---- tabs ---------------------------------------------------------------------------------------------

void UI_Page_Search::OnClickTab(int index, int, std::function<void()>) {
  // An index outside the tabs must stop here, as it is used below for the name table and the
  // arrays.
  if (index < 0 || index >= kTabCount) return;
  LogTab(static_cast<eSearchTab>(index));
  for (int i = 0; i < kTabCount; ++i) {
    const auto at = static_cast<size_t>(i);
    // Lists are moved, not deactivated, so the hidden ones keep their rows and can still be filled
    // by a search or by a late page.
    if (scrolls[at]) scrolls[at]->gameObject().transform().anchoredPosition = i == index ? orgPos[at] : kHiddenListPos;
  }
}

void UI_Page_Search::ScrollToTop() {
  // Without a tab bar the index is -1, which the range check turns away along with any other index
  // that has no list.
  const int tab = objTabBar ? objTabBar->TabIndex() : -1;
  if (tab < 0 || tab >= kTabCount) return;
  InfinityScrollView* list = scrolls[static_cast<size_t>(tab)];
  if (platform::LoopScrollRect* rect = list ? list->RecyclingScrollRect() : nullptr)
    rect->ScrollToCell(0, kScrollToTopSpeed);
}

// ---- taps ---------------------------------------------------------------------------------------------

void UI_Page_Search::OnClickWorld(int worldKey) { WorldHomeOpener::Open(iGame, worldKey, false); }

void UI_Page_Search::OnClickBook(int bookKey) { StartRoutine(JobOpenBook(bookKey)); }

// Opens the book only after its page data has arrived. On an error reply, or if there is no game
// by then, the reader simply stays on the search page. The result is checked before the reply is
// moved into the parameter.
platform::Routine UI_Page_Search::JobOpenBook(int bookKey) {
  BookPage_Ack reply = co_await HttpConnector::Instance().AwaitReply(&ReadingRequests::ReqBookPage, bookKey);
  if (reply.result.err != 0 || !iGame) co_return;
  auto param = std::make_shared<NovelStateParam>();
  param->data = std::move(reply);
  PushOverCurrent<GameState::StateNovel>(*iGame, param);
}

void UI_Page_Search::OnClickWriter(const std::string& nickName) {
  if (!iGame) return;
  // The nickname is all that is passed on; no profile data is requested here first.
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  PushOverCurrent<GameState::StateOtherUserInfo>(*iGame, param);
}

void UI_Page_Search::OnClickTag(int tagKey, const std::string& tag) { StartRoutine(JobOpenTag(tagKey, tag)); }

// The tag is taken by value because it is needed after the await, when the string the cell passed
// may be gone. The popup is created only for a good reply, so a failed request leaves nothing on
// screen.
platform::Routine UI_Page_Search::JobOpenTag(int tagKey, std::string tag) {
  WorldViewList_Ack reply = co_await HttpConnector::Instance().AwaitReply(&HomeRequests::ReqMainTagWorldList, tagKey, 1,
                                                                          UI_Popup_TagList::kPageSize);
  if (reply.result.err != 0 || !iGameUI) co_return;
  UI_Popup_TagList* popup = iGameUI->ShowUI<UI_Popup_TagList>();
  if (!popup) co_return;
  popup->SetData(tagKey, tag, reply.worldlist.data);
  // The reference is set, and its clearing arranged, before the slide is awaited, so a pause or a
  // disposal during the slide already finds the popup.
  popup->onClose = platform::BindToOwner<>(Ref(), [this] { tagListPopup = nullptr; });
  tagListPopup = &popup->gameObject();
  co_await popup->Play_TP(ETweenDirection::Bottom_Top, kTagPopupSlideSeconds, false);
}

UI_Popup_TagList* UI_Page_Search::TagListPopup() const {
  GameObject* go = tagListPopup.get();
  // A popup marked for destruction still exists for a while; it is treated as gone, so callers
  // neither switch it on again nor destroy it twice.
  return go && !go->destroyPending() ? go->GetComponent<UI_Popup_TagList>() : nullptr;
}

// ---- lifecycle ----------------------------------------------------------------------------------------

void UI_Page_Search::OnPause() {
  // The popup is shown through iGameUI and is not built under the page, so it has to be hidden
  // here and brought back in OnResume.
  if (UI_Popup_TagList* popup = TagListPopup()) popup->gameObject().SetActive(false);
}

void UI_Page_Search::OnResume() {
  if (UI_Popup_TagList* popup = TagListPopup()) popup->gameObject().SetActive(true);
}

platform::Routine UI_Page_Search::OnEndPopState() { co_await PlayReverse_TP(false); }

void UI_Page_Search::Dispose() {
  // The tag popup belongs to this page: it goes with it rather than stand over the screen below.
  if (UI_Popup_TagList* popup = TagListPopup())
    if (iGameUI) iGameUI->DestroyUI(popup);
  // Dropped before the base class cleans up, so nothing finds the popup through this page any
  // more.
  tagListPopup = nullptr;
  Base::Dispose();
}

// ---- template -----------------------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Page_Search::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  GameObject* r = root.get();

  // The lists first: the blocks above them take the taps where they stand.
  std::array<InfinityScrollView*, kTabCount> lists{};
  std::array<GameObject*, kTabCount> empties{};
  std::array<platform::Text*, kTabCount> emptyTexts{};
  std::array<GameObject*, kTabCount> ads{};
  // Follows the order of eSearchTab: RowsOf stores each tab's records in the type that tab's cell
  // reads, so a swapped entry would get rows it cannot use.
  const std::shared_ptr<platform::ViewTemplate> cells[kTabCount] = {
      CellTemplate<UI_ContentsUnit_Worldlist>(), CellTemplate<UI_ContentsUnit_Search_Book>(),
      CellTemplate<UI_ContentsUnit_Search_Writer>(), CellTemplate<UI_ContentsUnit_Search_Tag>()};
  for (int i = 0; i < kTabCount; ++i) {
    const auto at = static_cast<size_t>(i);
    GameObject* list = GameObject::Create(kListNames[at], r);
    list->transform().Stretch();
    // The list fills its parent except for the top 360.
    list->transform().SetOffsetMax({0, -kListTop});
    auto* rect = list->AddComponent<platform::LoopScrollRect>();
    rect->spacing = kCellSpacing;
    GameObject* content = GameObject::Create("Content", list);
    std::unique_ptr<GameObject> ad = Native_Small_Static_Ad_Format_ForTmp::BuildTemplate();
    ad->SetName("AdBanner");
    // Ownership passes to the list's content object; the plain pointer kept here is shared by the
    // list's preceding cells and by objAdBanners, which FillList switches on and off.
    ads[at] = content->Adopt(std::move(ad));
    lists[at] = list->AddComponent<InfinityScrollView>();
    lists[at]->cellTemplate = cells[at];
    lists[at]->objPrecedeCells = {ads[at]};
    GameObject* empty = Place("ObjEmpty", list, {}, kEmptySize);
    empty->SetActive(false);
    empties[at] = empty;
    emptyTexts[at] = Label("TxtEmpty", empty);
  }

  // Created after the lists so that it covers them, and given an image as its background. It takes
  // up the same area as they do.
  GameObject* tags = GameObject::Create("RecommendTags", r);
  tags->transform().Stretch();
  tags->transform().SetOffsetMax({0, -kListTop});
  tags->AddComponent<platform::Image>();
  platform::Text* tagTitle = Label("TxtTagTitle", tags, {0, -60});
  AtTop(&tagTitle->gameObject());
  std::vector<UI_ContentsUnit_Recommend_Tag*> tagCells;
  for (int i = 0; i < kRecommendTagCells; ++i) {
    std::unique_ptr<GameObject> cell = UI_ContentsUnit_Recommend_Tag::BuildTemplate();
    cell->SetName("Tag_" + std::to_string(i));
    // Columns run -1, 0, 1 around the centre. Cell 5 has column 5 % 3 - 1 = 1 and row 5 / 3 = 1,
    // which puts it at x 340, y -180 - 110 = -290.
    const float column = static_cast<float>(i % kTagCellsPerRow) - 1;
    const float row = static_cast<float>(i / kTagCellsPerRow);
    cell->transform().anchoredPosition = {column * kTagCellStep.x, -180 - row * kTagCellStep.y};
    tagCells.push_back(AtTop(tags->Adopt(std::move(cell)))->GetComponent<UI_ContentsUnit_Recommend_Tag>());
  }

  UI_Contents_MainMenuBar* bar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  bar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
  // The middle of the input row: -140 - 60 = -200 from the top.
  const float inputY = -kTopBarHeight - kInputRowHeight / 2;
  // Field and button share a width of 1000: the field is centred at -80 and spans -500 to 340, the
  // button is centred at 420 and spans 340 to 500, so they meet without overlapping.
  GameObject* field = AtTop(Place("InputSearch", r, {-kSearchButtonSize.x / 2, inputY}, kInputSize));
  field->AddComponent<platform::Image>();
  ZRInputField* input = ZRInputField::Build(*field);
  GameObject* button = AtTop(Place("BtnSearch", r, {kInputSize.x / 2, inputY}, kSearchButtonSize));
  button->AddComponent<platform::Image>();
  std::unique_ptr<GameObject> tabBar =
      UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount);
  tabBar->SetName("TabBar");
  auto* tabs = AtTop(r->Adopt(std::move(tabBar)))->GetComponent<UI_Common_Tab_Bar>();
  // The middle of the tab row: -140 - 120 - 50 = -310, so it ends at -360, where the lists begin.
  tabs->gameObject().transform().anchoredPosition = {0, -kTopBarHeight - kInputRowHeight - kTabBarHeight / 2};
  GameObject* adBanner = Place("AdBannerBottom", r, {0, kAdBannerHeight / 2}, {1080, kAdBannerHeight});
  // Anchored to the bottom edge and raised by half its height, 110, so the whole banner stands on
  // that edge.
  adBanner->transform().anchorMin = adBanner->transform().anchorMax = {0.5f, 0};

  // The page component is added last, once all the parts it points to exist. The pointers do not
  // own anything: the parts belong to the object tree under root, which goes to the caller.
  auto* view = r->AddComponent<UI_Page_Search>();
  view->objMainMenuBar = bar;
  view->inputSearchText = input;
  view->btnSearch = button->AddComponent<platform::Button>();
  view->objTabBar = tabs;
  view->scrolls = lists;
  view->objEmpty = empties;
  view->txtEmpty = emptyTexts;
  view->objAdBanners = ads;
  view->objAdBanner = adBanner;
  view->objTagListRoot = tags;
  view->tagLists = std::move(tagCells);
  view->txtTagTitle = tagTitle;
  return root;
}

}  // namespace UI
