#pragma once

#include <memory>

#include "app/controls/tap_latch.h"
#include "app/lists/pager.h"
#include "app/states/abstract_game_state.h"
#include "kit/writing/book_scroll_data.h"
#include "platform/runtime/disposable.h"
#include "writing/editor/book_list_state_param.h"

namespace UI {
class UI_Page_Book_List;
}

namespace GameState {

// The books to write a chapter in, opened with a BookListStateParam that holds the first page. The end of the list
// asks the next page of 30 up to the last page, one at a time; a failed page is asked again at the next end. A
// picked book opens the chapter flow: a new chapter at its world-building stage, an unfinished one straight in the
// editor over its two stages; one pick at a time.
class StateBookList : public AbstractGameState {
 public:
  static constexpr int kPageSize = 30;

  EGameState GameState() const override { return EGameState::BookList; }
  void OnChangedState() override;
  void ActiveEvt() override;
  void Back() override;
  // Shown again by OnResume, a frame after the flow above it went.
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  // The end of the list: the next page, unless the last one came or one is on its way.
  void ReqAddBookList();
  // The pick: refused for a book that leads elsewhere, else the book's unfinished chapter decides the flow.
  platform::Routine JobNetworkChapterList(BookStructure book);
  platform::Routine OnEndLoad();

  UI::UI_Page_Book_List* uiBookList() const;
  const std::shared_ptr<BookListStateParam>& bookStateParam() const { return bookStateParam_; }
  bool isNetworking() const { return pager_.IsCommunicating(); }
  // The last page asked for; 1 until a later one is.
  int currentPage() const { return pager_.CurPage(); }
  bool IsPicking() const { return pickLatch_.IsHeld(); }

 private:
  void OnPick(const std::shared_ptr<BookScrollData>& row);
  platform::Routine AddBookList(UI::Pager::Ticket ticket);
  // Paging stops at the parameter's last page, or at an empty page.
  void CloseAtLastPage();

  std::shared_ptr<BookListStateParam> bookStateParam_;
  UI::Pager pager_{{.pageSize = kPageSize, .firstPage = 1, .end = UI::Pager::eEnd::EmptyPage}};
  UI::TapLatch pickLatch_;
  platform::Disposable pickSubscription_;
  IGame* game_ = nullptr;
};

}  // namespace GameState
