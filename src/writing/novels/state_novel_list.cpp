/*
 * Runs the novel list screen. A load wires the page's callbacks, asks page 1 from the genre or the
 * world request as the param's isGenreList says, and hands the books to the page. The load also
 * stores host_ and, for a world, worldKey, which the click handlers read later. Book taps and the
 * create button have a latch each, so one being busy does not hold up the other.
 */
#include "writing/novels/state_novel_list.h"

#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "kit/reading/novel_state_param.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Novel_List;

UI_Page_Novel_List* StateNovelList::uiNovelList() const { return static_cast<UI_Page_Novel_List*>(uiOwn()); }

Routine StateNovelList::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  auto* page = iUI ? iUI->GetUI<UI_Page_Novel_List>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateNovelList - UI_Page_Novel_List is missing!");
    co_return;
  }
  if (page->uiTopBar) page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->onClickBook =
      platform::BindToOwner<const BookStructure&>(Ref(), [this](const BookStructure& book) { OnClickBook(book); });
  page->onClickCreateStory = platform::BindToOwner<>(Ref(), [this] { OnClickCreateStory(); });
  // Must come before StateParam is reset at the end of the load, or there would be nothing left to
  // cache.
  if (StateParam) SetCachedStateParam(StateParam);
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else if (HasCmd(StateParam, LAST_SIBLING))
    page->gameObject().SetAsLastSibling();

  if (auto param = std::dynamic_pointer_cast<NovelListStateParam>(StateParam)) {
    const std::string bookTitle = TxtMgr::Get("Book");
    // The page can be destroyed while the request is out. This reference shows it after the await,
    // when the raw page pointer may dangle.
    platform::ObjectRef pageObject(&page->gameObject());
    std::optional<std::vector<BookStructure>> books;
    if (param->isGenreList) {
      const auto answer = co_await HttpConnector::Instance().Await(
          &HomeRequests::ReqMainGenreBookList, param->tag_genre_key, 1, UI_Page_Novel_List::kPageSize);
      if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
    } else {
      // Stored on this branch only: a genre list leaves worldKey as it was, 0 on a new state.
      worldKey = param->worldKey;
      const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldBookList, worldKey, 1,
                                                                   UI_Page_Novel_List::kPageSize);
      if (answer.ok() && answer.reply->result.err == 0) books = answer.reply->booklist.data;
    }
    if (!pageObject) co_return;
    // A refused or failed first page still shows the page, with its empty notice, so that back leaves it.
    const std::vector<BookStructure> shown = books ? std::move(*books) : std::vector<BookStructure>{};
    if (param->isGenreList)
      page->SetData_ForGenreList(shown, param->tag_genre_key, param->title.empty() ? bookTitle : param->title);
    else
      page->SetData(shown, worldKey, bookTitle, param->isShowCreateBtn, param->textureWorldBg);
    // A world list logs param->title as it is, even empty, while its page is given bookTitle.
    if (!isResumeState) LogStoryList(*param, param->isGenreList && param->title.empty() ? bookTitle : param->title);
  }
  isResumeState = false;
  StateParam.reset();
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// A sender that is gone or was never set leaves pre_state and tab_name empty, and tab_name is
// filled for the Main state alone. Opened from Main on tab index 0, the event carries "Main" and
// "0".
void StateNovelList::LogStoryList(const NovelListStateParam& param, const std::string& listTitle) {
  std::string preState;
  std::string tabName;
  if (StatePtr sender = param.senderState.lock()) {
    preState = std::string(ToString(sender->GameState()));
    if (sender->GameState() == EGameState::Main && iFunction)
      tabName = std::to_string(iFunction->GetMainTabCurrentIndex());
  }
  FirebaseAgent::Instance().LogEvent("story_list", {{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                    {"list_title", listTitle},
                                                    {"pre_state", preState},
                                                    {"tab_name", tabName},
                                                    {"fm_from", iApp ? iApp->InflowRoute() : std::string()}});
}

Routine StateNovelList::OnResume() {
  // A reload after the page went asks page 1 again but is no new opening.
  isResumeState = true;
  co_await AbstractGameState::OnResume();
  // OnLoad clears the flag itself when it runs to its end; this covers a resume that did not get
  // that far, so that the next opening is logged.
  isResumeState = false;
}

void StateNovelList::Resume() { ReshowOwnPage(); }

void StateNovelList::Back() { OnClickBack(); }

void StateNovelList::OnClickBack() {
  // The back button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The callback may run after this state is gone, so it holds a weak reference and returns an
  // empty Routine in that case.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateNovelList::OnClickBook(const BookStructure& book) {
  // A second tap while a book's page is out asks nothing.
  UI::TapLatch::Hold hold = bookLatch_.TryHold();
  if (!hold) return;
  platform::AmbientOwner::Scope scope(Ref());
  ReadingRequests::ReqBookPage(
      book.book_key,
      platform::BindToOwner<const BookPage_Ack&>(Ref(),
                                                 [this, hold](const BookPage_Ack& ack) {
                                                   // Released before the error check, so that a refused
                                                   // book can be tapped again. The error callback
                                                   // releases its own copy of the hold for the same
                                                   // reason.
                                                   hold.Release();
                                                   if (ack.result.err != 0 || !host_) return;
                                                   auto param = std::make_shared<NovelStateParam>();
                                                   param->data = ack;
                                                   PushOverCurrent(*host_, eScreenTarget::Novel, param);
                                                 }),
      platform::BindToOwner<const Http_Ack_Error&>(Ref(), [hold](const Http_Ack_Error&) { hold.Release(); }));
}

void StateNovelList::OnClickCreateStory() {
  if (!host_ || !iGameState || !iGameState->IsCurrent(this)) return;
  // Runs on the host's surrogate, not on the page. The wizard gets the world of this list, so
  // worldKey has to be set by the load first.
  if (auto open = createLatch_.Guard(StateMakeNovel_World::OpenWizard(*host_, {worldKey, std::string()})))
    host_->SurrogateMono().StartRoutine(std::move(*open));
}

}  // namespace GameState
