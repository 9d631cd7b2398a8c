#include "home/feed/modules/ui_contents_hm_story.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "home/enclosing_list.h"
#include "home/home_module_layout.h"
#include "home/story_cell_data.h"
#include "home/ui_contents_unit_book_horizontal_small_pairs.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/home_module_messages.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kTitleHeight = 70;
constexpr float kDescHeight = 50;
constexpr float kChipRowHeight = 80;
constexpr float kStripHeight = 1300;
constexpr float kModuleHeight = kTitleHeight + kDescHeight + kChipRowHeight + kStripHeight;
constexpr float kRowSpacing = 24;
constexpr int kTitleFontSize = 36;
constexpr int kDescFontSize = 26;

// The books cut, in order, into rows of kRowBooks; the last row may be shorter.
std::vector<CellRow> Rows(const std::vector<BookMainStructure>& books) {
  std::vector<CellRow> rows;
  for (size_t i = 0; i < books.size(); i += UI_Contents_HM_Story::kRowBooks) {
    auto row = std::make_shared<StoryCellData>();
    const size_t end = std::min(books.size(), i + UI_Contents_HM_Story::kRowBooks);
    row->datas.assign(books.begin() + static_cast<std::ptrdiff_t>(i), books.begin() + static_cast<std::ptrdiff_t>(end));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// A tab makes a module before it moves it into its list: the strip looks for the list each time it is shown or
// filled.
void UI_Contents_HM_Story::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_HM_Story::Awake() {
  if (!scrollView) return;
  scrollView->onAddItem = [self = Ref()](GameObject& cell) {
    auto* module = self.As<UI_Contents_HM_Story>();
    auto* pairs = cell.GetComponent<UI_ContentsUnit_Book_Horizontal_small_Pairs>();
    if (!module || !pairs) return;
    pairs->InitAfterCreation(module->iGameUi);
    pairs->onClickUnit =
        platform::BindToOwner<int>(self, [module](int book_key) { module->OnClickStoryUnit(book_key); });
  };
}

void UI_Contents_HM_Story::OnDestroy() {
  // A reply for a module that is gone never comes: the cover it holds goes with it.
  if (coverShown_ || bookRequests_ > 0) {
    if (iGameUi) iGameUi->HideLoadingUI();
  }
  AbstractHomeModule::OnDestroy();
}

void UI_Contents_HM_Story::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  iData = game ? game->GetWorld<IWorldData>() : nullptr;
  auto genres = iData ? iData->StoryGenre() : nullptr;
  const int first = UI_ContentsUnit_Tag::SetGenres(
      unitGenre, genres.get(), platform::BindToOwner<int>(Ref(), [this](int key) { OnClickGenre(key); }));
  if (genres && !genres->empty()) genre_key = shownGenre_ = first;
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
}

void UI_Contents_HM_Story::Clear() {
  AbstractHomeModule::Clear();
  // The reply of a request still out is dropped now, and with it the end of its wait.
  isReqStoryList = false;
  HideCover();
  if (scrollView) scrollView->Clear();
}

void UI_Contents_HM_Story::SetTitle(const std::string& title, const std::string& desc) {
  if (txtTitle) txtTitle->text = title;
  if (txtDesc) txtDesc->text = desc;
}

void UI_Contents_HM_Story::SetData(int key, const std::vector<BookMainStructure>& datas, bool showGenre) {
  hometab_key = key;
  isShowGenre = showGenre;
  if (objGenre) objGenre->SetActive(showGenre);
  EnclosingList::Bind(scrollView);
  shownGenre_ = genre_key;
  ShowFirstPage(datas);
}

void UI_Contents_HM_Story::ShowFirstPage(const std::vector<BookMainStructure>& datas) {
  // First: a last row that is in view at once asks for the next page while the rows are set.
  curPage = 1;
  isEndOfData = static_cast<int>(datas.size()) < DATA_COUNT_PER_PAGE;
  if (!scrollView) return;
  scrollView->Clear();
  const std::vector<CellRow> rows = Rows(datas);
  scrollView->SetData(rows, iGameUi);
}

void UI_Contents_HM_Story::OnClickGenre(int key) {
  if (key == genre_key) return;
  genre_key = key;
  UI_ContentsUnit_Tag::Select(unitGenre, key);
  ReqStoryList();
}

void UI_Contents_HM_Story::ReqStoryList() {
  if (isReqStoryList) return;
  const int asked = genre_key;
  ShowCover();
  isReqStoryList = true;
  HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(
      hometab_key, asked, 1, DATA_COUNT_PER_PAGE, BindReply<StoryList_Ack>([this, asked](const StoryList_Ack& ack) {
        isReqStoryList = false;
        HideCover();
        const bool ok = ack.result.err == 0;
        if (ok) {
          shownGenre_ = asked;
          ShowFirstPage(ack.booklist.data);
        }
        AfterRequest(!ok, asked);
      }),
      BindError([this, asked](const Http_Ack_Error& e) {
        isReqStoryList = false;
        Debug::LogError(platform::text::Format("Error:{0}", e.result_code));
        HideCover();
        AfterRequest(true, asked);
      }));
}

void UI_Contents_HM_Story::OnReachEndOfScroll() {
  if (isEndOfData || isReqStoryList) return;
  isReqStoryList = true;
  ++curPage;
  // The next page of the books shown, also when another genre is waiting to be asked.
  const int asked = shownGenre_;
  HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(
      hometab_key, asked, curPage, DATA_COUNT_PER_PAGE,
      BindReply<StoryList_Ack>([this, asked](const StoryList_Ack& ack) {
        isReqStoryList = false;
        if (ack.result.err == 0) {
          const std::vector<CellRow> rows = Rows(ack.booklist.data);
          if (scrollView) scrollView->AddData(rows);
          isEndOfData = static_cast<int>(ack.booklist.data.size()) < DATA_COUNT_PER_PAGE;
        } else {
          // The same page is asked again next time.
          --curPage;
        }
        AfterRequest(false, asked);
      }),
      BindError([this, asked](const Http_Ack_Error& e) {
        isReqStoryList = false;
        --curPage;
        Debug::LogError(platform::text::Format("Scroll Paging Error:{0}", e.result_code));
        AfterRequest(false, asked);
      }));
}

void UI_Contents_HM_Story::AfterRequest(bool changeFailed, int asked) {
  if (changeFailed && genre_key == asked) {
    genre_key = shownGenre_;
    UI_ContentsUnit_Tag::Select(unitGenre, shownGenre_);
  }
  if (genre_key != shownGenre_) ReqStoryList();
}

void UI_Contents_HM_Story::OnClickStoryUnit(int book_key) {
  if (!iGameUi) return;
  ++bookRequests_;
  UI_ContentsUnit_Book_Horizontal::RequestAndOpenBookPage(Ref(), iGame, book_key, [this] { --bookRequests_; });
}

void UI_Contents_HM_Story::ShowCover() {
  if (!iGameUi) return;
  iGameUi->ShowLoadingUI(true, true);
  coverShown_ = true;
}

void UI_Contents_HM_Story::HideCover() {
  if (!coverShown_) return;
  coverShown_ = false;
  if (iGameUi) iGameUi->HideLoadingUI();
}

std::unique_ptr<GameObject> UI_Contents_HM_Story::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kModuleHeight);
  auto* module = root->AddComponent<UI_Contents_HM_Story>();
  GameObject* r = root.get();
  module->txtTitle = HomeModuleLayout::TopLabel(r, "TxtTitle", 0, kTitleHeight, kTitleFontSize);
  module->txtDesc = HomeModuleLayout::TopLabel(r, "TxtDesc", kTitleHeight, kDescHeight, kDescFontSize);

  GameObject* genre = GameObject::Create("ObjGenre", r);
  platform::RectTransform& genreRt = genre->transform();
  genreRt.anchorMin = {0, 1};
  genreRt.anchorMax = {1, 1};
  genreRt.pivot = {0.5f, 1};
  genreRt.anchoredPosition = {0, -(kTitleHeight + kDescHeight)};
  genreRt.sizeDelta = {0, kChipRowHeight};
  module->objGenre = genre;
  module->unitGenre = UI_ContentsUnit_Tag::BuildStrip(genre, "ScrollGenre", kChipSlotCount, kChipRowHeight).chips;

  module->scrollView = HomeModuleLayout::HorizontalList(
      r, kStripHeight, kRowSpacing,
      std::make_shared<platform::ViewTemplate>(
          platform::ViewTemplate{std::string(UI_ContentsUnit_Book_Horizontal_small_Pairs::kTypeName),
                                 [] { return UI_ContentsUnit_Book_Horizontal_small_Pairs::BuildTemplate(); }}));
  return root;
}

}  // namespace UI
