/*
 * Runs the search screen's requests and keeps, for each of four kinds of result, the page to ask
 * for and the last page there is. A full search asks for the kinds one after another and hands all
 * four results to one callback; single pages are asked for one kind at a time. Both ways report a
 * good page to AcceptPage, which takes away the tab's end-of-list handler once the last page is
 * in.
 */
#include "home/search/state_search.h"

#include <memory>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "home/search/ui_page_search.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "services/agents/firebase_agent.h"

namespace GameState {

namespace {

using Tab = UI::UI_Page_Search::eSearchTab;

// The world search's code for a text the server will not search with.
constexpr int kTextRefused = 422;

std::string Text(int n) { return std::to_string(n); }

}  // namespace

void StateSearch::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The page is read when the predicate runs, so it covers a page set after Init; with no page, or
  // one inactive in the hierarchy, the answer is false.
  SetBackKeyEvent([this] {
    UI::Base* page = uiOwn();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateSearch::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (UI::Base* page = uiOwn()) {
    if (HasCmd(StateParam, FIRST_SIBLING))
      page->gameObject().SetAsFirstSibling();
    else
      page->gameObject().SetAsLastSibling();
  }
}

platform::Routine StateSearch::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI::UI_Page_Search>() : nullptr;
  SetUiOwn(page);
  if (!page) co_return;
  // shared_from_this needs a shared_ptr that already owns this state, so OnLoad cannot run on one
  // built on the stack.
  page->SetOwnerState(std::static_pointer_cast<StateSearch>(shared_from_this()));
  page->Show();
  // The recommended tags fill in when they come; the load ends with the slide either way.
  ShopRequests::ReqWorldTagRecommentList(
      platform::BindToOwner<const WorldTagRecommendList_Ack&>(Ref(),
                                                              [this](const WorldTagRecommendList_Ack& reply) {
                                                                // Asks for the page again instead of capturing it,
                                                                // because the reply can come after the screen has
                                                                // changed.
                                                                UI::UI_Page_Search* shown = StateUI();
                                                                if (shown && reply.result.err == 0)
                                                                  shown->SetWorldTagRecommand(*this, reply.tag);
                                                              }),
      nullptr);
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

platform::Routine StateSearch::OnResume() {
  co_await platform::NextFrame();
  if (UI::UI_Page_Search* page = StateUI()) {
    page->Show();
    page->OnResume();
  }
}

void StateSearch::Pause() {
  AbstractGameState::Pause();
  if (UI::UI_Page_Search* page = StateUI()) page->OnPause();
}

void StateSearch::Resume() {
  if (UI::UI_Page_Search* page = StateUI()) {
    page->Show();
    page->OnResume();
  }
}

// Null both with no page set and with a page of another type, so callers test the result.
UI::UI_Page_Search* StateSearch::StateUI() const { return dynamic_cast<UI::UI_Page_Search*>(uiOwn()); }

// Returns the counter itself, so an assignment through it, as in ResetPages, changes the state.
// World leaves the switch for the final return, which also takes any value outside the
// enumerators.
int& StateSearch::CurrentPage(eKind kind) {
  switch (kind) {
    case eKind::Book:
      return currentPageBook;
    case eKind::Writer:
      return currentPageWriter;
    case eKind::Tag:
      return currentPageTag;
    case eKind::World:
      break;
  }
  return currentPageWorld;
}

int& StateSearch::LastPage(eKind kind) {
  switch (kind) {
    case eKind::Book:
      return lastPageBook;
    case eKind::Writer:
      return lastPageWriter;
    case eKind::Tag:
      return lastPageTag;
    case eKind::World:
      break;
  }
  return lastPageWorld;
}

// Relies on the kinds being numbered from 0 without gaps up to kKindCount - 1. RequestSearch does
// not call this: it asks for whatever pages the counters hold.
void StateSearch::ResetPages() {
  for (int k = 0; k < kKindCount; ++k) CurrentPage(static_cast<eKind>(k)) = 1;
}

// The last page is stored whether or not more follow. Page 2 of 3 returns early and keeps the end
// handler; page 3 of 3 clears it. The cast needs eSearchTab to number its tabs as eKind numbers
// the kinds.
void StateSearch::AcceptPage(eKind kind, int page, int lastPage) {
  LastPage(kind) = lastPage;
  if (lastPage != page) return;
  if (UI::UI_Page_Search* shown = StateUI()) shown->ClearOnEndItem(static_cast<Tab>(kind));
}

// ---- one search ---------------------------------------------------------------------------------------

platform::Routine StateSearch::RequestSearch(std::string searchTarget, SearchCallback callback) {
  // The text and the callback are taken by value, so the coroutine keeps its own copies through
  // the four waits below. The event is sent first and so counts searches that fail as well.
  FirebaseAgent::Instance().LogEvent("search_word", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                     {"word", searchTarget},
                                                     {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
  HttpConnector& net = HttpConnector::Instance();
  const std::string paginate = Text(REQ_ITEM_COUNT);

  // A failed world search goes through the request layer's retry popup; the search goes on after the retry.
  const int worldPage = currentPageWorld;
  // Works from the copy of the page number: the counter may move during the wait, and AcceptPage
  // must compare the reply with the page that was asked for.
  const std::string worldPageText = Text(worldPage);
  WorldSearchList_Ack world =
      co_await net.AwaitReply(&ShopRequests::ReqSearchWorld, searchTarget, paginate, worldPageText);
  if (world.result.err == 0) {
    AcceptPage(eKind::World, worldPage, world.title.last_page);
  } else {
    world.title = WorldViewListStructure{};
    if (iUI) iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Alert_Search_Text_Count"));
  }

  // The other kinds show nothing for a refusal or a failure of their own.
  const int bookPage = currentPageBook;
  const std::string bookPageText = Text(bookPage);
  auto book = co_await net.Await(&ShopRequests::ReqSearchBookList, searchTarget, paginate, bookPageText);
  BookMainInfoStructure books;
  // The reply is read only after ok() holds. On any other outcome books stays empty and the stored
  // last page and end handler are left as they were.
  if (book.ok() && book.reply->result.err == 0) {
    books = book.reply->booklist;
    AcceptPage(eKind::Book, bookPage, books.last_page);
  }

  const int writerPage = currentPageWriter;
  const std::string writerPageText = Text(writerPage);
  auto writer = co_await net.Await(&ShopRequests::ReqSearchNickName, searchTarget, paginate, writerPageText);
  AuthorInfoListStructure writers;
  if (writer.ok() && writer.reply->result.err == 0) {
    writers = writer.reply->user;
    AcceptPage(eKind::Writer, writerPage, writers.last_page);
  }

  const int tagPage = currentPageTag;
  const std::string tagPageText = Text(tagPage);
  auto tag = co_await net.Await(&ShopRequests::ReqSearchTag_V1, searchTarget, paginate, tagPageText);
  TagInfoListStructure_V1 tags;
  if (tag.ok() && tag.reply->result.err == 0) {
    tags = tag.reply->tag;
    AcceptPage(eKind::Tag, tagPage, tags.last_page);
  }

  // Too short a text changes nothing shown.
  if (world.result.err == kTextRefused) co_return;
  // Receives all four kinds at once, a failed one as an empty structure. Only the 422 refusal
  // skips it; a world search with another error code still passes on the books, writers and tags.
  if (callback) callback(*this, world.title, books, writers, tags);
}

// ---- one page of a kind -------------------------------------------------------------------------------

void StateSearch::RequestSearchWorld(const std::string& searchString, int paginate, int page,
                                     std::function<void(const WorldSearchList_Ack&)> onRecv,
                                     std::function<void(const WorldSearchList_Ack&)> onError) {
  ShopRequests::ReqSearchWorld(
      searchString, Text(paginate), Text(page),
      platform::BindToOwner<const WorldSearchList_Ack&>(
          Ref(),
          [this, page, onRecv, onError](const WorldSearchList_Ack& reply) {
            if (reply.result.err != 0) {
              if (onError) onError(reply);
              return;
            }
            // Runs before onRecv, so the last page is already stored when the caller adds the
            // rows.
            AcceptPage(eKind::World, page, reply.title.last_page);
            if (onRecv) onRecv(reply);
          }),
      // A failed next page is told like a refusal, so that the page can ask it again.
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [onError](const Http_Ack_Error& error) {
        WorldSearchList_Ack failed;
        if (error.ack) failed.result = error.ack->result;
        // An ack with err 9 passes 9 on; without an error number from an ack, result_code takes
        // its place, so that the failure does not look like a success.
        if (failed.result.err == 0) failed.result.err = error.result_code;
        if (onError) onError(failed);
      }));
}

namespace {

// The reply handler and the error handler of a book, writer or tag page.
template <class Ack, class List>
std::pair<std::function<void(const Ack&)>, HttpConnector::ErrorHandler> KindHandlers(
    platform::OwnerRef owner, List Ack::*list, std::function<void(const List&, int lastPage)> accept,
    std::function<void(const List&)> onRecv, std::function<void()> onError) {
  // Shared by the refusal and the failed request, so the caller hears of both alike, without a
  // code.
  auto fail = [onError] {
    if (onError) onError();
  };
  return {platform::BindToOwner<const Ack&>(owner,
                                            [list, accept, onRecv, fail](const Ack& reply) {
                                              if (reply.result.err != 0) {
                                                fail();
                                                return;
                                              }
                                              // The member pointer picks the records out of the
                                              // reply, such as booklist for books. They are a
                                              // reference into the reply, so a receiver that keeps
                                              // rows has to copy them.
                                              const List& records = reply.*list;
                                              accept(records, records.last_page);
                                              if (onRecv) onRecv(records);
                                            }),
          platform::BindToOwner<const Http_Ack_Error&>(owner, [fail](const Http_Ack_Error&) { fail(); })};
}

}  // namespace

void StateSearch::RequestSearchBook(const std::string& searchString, int paginate, int page,
                                    std::function<void(const BookMainInfoStructure&)> onRecv,
                                    std::function<void()> onError) {
  auto [reply, error] = KindHandlers<BookMainInfo_Ack, BookMainInfoStructure>(
      Ref(), &BookMainInfo_Ack::booklist,
      [this, page](const BookMainInfoStructure&, int last) { AcceptPage(eKind::Book, page, last); }, std::move(onRecv),
      std::move(onError));
  ShopRequests::ReqSearchBookList(searchString, Text(paginate), Text(page), reply, error);
}

void StateSearch::RequestSearchWriter(const std::string& searchString, int paginate, int page,
                                      std::function<void(const AuthorInfoListStructure&)> onRecv,
                                      std::function<void()> onError) {
  // The page number is captured by value, so each reply is judged by its own page even if several
  // requests are out at once.
  auto [reply, error] = KindHandlers<AuthorInfoList_Ack, AuthorInfoListStructure>(
      Ref(), &AuthorInfoList_Ack::user,
      [this, page](const AuthorInfoListStructure&, int last) { AcceptPage(eKind::Writer, page, last); },
      std::move(onRecv), std::move(onError));
  ShopRequests::ReqSearchNickName(searchString, Text(paginate), Text(page), reply, error);
}

void StateSearch::RequestSearchTag(const std::string& searchString, int paginate, int page,
                                   std::function<void(const TagInfoListStructure_V1&)> onRecv,
                                   std::function<void()> onError) {
  // Ack, list member and request must belong together: the handler for ReqSearchTag_V1 is typed on
  // TagInfoList_Ack_V1 and reads its tag member.
  auto [reply, error] = KindHandlers<TagInfoList_Ack_V1, TagInfoListStructure_V1>(
      Ref(), &TagInfoList_Ack_V1::tag,
      [this, page](const TagInfoListStructure_V1&, int last) { AcceptPage(eKind::Tag, page, last); }, std::move(onRecv),
      std::move(onError));
  ShopRequests::ReqSearchTag_V1(searchString, Text(paginate), Text(page), reply, error);
}

}  // namespace GameState
