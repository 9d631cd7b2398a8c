/*
 * Shows a book's pages that wait to be bound and its bound chapters, and leads from there to the
 * binding form or to a chapter's page list. InitPage fills it all from two replies and may run
 * again on the same page, reusing the rows. The pages it stores are those handed to the form on a
 * tap of Bind. A tap on a chapter row asks the server for that chapter's pages and opens the list
 * once they arrive.
 */
#include "writing/editor/legacy/ui_page_binding_info.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "kit/writing/i_current_book.h"
#include "net/book_requests.h"
#include "net/request_result.h"
#include "writing/editor/legacy/binding_rows.h"
#include "writing/editor/legacy/ui_content_binding.h"
#include "writing/editor/legacy/ui_content_binding_chapter_page_info.h"
#include "writing/editor/legacy/ui_contents_binding_book_info.h"
#include "writing/editor/legacy/ui_contents_unit_binding_binded_chapter_emnt.h"
#include "writing/editor/legacy/ui_contents_unit_binding_target_page_emnt.h"

namespace {

constexpr platform::Vector2 kBindButtonSize{900, 120};

}  // namespace

namespace UI {

using platform::GameObject;

// The handlers are set once here and not in InitPage, which may run many times and would add a
// further click subscription each time.
void UI_Page_Binding_Info::Awake() {
  Base::Awake();
  if (topBar) topBar->onClickBack = [this] { OnBack(); };
  // BuildTemplate leaves btnBind unset, so the button is found on the lit object; one that is
  // already set is kept.
  if (objBindButtonOn && !btnBind) btnBind = objBindButtonOn->GetComponent<platform::Button>();
  if (btnBind) btnBind->onClick().Subscribe(lifetime(), [this] { OnClickBind(); });
}

// Goes back one step at a time: an open page list is closed first and the page stays, and the next
// call hides the page.
void UI_Page_Binding_Info::OnBack() {
  if (bindChapterPageInfo && bindChapterPageInfo->gameObject().activeSelf()) {
    bindChapterPageInfo->gameObject().SetActive(false);
    return;
  }
  if (iGameUI) iGameUI->HideUI<UI_Page_Binding_Info>();
}

// The lit object's active state, set by InitPage, serves as the permission to bind. It has to be
// tested here because targetPages can still hold pages of an earlier fill while the button is
// dimmed.
void UI_Page_Binding_Info::OnClickBind() {
  // Only the lit look binds.
  if (!objBindButtonOn || !objBindButtonOn->activeSelf() || targetPages.empty() || !contentBinding) return;
  contentBinding->gameObject().SetActive(true);
  contentBinding->Init(bookTitle, targetPages, iGameUI);
}

// The order matters in the middle part: both lists are filled before any height is taken, since
// the heights come from the rows then shown.
void UI_Page_Binding_Info::InitPage(const std::string& bookName, const PageListToBind_Ack& bindTargetPages,
                                    const ChapterInfoList_Ack& bindedChapters) {
  bookTitle = bookName;
  if (!bindTargetPages.list.data.empty()) targetPages = bindTargetPages.list.data;
  if (topBar) topBar->SetTitle(bookName);
  // These two rows come with the template and carry no data, so they stay hidden; the visible rows
  // are those of the pools.
  if (bindTargetPageEmnt) bindTargetPageEmnt->SetActive(false);
  if (bindedChapterEmnt) bindedChapterEmnt->SetActive(false);
  // Pages of an earlier fill are kept, but only this reply's pages light the button.
  const bool canBind = !bindTargetPages.list.data.empty();
  if (objBindButtonOn) objBindButtonOn->SetActive(canBind);
  if (objBindButtonOff) objBindButtonOff->SetActive(!canBind);
  SetBindTargetPages(bindTargetPages);
  SetBindedChapters(bindedChapters);
  // Hidden children add nothing: three waiting pages give three row heights, and an empty reply
  // gives 0.
  if (objBindTargetPageRoot)
    objBindTargetPageRoot->transform().sizeDelta.y = binding::ShownChildrenHeight(objBindTargetPageRoot);
  const float height = binding::ShownChildrenHeight(scrollPage);
  if (scrollPage) scrollPage->transform().sizeDelta.y = height;
  if (scrollPageContent) scrollPageContent->transform().sizeDelta.y = height;
  // A new fill closes the form and the page list, so that neither stays open over another book's
  // rows.
  if (contentBinding) contentBinding->gameObject().SetActive(false);
  if (bindChapterPageInfo) bindChapterPageInfo->gameObject().SetActive(false);
}

// The rows in bindTargetPool are used again on the next fill. When fewer pages come, the spare
// rows are hidden and moved under the page's own object, which is why it is passed along.
void UI_Page_Binding_Info::SetBindTargetPages(const PageListToBind_Ack& pages) {
  binding::FillRows(bindTargetPool, objBindTargetPageRoot, &gameObject(), pages.list.data,
                    [](UI_ContentsUnit_Binding_TargetPageEmnt& row, const BindPageInfo& page) { row.SetData(&page); });
}

void UI_Page_Binding_Info::SetBindedChapters(const ChapterInfoList_Ack& chapters) {
  binding::FillRows(bindedChapterPool, scrollPage, &gameObject(), chapters.list.data,
                    [this](UI_ContentsUnit_Binding_BindedChapterEmnt& row, const ChapterInfo& chapter) {
                      // The row hands back the chapter it was tapped for, so the handler needs no
                      // lookup by index.
                      row.SetData(chapter, [this](const ChapterInfo& c) { ShowChapterPageInfo(c); });
                    });
}

int32_t UI_Page_Binding_Info::CurBookKey() const {
  // The current state need not be one with a book. The cast then gives null and the result is 0,
  // which ShowChapterPageInfo takes as no book.
  auto* current = iGameState ? dynamic_cast<const ICurrentBook*>(iGameState->CurrentState()) : nullptr;
  return current ? current->CurBookKey() : 0;
}

void UI_Page_Binding_Info::ShowChapterPageInfo(const ChapterInfo& chapter) {
  // Without a book there is no list to ask for.
  const int32_t bookKey = CurBookKey();
  if (bookKey == 0) return;
  // The latch belongs to the page and not to a row, so while one list is on its way a tap on any
  // chapter row asks for nothing.
  if (auto send = pagesLatch_.Guard(JobShowChapterPageInfo(chapter, bookKey))) StartRoutine(std::move(*send));
}

// Chapter and key are taken by value, because the routine outlives the call and the rows may be
// filled anew during the wait. It asks for page 1 of the list with a paginate of 20, and does not
// ask for further pages.
platform::Routine UI_Page_Binding_Info::JobShowChapterPageInfo(ChapterInfo chapter, int32_t bookKey) {
  // A refusal leaves the list closed.
  CO_TRY(const PageListToBind_Ack pages, co_await AskQuietly(&BookRequests::ReqPageListBound, kPageListPaginate,
                                                             kPageListPage, bookKey, chapter.chapter_key));
  if (!bindChapterPageInfo) co_return;
  // This point is reached with an empty list as well; the panel then shows the chapter without
  // pages.
  bindChapterPageInfo->gameObject().SetActive(true);
  bindChapterPageInfo->InitData(&chapter, pages.list.data);
}

// The caller owns the returned tree, and the page's fields are plain pointers into it, so they are
// valid only as long as the tree.
std::unique_ptr<GameObject> UI_Page_Binding_Info::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Binding_Info>();
  // The height starts at 0 and is set by InitPage from the rows.
  page->scrollPageContent = parts::Place("ScrollPageContent", root.get(), {0, 300}, {1000, 0});
  page->bookInfo =
      GameObject::Create("BookInfo", page->scrollPageContent)->AddComponent<UI_Contents_Binding_BookInfo>();
  GameObject* top = GameObject::Create("TargetPageTop", page->scrollPageContent);
  top->AddComponent<UI_Contents_Binding_TargetPageTop>();
  page->objBindTargetPageRoot = GameObject::Create("ObjBindTargetPageRoot", page->scrollPageContent);
  page->objBindTargetPageRoot->AddComponent<platform::VerticalLayoutGroup>();
  page->scrollPage = GameObject::Create("ScrollPage", page->scrollPageContent);
  page->scrollPage->AddComponent<platform::VerticalLayoutGroup>();
  auto* pageRow = BuildUnderParent<UI_ContentsUnit_Binding_TargetPageEmnt>(root.get(), "BindTargetPageEmnt");
  page->bindTargetPageEmnt = pageRow ? &pageRow->gameObject() : nullptr;
  auto* chapterRow = BuildUnderParent<UI_ContentsUnit_Binding_BindedChapterEmnt>(root.get(), "BindedChapterEmnt");
  page->bindedChapterEmnt = chapterRow ? &chapterRow->gameObject() : nullptr;
  // The dimmed and the lit look share one place and size, but only the lit one carries a Button,
  // the one Awake looks up.
  page->objBindButtonOff = parts::Place("ObjBindButtonOff", root.get(), {0, -800}, kBindButtonSize);
  page->objBindButtonOff->AddComponent<platform::Image>();
  page->objBindButtonOn = parts::Place("ObjBindButtonOn", root.get(), {0, -800}, kBindButtonSize);
  page->objBindButtonOn->AddComponent<platform::Image>();
  page->objBindButtonOn->AddComponent<platform::Button>();
  // Dimmed until InitPage finds pages in its reply.
  page->objBindButtonOn->SetActive(false);
  page->bindChapterPageInfo = root->Adopt(UI_Content_Binding_ChapterPageInfo::BuildTemplate())
                                  ->GetComponent<UI_Content_Binding_ChapterPageInfo>();
  page->contentBinding = root->Adopt(UI_Content_Binding::BuildTemplate())->GetComponent<UI_Content_Binding>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
