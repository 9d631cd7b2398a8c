/*
 * Shows books two to a row and loads further pages as the list's end is reached. SetData and
 * SetData_ForGenreList each store their key and the kind of list, then pass the first page to
 * SetRows, which resets the pager. From then on an end of list takes a ticket from the pager, and
 * NextPage uses it to request, then accept or fail, one page. The key and isGenre must be in place
 * before any end is handled, because they choose the request.
 */
#include "writing/novels/ui_page_novel_list.h"

#include <optional>
#include <string>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/book_pair_cell_data.h"
#include "kit/reading/my_info_cell_data.h"
#include "kit/reading/ui_contents_unit_book_pair.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/world_requests.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {

constexpr platform::Vector2 kCreatePos{420, -820};
constexpr platform::Vector2 kCreateSize{160, 160};

}  // namespace

void UI_Page_Novel_List::Awake() {
  Base::Awake();
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textCreateStoryBtn) textCreateStoryBtn->text = TxtMgr::Get("Btn_Make_Story");
  if (textEmpty) textEmpty->text = TxtMgr::Get("Alert_World_No_Books");
  if (btnCreate)
    btnCreate->onClick().Subscribe(lifetime(), [this] {
      // The callback is looked up at the click, so it may be set or replaced after Awake has run.
      if (onClickCreateStory) onClickCreateStory();
    });
  // Which request the end asks is the list's kind, read when it is reached.
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddScrollUnit(cell); },
      [this] {
        if (isGenre)
          OnReachEndOfNovelScroll_ForGenreList();
        else
          OnReachEndOfNovelScroll();
      });
}

void UI_Page_Novel_List::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

std::vector<CellRow> UI_Page_Novel_List::PairRows(const std::vector<BookStructure>& books) {
  std::vector<CellRow> rows;
  // Steps through the books by two: five books give rows (0, 1), (2, 3) and (4), and no books give
  // no rows.
  for (size_t i = 0; i < books.size(); i += 2) {
    auto row = std::make_shared<MyInfoCellData>();
    BookPairCellData pair;
    pair.data1 = books[i];
    // The bounds check leaves data2 unset for an odd last book instead of reading past the end.
    if (i + 1 < books.size()) pair.data2 = books[i + 1];
    row->bookPairData = std::move(pair);
    // A row goes by the key of its first book; the second book's key is found only in the pair.
    row->bookKey = books[i].book_key;
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Page_Novel_List::SetData(const std::vector<BookStructure>& books, int32_t key, const std::string& topBarTitle,
                                 bool isShowCreateBtn, std::shared_ptr<platform::Texture> worldBg) {
  // worldKey is what NextPage sends for a world's list; tag_genre_key keeps its old value and is
  // not read while isGenre is false.
  worldKey = key;
  isGenre = false;
  if (uiTopBar) uiTopBar->SetTitle(topBarTitle);
  if (imgWorldBg) {
    imgWorldBg->texture = std::move(worldBg);
    // The parameter was moved from just above, so the test reads the stored texture. A null
    // picture hides the background.
    imgWorldBg->gameObject().SetActive(imgWorldBg->texture != nullptr);
    // A height of 0 would make the division below meaningless, so the ratio is set only for a
    // picture with real dimensions. One of 1200 by 800 gives 1.5.
    if (imgWorldBg->texture && imgWorldBg->texture->width > 0 && imgWorldBg->texture->height > 0 && ratioFitter) {
      ratioFitter->SetAspectRatio(static_cast<float>(imgWorldBg->texture->width) /
                                  static_cast<float>(imgWorldBg->texture->height));
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(imgWorldBg->transform());
    }
  }
  if (btnCreate) btnCreate->gameObject().SetActive(isShowCreateBtn);
  // The list keeps 80 free at its bottom only while the create button is shown, so the last row
  // can scroll clear of it.
  SetBottomInset(isShowCreateBtn ? kCreateInset : 0);
  SetRows(books);
}

void UI_Page_Novel_List::SetData_ForGenreList(const std::vector<BookStructure>& books, int32_t key,
                                              const std::string& topBarTitle) {
  tag_genre_key = key;
  isGenre = true;
  if (uiTopBar) uiTopBar->SetTitle(topBarTitle);
  SetBottomInset(0);
  // A genre list has no create button, so one left showing by an earlier SetData is hidden here,
  // and the inset is cleared with it.
  if (btnCreate) btnCreate->gameObject().SetActive(false);
  SetRows(books);
}

void UI_Page_Novel_List::SetRows(const std::vector<BookStructure>& books) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  const std::vector<CellRow> rows = PairRows(books);
  ListPage::ShowFirstPage(scrollView, objEmpty, rows, iGameUI);
  // The pager counts books, not rows: a full first page is 30 books in 15 rows.
  pager.SetFirstPage(static_cast<int>(books.size()));
  // Only an empty page ends the list, a short first one included.
  pager.SetEndOfData(false);
}

void UI_Page_Novel_List::SetBottomInset(float inset) {
  if (platform::LoopScrollRect* rect = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    rect->padding.bottom = inset;
}

void UI_Page_Novel_List::OnReachEndOfNovelScroll() {
  // Each of the two handlers ignores the other kind of list, so a call to the wrong one neither
  // takes a ticket nor sends a request.
  if (isGenre) return;
  // Without a ticket from the pager nothing is started.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket, false));
}

void UI_Page_Novel_List::OnReachEndOfNovelScroll_ForGenreList() {
  if (!isGenre) return;
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket, true));
}

