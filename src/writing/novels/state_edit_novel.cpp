/*
 * Opens the novel settings screen: it takes the page and the state handed in, fills the status
 * block for a novel without an outside link, and then shows the page.
 */
#include "writing/novels/state_edit_novel.h"

#include "app/host/i_game.h"
#include "writing/novels/ui_page_novel_edit.h"

namespace GameState {

platform::Routine StateEditNovel::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI::UI_Page_NovelEdit>() : nullptr;
  auto param = std::dynamic_pointer_cast<NovelEditStateParam>(StateParam);
  if (param) SetCachedStateParam(param);
  // With no page, or a state of another type, nothing is filled, yet ShowOwnPage below still runs.
  if (page && param) {
    const BookPageStructure& book = param->novelInfo.book;
    // An outside-link novel is read elsewhere and never becomes a paid serialisation here.
    const bool ownChapters = book.link_url.empty();
    page->ShowStatusBlock(ownChapters);
    if (ownChapters)
      page->SetStatusData(book.book_key, book.book_nm, book.illust_img_url, param->book_status, &param->chapterList);
  }
  co_await ShowOwnPage(page);
}

void StateEditNovel::Resume() { ReshowOwnPage(); }

}  // namespace GameState
