/*
 * Runs the Story tab's list: it turns books into rows, pages on at the end of the list and changes
 * genre on a chip tap. SetStory_ByGenre places the first page that came with the module; later
 * pages and genre changes go out as requests whose replies end in AfterRequest. One flag,
 * isReqStoryList, lets a single list request be out at a time, whether for a page or a genre.
 * genre_key is what the user wants and shownGenre_ is what the rows hold; AfterRequest brings the
 * two together. Clear raises listEpoch_, and a reply that carries an older epoch is ignored.
 */
#include "home/story/ui_home_tab_contents_story.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/home_module_kind.h"
#include "home/home_tab_state_param.h"
#include "home/story/state_recommend_story.h"
#include "home/story/ui_contents_unit_title_with_genre.h"
#include "home/story_cell_data.h"
#include "home/ui_contents_unit_book_horizontal_small_pairs.h"
#include "home/ui_contents_unit_tag.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/messages/book_writing_messages.h"
#include "platform/log/debug.h"
#include "platform/runtime/routine.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Template values.
constexpr float kRowHeight = 440;
constexpr Vector2 kPersonalizeSize{1000, 320};
constexpr Vector2 kPersonalizeTitlePlace{0, 110};
constexpr Vector2 kPersonalizeTextPlace{0, 30};
constexpr Vector2 kPersonalizeTextSize{920, 60};
constexpr Vector2 kPersonalizeActionPlace{0, -90};
constexpr Vector2 kPersonalizeActionSize{600, 90};
constexpr Vector2 kTopButtonSize{100, 100};
constexpr float kTopButtonInset = 30;

// The books cut, in order, into rows of three; the last row may be shorter.
std::vector<CellRow> Rows(const std::vector<BookMainStructure>& books) {
  // Twenty books give six rows of three and one of two: at i = 18 the min takes the 2 books left
  // instead of 3. No books give no rows.
  std::vector<CellRow> rows;
  const size_t per = UI_HomeTab_Contents_Story::INNER_UNIT_COUNT;
  for (size_t i = 0; i < books.size(); i += per) {
    auto row = std::make_shared<StoryCellData>();
    const auto first = books.begin() + static_cast<std::ptrdiff_t>(i);
    row->datas.assign(first, first + static_cast<std::ptrdiff_t>(std::min(per, books.size() - i)));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The page size the module load asks the first page with.
int ModuleLoadPageSize() {
  // The result must match the size the module's books were really asked with, because SetData uses
  // it both to detect the end and to ask later pages. Without a kind, or with a paginate of 0 or
  // less, it is DATA_COUNT_PER_PAGE.
  std::optional<HomeModuleKind> kind =
      FindHomeModuleKind(static_cast<int>(eHomeModule::StoryList_Genre), UI_HomeTab_Contents_Story::kHomeCategoryKey);
  return kind && kind->paginate > 0 ? kind->paginate : UI_HomeTab_Contents_Story::DATA_COUNT_PER_PAGE;
}

// The owner reference is taken by value, so it lives in the coroutine across the wait. The tab may
// be destroyed during that frame, and strip, a plain pointer into the tab's tree, may be used only
// after Alive() has been checked.
platform::Routine RebuildAtEndOfFrame(platform::OwnerRef owner, GameObject* strip) {
  co_await platform::NextFrame();
  if (owner.Alive() && strip) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(strip->transform());
}

}  // namespace

void UI_HomeTab_Contents_Story::Awake() {
  if (scrollView)
    scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddUnit(cell); });
  if (btnTop) btnTop->onClick().Subscribe(lifetime(), [this] { ScrollToTop(); });
  if (btnAction_Personalize)
    btnAction_Personalize->onClick().Subscribe(lifetime(), [this] { OnClickRecommendStory(); });
  if (txtActionBtn_Personalize) txtActionBtn_Personalize->text = TxtMgr::Get("Btn_Recommend_1");
}

void UI_HomeTab_Contents_Story::OnDestroy() {
  // A reply for a tab that is gone never comes: the cover it holds goes with it.
  if ((coverShown_ || bookRequests_ > 0) && iUI && host_.Alive()) iUI->HideLoadingUI();
  AbstractUIHomeTabContents::OnDestroy();
}

