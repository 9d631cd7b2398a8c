#include "writing/editor/state_book_list.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/service_requests.h"
#include "platform/log/debug.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/editor/ui_page_book_list.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Book_List;

UI_Page_Book_List* StateBookList::uiBookList() const { return static_cast<UI_Page_Book_List*>(uiOwn()); }

Routine StateBookList::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  bookStateParam_ = std::dynamic_pointer_cast<BookListStateParam>(StateParam);
  if (!bookStateParam_) bookStateParam_ = std::make_shared<BookListStateParam>();
  if (bookStateParam_->bookListData.empty() && iUser && iUser->HasToken()) {
    // The bottom bar opens the screen with its first page; any other opener has it asked here. A refused or
    // failed page, or no signed-in writer to ask for, opens the screen with an empty list.
    const auto answer = co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList, false,
                                                                 pager_.CurPage(), kPageSize);
    if (answer.ok() && answer.reply->result.err == 0) {
      bookStateParam_->bookListData = answer.reply->booklist.data;
      bookStateParam_->lastPage = answer.reply->booklist.last_page;
    }
  }
  UI_Page_Book_List* page = iUI ? co_await iUI->GetUIAsyc<UI_Page_Book_List>() : nullptr;
  if (disposed) co_return;
  if (!page) {
    Debug::LogError("StateBookList - UI_Page_Book_List is missing!");
    co_return;
  }
  SetUiOwn(page);
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
  page->Init(TxtMgr::Get("Select_Book"), platform::BindToOwner<>(Ref(), [this] { Back(); }),
             platform::BindToOwner<>(Ref(), [this] { ReqAddBookList(); }));
  page->Show();
  page->Set(bookStateParam_->bookListData);
  pager_.SetFirstPage(static_cast<int>(bookStateParam_->bookListData.size()));
  // The last page is what the server said, whatever the first page's size.
  pager_.SetEndOfData(false);
  CloseAtLastPage();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBookList::CloseAtLastPage() {
  if (pager_.CurPage() >= bookStateParam_->lastPage) pager_.SetEndOfData(true);
}

void StateBookList::OnChangedState() {
  AbstractGameState::OnChangedState();
  ActiveEvt();
}

void StateBookList::ActiveEvt() {
  UI_Page_Book_List* page = uiBookList();
  if (!page) return;
  // Once per page: the screen may become current again without its page being made anew.
  pickSubscription_.Dispose();
  pickSubscription_ = page->OnClickAsObservable()->Subscribe(
      page->lifetime(), platform::BindToOwner<std::shared_ptr<BookScrollData>>(
                            Ref(), [this](const std::shared_ptr<BookScrollData>& row) { OnPick(row); }));
}

void StateBookList::OnPick(const std::shared_ptr<BookScrollData>& row) {
  if (!row || !game_ || !iGameState || !iGameState->IsCurrent(this) || iGameState->IsChanging()) return;
  if (auto pick = pickLatch_.Guard(JobNetworkChapterList(row->bookData)))
    game_->SurrogateMono().StartRoutine(std::move(*pick));
}

Routine StateBookList::JobNetworkChapterList(BookStructure book) {
  if (!book.link_url.empty()) {
    if (iUI)
      iUI->OpenPopupNormal(TxtMgr::Get("Alert_Write_Denied_Outlink_Title"),
                           TxtMgr::Get("Alert_Write_Denied_Outlink_Desc"));
    co_return;
  }
  const EmptyChapter_Ack reply =
      co_await HttpConnector::Instance().AwaitReply(&BookRequests::ReqEmptyChapter, book.book_key);
  if (reply.result.err != 0 || disposed || !iGameState) co_return;
  std::shared_ptr<BookChapterStateParam> param =
      BookChapterStateParam::FromEmptyChapter(reply, book.book_key, book.book_nm, this);
  if (param->finish_yn == -1) {
    iGameState->PushStateAsync<StateBookChapterWorldBuilding>(param);
  } else {
    // The two stages stand under the editor without pages; each builds its page when the writer steps back to it.
    param->cmd = IGNORE_PAUSE;
    iGameState->PushState<StateBookChapterWorldBuilding>(param);
    iGameState->PushState<StateBookChapterSituation>(param);
    param->cmd = HIDE_SENDER_STATE_UI;
    iGameState->PushStateAsync<StateBookChapterEditor>(param);
  }
  // The pick holds until the pushed screen is in front or its load failed: a tap meanwhile starts nothing.
  IGameState* states = iGameState;
  platform::Until settled{[states] { return !states->IsChanging(); }};
  co_await settled;
}

void StateBookList::ReqAddBookList() {
  if (!game_ || !bookStateParam_) return;
  if (const std::optional<UI::Pager::Ticket> ticket = pager_.Begin())
    game_->SurrogateMono().StartRoutine(AddBookList(*ticket));
}

Routine StateBookList::AddBookList(UI::Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ServiceRequests::ReqMyMainBookList, false, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The page's number goes back, so that the next end of the list asks it again.
    pager_.Fail(ticket);
    co_return;
  }
  const std::vector<BookStructure>& books = answer.reply->booklist.data;
  if (!pager_.Accept(ticket, static_cast<int>(books.size()))) co_return;
  CloseAtLastPage();
  if (UI_Page_Book_List* page = uiBookList(); page && !books.empty()) page->AddData(books, pager_.CurPage());
}

void StateBookList::Back() {
  if (!iGameState) return;
  auto param = std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING);
  param->stateFrom = EGameState::BookList;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(param, [weak]() -> Routine {
    if (auto self = std::static_pointer_cast<StateBookList>(weak.lock())) return self->OnEndLoad();
    return Routine();
  });
}

Routine StateBookList::OnEndLoad() {
  if (UI_Page_Book_List* page = uiBookList()) co_await page->PlayReverse_TP(false);
}

Routine StateBookList::OnResume() {
  co_await platform::NextFrame();
  if (UI_Page_Book_List* page = uiBookList()) page->Show();
}

}  // namespace GameState