// Both parameters are taken by value, so the coroutine still has its own copies after it resumes
// from the request.
platform::Routine UI_Page_Novel_List::NextPage(Pager::Ticket ticket, bool genre) {
  // Stays without a value on any failure, which keeps a failed page apart from a successful page
  // that holds no books.
  std::optional<std::vector<BookStructure>> books;
  if (genre) {
    const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqMainGenreBookList, tag_genre_key,
                                                                 ticket.page, kPageSize);
    // The request has to come through and the reply's own err has to be 0 before its books count.
    if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
  } else {
    const auto answer =
        co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldBookList, worldKey, ticket.page, kPageSize);
    if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
  }
  // A failed page is asked again, under the same number, at the next end.
  if (!books) {
    pager.Fail(ticket);
    co_return;
  }
  // Accept comes first in the condition so that an empty page reaches the pager too, as that is
  // what ends the list. Rows are paired within their page: a page of 29 leaves its last row half
  // filled, and the next page starts a new row.
  if (pager.Accept(ticket, static_cast<int>(books->size())) && !books->empty() && scrollView)
    scrollView->AddData(PairRows(*books));
}

void UI_Page_Novel_List::OnAddScrollUnit(platform::GameObject& cell) {
  // Assigning replaces the cell's earlier handler, so a cell that comes through here again still
  // reports a tap once.
  if (auto* pair = cell.GetComponent<UI_ContentsUnit_Book_Pair>())
    pair->onClickBook = platform::BindToOwner<const BookStructure&>(Ref(), [this](const BookStructure& book) {
      if (onClickBook) onClickBook(book);
    });
}

void UI_Page_Novel_List::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_Novel_List::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Novel_List>();
  // The world's picture lies behind everything else.
  GameObject* bg = parts::Place("ImgWorldBg", root.get(), {}, {});
  page->imgWorldBg = bg->AddComponent<platform::RawImage>();
  page->ratioFitter = bg->AddComponent<platform::AspectRatioFitter>();
  // EnvelopeParent makes the picture cover the whole page at its own ratio, with the overhang
  // falling outside the page.
  page->ratioFitter->SetAspectMode(platform::AspectRatioFitter::AspectMode::EnvelopeParent);
  // Hidden until SetData brings a picture.
  bg->SetActive(false);
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Book_Pair>()});
  page->scrollView = list.view;
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  page->objEmpty = empty.obj;
  page->textEmpty = empty.text;
  // Placed after the list so that the button lies over the rows.
  GameObject* create = parts::Place("BtnCreate", root.get(), kCreatePos, kCreateSize);
  create->AddComponent<platform::Image>();
  page->btnCreate = create->AddComponent<platform::Button>();
  page->textCreateStoryBtn = parts::Label("TextCreateStoryBtn", create);
  // Hidden until SetData asks for it with isShowCreateBtn.
  create->SetActive(false);
  return root;
}

}  // namespace UI