void UI_HomeTab_Contents_Story::Initialize(IGame* game, UI_Main_Contents_Home* host) {
  AbstractUIHomeTabContents::Initialize(game, host);
  // The cast gives null when iUI is not an Owner; host_ then keeps its default value. OnDestroy
  // asks host_ before it calls iUI, since iUI is a plain pointer that cannot tell whether its
  // object still exists.
  if (auto* owner = dynamic_cast<platform::Owner*>(iUI)) host_ = owner->Ref();
  if (unitTitleWithGenre) {
    unitTitleWithGenre->InitAfterCreation(iUI);
    unitTitleWithGenre->onClickGenre = platform::BindToOwner<int>(Ref(), [this](int key) { OnClickGenre(key); });
  }
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
}

// Runs for a cell the list adds. It wires the book taps to this tab; a cell without the pairs
// component is left as it is.
void UI_HomeTab_Contents_Story::OnAddUnit(GameObject& cell) {
  auto* pairs = cell.GetComponent<UI_ContentsUnit_Book_Horizontal_small_Pairs>();
  if (!pairs) return;
  // One row of the grid cell shows.
  cell.transform().sizeDelta.y = kRowHeight;
  pairs->InitAfterCreation(iUI);
  pairs->onClickUnit = platform::BindToOwner<int>(Ref(), [this](int book_key) { OnClickStoryUnit(book_key); });
}

void UI_HomeTab_Contents_Story::ScrollToTop() {
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollTopSpeed);
}

void UI_HomeTab_Contents_Story::Clear() {
  AbstractUIHomeTabContents::Clear();
  // A reply still out is dropped now, and with it the end of its wait.
  ++listEpoch_;
  // The dropped reply returns at its epoch check, before it would lower this flag. If the flag
  // stayed up here, neither a page nor a genre could be asked again.
  isReqStoryList = false;
  HideCover();
  if (scrollView) scrollView->Clear();
}

// Makes the recommendation entry a header cell. The key is kept for OnClickRecommendStory, which
// hands it to the pushed state.
void UI_HomeTab_Contents_Story::SetRecommendStory(int hometab_key, const std::string& title) {
  hometab_key_Personalize = hometab_key;
  if (scrollView && objPersonalize) scrollView->AddPrecedeCell(objPersonalize);
  if (txtTitle_Personalize) txtTitle_Personalize->text = title;
  if (txtContents_Personalize) txtContents_Personalize->text = TxtMgr::Get("Recommend_guide_2");
}

void UI_HomeTab_Contents_Story::OnClickRecommendStory() {
  if (!iGame) return;
  auto param = std::make_shared<HomeTabStateParam>();
  param->hometab_key = hometab_key_Personalize;
  PushOverCurrent<GameState::StateRecommendStory>(*iGame, param);
}

void UI_HomeTab_Contents_Story::SetStory_ByGenre(int hometab_key, const std::string& title, const std::string&,
                                                 const std::vector<BookMainStructure>& datas) {
  // The header cell has to be registered before SetData runs, because SetData counts the header
  // cells to know how many empty rows to put before the books.
  hometab_key_Story = hometab_key;
  if (scrollView && unitTitleWithGenre) scrollView->AddPrecedeCell(&unitTitleWithGenre->gameObject());
  // Both keys start on the genre the title cell selected, so no change is pending. Without a title
  // cell both are 0.
  genre_key = shownGenre_ = unitTitleWithGenre ? unitTitleWithGenre->SetData(title) : 0;
  SetData(datas, ModuleLoadPageSize());
}

// Replaces all rows with a first page and resets the paging. Without a scroll view it returns
// before anything changes, the paging fields included.
void UI_HomeTab_Contents_Story::SetData(const std::vector<BookMainStructure>& datas, int pageSize) {
  if (!scrollView) return;
  scrollView->Clear();
  std::vector<CellRow> rows;
  // A header cell takes up a row index of its own, so an empty row stands in for each one. Two
  // headers and 20 books make 2 + 7 = 9 rows.
  for (int i = 0; i < scrollView->PrecedeCellCount(); ++i) rows.push_back(std::make_shared<StoryCellData>());
  std::vector<CellRow> books = Rows(datas);
  rows.insert(rows.end(), books.begin(), books.end());
  // Later pages keep the size this page was asked with: the server's pages of another size would overlap.
  pageSize_ = pageSize;
  curPage = 1;
  // A page shorter than asked is the last: 20 books of 27 end the list. A full page does not, so a
  // genre with exactly 27 books costs one more request, whose empty reply sets the end.
  isEndOfData = static_cast<int>(datas.size()) < pageSize;
  scrollView->SetData(rows, iUI);
  if (unitTitleWithGenre) StartRoutine(RebuildAtEndOfFrame(Ref(), unitTitleWithGenre->scrollGenreContent()));
}

// Compares with the wanted genre, not the shown one. During a request the new key is still stored
// although ReqStoryList returns at once; AfterRequest then finds the difference and asks for it.
void UI_HomeTab_Contents_Story::OnClickGenre(int key) {
  if (key == genre_key) return;
  genre_key = key;
  ReqStoryList();
}

void UI_HomeTab_Contents_Story::ReqStoryList() {
  if (isReqStoryList) return;
  // The reply needs the genre and epoch as they were when the request went out, since a tap or a
  // Clear can change both members in the meantime.
  const int asked = genre_key;
  const int epoch = listEpoch_;
  ShowCover();
  isReqStoryList = true;
  HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(
      hometab_key_Story, asked, 1, DATA_COUNT_PER_PAGE,
      platform::BindToOwner<const StoryList_Ack&>(Ref(),
                                                  [this, asked, epoch](const StoryList_Ack& ack) {
                                                    // This check comes first because a request started
                                                    // after the Clear may already be out. A stale reply
                                                    // must not lower that request's flag or take down
                                                    // its cover.
                                                    if (epoch != listEpoch_) return;
                                                    isReqStoryList = false;
                                                    // The cover goes before AfterRequest is called. That
                                                    // call may start the next request and raise the
                                                    // cover again, and hiding it afterwards would
                                                    // uncover the new request.
                                                    HideCover();
                                                    const bool ok = ack.result.err == 0;
                                                    if (ok) {
                                                      // The shown genre moves only together with its rows.
                                                      // On an error both stay, which gives AfterRequest a
                                                      // genre to go back to.
                                                      shownGenre_ = asked;
                                                      SetData(ack.booklist.data, DATA_COUNT_PER_PAGE);
                                                    } else {
                                                      Debug::LogErrorFormat("Error:{0}", ack.result.err);
                                                    }
                                                    // Last, with isReqStoryList already false: with the
                                                    // flag still up, the ReqStoryList inside would
                                                    // return and a genre tapped meanwhile would never be
                                                    // asked.
                                                    AfterRequest(!ok, asked);
                                                  }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this, asked, epoch](const Http_Ack_Error& e) {
        if (epoch != listEpoch_) return;
        isReqStoryList = false;
        Debug::LogErrorFormat("Error:{0}", e.result_code);
        HideCover();
        AfterRequest(true, asked);
      }));
}

// Asks the next page without a cover, so the user can still scroll and tap a chip while it is out.
// The shared flag also stops repeated end-of-list events from asking the same page twice.
void UI_HomeTab_Contents_Story::OnReachEndOfScroll() {
  if (isEndOfData || isReqStoryList) return;
  isReqStoryList = true;
  // Raised before the request and lowered again by failed, so after an error on page 2 curPage is
  // 1 and the next try asks 2 once more.
  ++curPage;
  // The next page of the books shown, also when another genre waits to be asked.
  const int asked = shownGenre_;
  const int size = pageSize_;
  // The size and epoch are captured with the request: the end check must compare the reply with
  // the size that was asked, and Clear must be able to drop it.
  const int epoch = listEpoch_;
  auto failed = [this](int code) {
    // The next end of the list asks the same page again.
    --curPage;
    Debug::LogErrorFormat("Scroll Paging Error:{0}", code);
  };
  HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(
      hometab_key_Story, asked, curPage, size,
      platform::BindToOwner<const StoryList_Ack&>(Ref(),
                                                  [this, asked, size, failed, epoch](const StoryList_Ack& ack) {
                                                    if (epoch != listEpoch_) return;
                                                    isReqStoryList = false;
                                                    if (ack.result.err != 0) {
                                                      failed(ack.result.err);
                                                    } else {
                                                      const std::vector<BookMainStructure>& books = ack.booklist.data;
                                                      if (!books.empty() && scrollView)
                                                        scrollView->AddData(Rows(books));
                                                      isEndOfData = static_cast<int>(books.size()) < size;
                                                    }
                                                    // A failed page passes false as well, because the
                                                    // genre did not change. With true, asked would be
                                                    // the shown genre and there would be nothing to go
                                                    // back from.
                                                    AfterRequest(false, asked);
                                                  }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [this, asked, failed, epoch](const Http_Ack_Error& e) {
        if (epoch != listEpoch_) return;
        isReqStoryList = false;
        failed(e.result_code);
        AfterRequest(false, asked);
      }));
}

void UI_HomeTab_Contents_Story::AfterRequest(bool changeFailed, int asked) {
  // Say 1 is shown and 2 failed: if genre_key is still 2 it goes back to 1. If 3 was picked
  // meanwhile, genre_key differs from asked, so 3 is kept and requested below.
  if (changeFailed && genre_key == asked) genre_key = shownGenre_;
  // Brings the chips in line with the outcome; after a failure the tap has already moved the
  // selection to the genre that did not load.
  if (unitTitleWithGenre) unitTitleWithGenre->SetSelectGenre(genre_key);
  if (genre_key != shownGenre_) ReqStoryList();
}

void UI_HomeTab_Contents_Story::OnClickStoryUnit(int book_key) {
  if (!iUI) return;
  // A count, not a flag, because several book requests may overlap. The callback takes one off at
  // the end of each, and OnDestroy reads a count above zero as a loading cover that may still be
  // up.
  ++bookRequests_;
  UI_ContentsUnit_Book_Horizontal::RequestAndOpenBookPage(Ref(), iGame, book_key, [this] { --bookRequests_; });
}

void UI_HomeTab_Contents_Story::ShowCover() {
  if (!iUI) return;
  iUI->ShowLoadingUI(true, true);
  coverShown_ = true;
}

void UI_HomeTab_Contents_Story::HideCover() {
  // Lets callers hide without knowing whether a cover is up, as Clear does, and keeps this tab
  // from hiding a loading cover that ShowCover did not raise.
  if (!coverShown_) return;
  coverShown_ = false;
  if (iUI) iUI->HideLoadingUI();
}

// Builds the whole tree detached and stores plain pointers to its parts in the tab component. The
// objects themselves belong to the tree, so the pointers hold as long as the tree does.
std::unique_ptr<GameObject> UI_HomeTab_Contents_Story::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* tab = root->AddComponent<UI_HomeTab_Contents_Story>();
  tab->home_category_key = kHomeCategoryKey;

  GameObject* list = GameObject::Create("ScrollView", root.get());
  list->transform().Stretch();
  // Nearly clear, so that a drag on the list between its cells still takes it.
  list->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject* content = GameObject::Create("Content", list);

  // The header cells wait hidden until a module registers them.
  GameObject* personalize = parts::Place("ObjPersonalize", content, {}, kPersonalizeSize);
  personalize->AddComponent<platform::Image>();
  tab->objPersonalize = personalize;
  tab->txtTitle_Personalize = parts::Label("TxtTitle_Personalize", personalize, kPersonalizeTitlePlace);
  tab->txtTitle_Personalize->transform().sizeDelta = kPersonalizeTextSize;
  tab->txtContents_Personalize = parts::Label("TxtContents_Personalize", personalize, kPersonalizeTextPlace);
  tab->txtContents_Personalize->transform().sizeDelta = kPersonalizeTextSize;
  tab->btnAction_Personalize = parts::TextButton("BtnAction_Personalize", personalize, kPersonalizeActionPlace,
                                                 kPersonalizeActionSize, tab->txtActionBtn_Personalize);
  personalize->SetActive(false);
  tab->unitTitleWithGenre = UI_ContentsUnit_TitleWithGenre::BuildUnder(content, "UnitTitleWithGenre");
  tab->unitTitleWithGenre->gameObject().SetActive(false);

  tab->scrollView = list->AddComponent<InfinityScrollView>();
  // The template carries a function, not a finished cell, so a row cell can be built when the list
  // needs one.
  tab->scrollView->cellTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_Book_Horizontal_small_Pairs::kTypeName),
                             [] { return UI_ContentsUnit_Book_Horizontal_small_Pairs::BuildTemplate(); }});

  GameObject* top = parts::Place("BtnTop", root.get(), {}, kTopButtonSize);
  platform::RectTransform& topRt = top->transform();
  // Anchors and pivot all sit in the bottom right corner, so the offset of (-30, 30) leaves a gap
  // of 30 to both edges whatever the size of the page.
  topRt.anchorMin = topRt.anchorMax = topRt.pivot = {1, 0};
  topRt.anchoredPosition = {-kTopButtonInset, kTopButtonInset};
  top->AddComponent<platform::Image>();
  tab->btnTop = top->AddComponent<platform::Button>();
  return root;
}

// Returns null without a parent. Otherwise the parent takes over the tree, and the returned
// pointer does not own the tab.
UI_HomeTab_Contents_Story* UI_HomeTab_Contents_Story::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_HomeTab_Contents_Story>();
}

}  // namespace UI
