/*
 * Runs the screen of one book, from its load through reloads and refreshes to leaving it. OnLoad
 * serves the first push, a pull to reload and a resume, and isReload and isResumeState tell these
 * runs apart. As the page can go away during a request, OnLoad fetches it again through
 * uiPageNovel() after each answer. Book screens hand one loaded page on: a newer screen takes it
 * from the one below, whose OnResume then loads again. cachedStateParam keeps the push's parameter
 * for those later loads, since OnLoad clears StateParam when it is done.
 */
#include "reading/state_novel.h"

#include <algorithm>
#include <utility>

#include "account/profile/state_other_user_info.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "net/book_requests.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/device/attribution.h"
#include "platform/log/debug.h"
#include "reading/chapter_read_message.h"
#include "reading/ui_contents_novel_page.h"
#include "reading/ui_page_novel.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"

namespace GameState {

using platform::Routine;
using UI::ETweenDirection;
using UI::UI_Page_Novel;

// Checks the object before handing out uiPage, so a page that is gone or about to be destroyed
// reads as null. Other methods should come through here, as uiPage alone does not tell whether its
// page still exists.
UI_Page_Novel* StateNovel::uiPageNovel() const {
  platform::GameObject* go = uiPageObject.get();
  return go && !go->destroyPending() ? uiPage : nullptr;
}

void StateNovel::Init(IGame& game) {
  AbstractGameState::Init(game);
  // The back key counts only while this book's page is visible. The page is looked up at each
  // press, because it can be handed to another screen.
  SetBackKeyEvent([this] {
    UI_Page_Novel* page = uiPageNovel();
    return page && page->gameObject().activeInHierarchy();
  });
}

void StateNovel::SetOwnUI() {
  AbstractGameState::SetOwnUI();
  SetUiOwn(uiPageNovel());
}

// ---- loading ------------------------------------------------------------------------------------

Routine StateNovel::OnLoad(IGame& game) {
  Set(game);
  // The parameter of the push serves every later load.
  if (!cachedStateParam) SetCachedStateParam(StateParam);
  // A reload or refresh still has its page and skips this.
  if (!uiPageNovel()) co_await AcquirePage();
  UI_Page_Novel* page = uiPageNovel();
  std::shared_ptr<NovelStateParam> param;
  if (page && StateParam) {
    // A reload keeps the page where it stands.
    if (!isReload) PlacePage(StateParam->cmd);
    param = std::dynamic_pointer_cast<NovelStateParam>(StateParam);
    // A parameter of another type carries no book. It is dropped, and the page is shown empty so
    // that the user can leave.
    if (!param) {
      StateParam.reset();
      isResumeState = false;
    }
  }
  // Worked out before the requests because StateParam is cleared ahead of the slide. A reload
  // stays in place, and OnResume sets STOP_TWEENING for a page it builds again.
  const bool playTween = !isReload && !HasCmd(StateParam, STOP_TWEENING);
  if (page && !isReload) {
    // Shown with or without a book, so that the screen finishes loading and can be left.
    page->Show();
    if (playTween) page->SetToTweenStartPosition(ETweenDirection::Right_Left);
  }
  if (page && param) {
    if (!isReload) {
      book_key = param->data.book.book_key;
      bookName = param->data.book.book_nm;
    } else {
      // On a reload `param` is the same object as cachedStateParam, so a fresh book record also
      // reaches later loads.
      const auto reread = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqBookPage, book_key);
      // A refused reread keeps the book record the screen had.
      if (reread.ok() && reread.reply->result.err == 0) param->data = *reread.reply;
      page = uiPageNovel();
    }
    // The reference stays valid across the waits below because the local `param` owns the record.
    const BookPage_Ack& data = param->data;
    // A book with an outside link has no chapters to ask for here.
    if (page && data.book.link_url.empty()) {
      const auto chapters =
          co_await HttpConnector::Instance().Await(&ReadingRequests::ReqChapterList, data.book.book_key);
      page = uiPageNovel();
      if (page && chapters.ok() && chapters.reply->result.err == 0)
        page->SetChapterData(chapters.reply->chapter, chapters.reply->book_paid_chapter,
                             iUser && iUser->IsMyNickName(data.book.nick_nm));
    }
    if (page) {
      const auto genres = co_await HttpConnector::Instance().Await(&BookRequests::ReqGenreList);
      page = uiPageNovel();
      const bool listed = genres.ok() && genres.reply->result.err == 0 && !genres.reply->genrelist.empty();
      if (!listed) Debug::LogError("cannot receive the main tag!");
      // Without the genre list the book is still shown, its genre slots blank.
      if (page) ApplyBook(data, GenreSlots(data.tag, listed ? genres.reply->genrelist : std::vector<GenreInfo>{}));
    }
    if (page) {
      const auto achievements = co_await HttpConnector::Instance().Await(&HomeRequests::ReqAchievementList, book_key);
      page = uiPageNovel();
      UI::UI_Contents_NovelPage* header = page ? page->ConentsNovelPage() : nullptr;
      if (header && achievements.ok()) {
        if (auto records = BadgeRecords(*achievements.reply, book_key, bookName)) header->SetData(*records);
      }
    }
    // Logged for a first opening only, so that coming back or pulling to reload does not count as
    // another visit.
    if (page && !isResumeState && !isReload) LogStoryPage(*param);
  }
  // Everything above has read the parameter and the resume flag. Both are cleared on every path
  // that gets here, with or without a page, and the loading screen is hidden as well.
  StateParam.reset();
  isResumeState = false;
  if (iUI) iUI->HideLoadingUI();
  if (!page) {
    // Nothing is left to show the book on: the load ends here, and a reload can be asked again.
    if (!uiPageNovel()) Debug::LogError("StateNovel - UI_Page_Novel is missing!");
    isReload = false;
    co_return;
  }
  if (isReload) {
    isReload = false;
    // Any sort type other than Create is applied again to the new chapters. The page gets one
    // frame before CompleteReload and is looked up again after it.
    if (page->SortType() != eListSortType::Create) {
      page->ForceSortChapter();
      co_await platform::NextFrame();
      page = uiPageNovel();
      if (!page) co_return;
    }
    page->CompleteReload();
    co_return;
  }
  // Set on each full load, because a page taken over from another book screen may still carry that
  // screen's handler.
  if (UI::UI_Contents_MainMenuBar* bar = page->TopBar())
    bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  if (playTween) {
    co_await JobPlayTween(page, ETweenDirection::Right_Left);
  } else {
    // Without its slide the page stands in place at once, also when another book's page was moved aside for it.
    page->SetToTweenStartPosition(ETweenDirection::None);
  }
}

// Takes over the page that is already loaded or waits for a new one. Without iUI nothing is set,
// and OnLoad ends with no page.
Routine StateNovel::AcquirePage() {
  if (!iUI) co_return;
  UI_Page_Novel* page = iUI->GetUILoaded<UI_Page_Novel>();
  if (page) {
    // The page of a book screen below: it is this screen's now, and that screen builds a page anew when it comes
    // back.
    if (iGameState)
      for (const StatePtr& state : iGameState->GetAllStates(true))
        if (auto* below = dynamic_cast<StateNovel*>(state.get());
            below && below != this && below->uiPageNovel() == page) {
          // Clearing these makes uiPageNovel() null on the screen below, which is what sends its
          // OnResume down the branch that builds the page again.
          below->uiPage = nullptr;
          below->uiPageObject = nullptr;
          below->SetUiOwn(nullptr);
        }
    // The taken page goes on top, so the flags that would make PlacePage move it down again are
    // removed.
    if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
    page->gameObject().SetAsLastSibling();
    platform::Vector3 from;
    page->Warp(ETweenDirection::Right_Left, from);
  } else {
    page = co_await iUI->GetUIAsyc<UI_Page_Novel>();
  }
  // uiPage and uiPageObject have to change together: uiPageNovel() tests the one and returns the
  // other.
  uiPage = page;
  uiPageObject = page ? &page->gameObject() : nullptr;
  SetUiOwn(page);
}

// Needs a page. FIRST_SIBLING wins when both flags are set, and with neither the page stays where
// it is.
void StateNovel::PlacePage(int cmd) {
  platform::GameObject& go = uiPage->gameObject();
  if ((cmd & FIRST_SIBLING) != 0) {
    go.SetAsFirstSibling();
  } else if ((cmd & FIND_SIBLING) != 0 && iUI) {
    UI::Base* current = iUI->CurPage();
    // One index below the current page, but not under 0: a current page at 4 gives 3, one at 0
    // gives 0. If this page is itself the current one, it is not moved.
    if (current && current != uiPage) go.SetSiblingIndex(std::max(0, current->gameObject().GetSiblingIndex() - 1));
  }
}

// Uses the page without a test of its own, so call it right after checking uiPageNovel(), with no
// wait in between.
void StateNovel::ApplyBook(const BookPage_Ack& data, const std::vector<GenreInfo>& slots) {
  UI_Page_Novel* page = uiPageNovel();
  page->SetBookData(data, slots);
  if (UI::UI_Contents_NovelPage* header = page->ConentsNovelPage())
    header->onClickWriter =
        platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& nick) { OnClickWriter(nick); });
}

// Gives kGenreSlots entries in tag order, matched by exact name. A tag the list does not know
// leaves its own slot blank with key 0 instead of moving the next one up: if only the second tag
// is unknown, slot 0 is filled and slot 1 is blank. Tags beyond the slots are ignored, and an
// empty list gives blanks only.
std::vector<GenreInfo> StateNovel::GenreSlots(const std::vector<std::string>& tags,
                                              const std::vector<GenreInfo>& genres) {
  GenreInfo blank;
  blank.tag_genre_key = 0;
  std::vector<GenreInfo> slots(kGenreSlots, blank);
  for (size_t i = 0; i < tags.size() && i < kGenreSlots; ++i) {
    auto match = std::find_if(genres.begin(), genres.end(), [&](const GenreInfo& g) { return g.genre_nm == tags[i]; });
    if (match != genres.end()) slots[i] = match->Clone();
  }
  return slots;
}

// Three outcomes: an accepted answer gives its records, kNoAchievements gives one record with just
// the book's key and name, and any other error gives nullopt, which leaves the header as it is.
std::optional<std::vector<AchievementStructure>> StateNovel::BadgeRecords(const Achievement_List_Ack& ack,
                                                                          int32_t bookKey,
                                                                          const std::string& bookName) {
  if (ack.result.err == 0) return ack.mission;
  if (ack.result.err != kNoAchievements) return std::nullopt;
  AchievementStructure book;
  book.book_key = bookKey;
  book.book_nm = bookName;
  return std::vector<AchievementStructure>{book};
}

void StateNovel::LogStoryPage(const NovelStateParam& param) {
  std::string preState;
  std::string tabName;
  // The sender is held weakly and may be gone by now; its state name is then logged empty. The tab
  // is filled in only for a book opened from the main screen.
  if (StatePtr sender = param.senderState.lock()) {
    preState = std::string(ToString(sender->GameState()));
    if (sender->GameState() == EGameState::Main && iFunction)
      tabName = std::to_string(iFunction->GetMainTabCurrentIndex());
  }
  const std::string user = iUser ? iUser->NickNameForTracking() : std::string();
  const std::string inflow = iApp ? iApp->InflowRoute() : std::string();
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("story_page", {{"user", user},
                                {"story_title", param.data.book.title},
                                {"pre_state", preState},
                                {"tab_name", tabName},
                                {"fm_from", inflow}});
  // The same five values go to both receivers, so a change to one list belongs in the other too.
  agent.attribution().LogEvent("story_page", {{"user", user},
                                              {"story_title", param.data.book.title},
                                              {"pre_state", preState},
                                              {"tab_name", tabName},
                                              {"fm_from", inflow}});
}

// ---- leaving, coming back and messages ----------------------------------------------------------

void StateNovel::OnClickBack() { Back(); }

void StateNovel::Back() {
  // The back button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  PopBack();
}

// Callers have already checked iGameState and that this state is current. The closing step holds
// the state weakly: if it is gone by then, an empty routine runs instead of OnOutState.
void StateNovel::PopBack() {
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

// Has the same guard as Back, so a tap during a change of screens does nothing. An empty name
// opens no profile.
void StateNovel::OnClickWriter(const std::string& nickName) {
  if (nickName.empty() || !iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // Opened from that writer's profile: back to it rather than a second profile on top.
  if (auto* profile = dynamic_cast<StateOtherUserInfo*>(Parent.get()); profile && profile->NickName() == nickName) {
    PopBack();
    return;
  }
  auto param = std::make_shared<OtherUserInfoStateParam>();
  param->nickName = nickName;
  if (IGame* game = Game()) PushOverCurrent<StateOtherUserInfo>(*game, std::move(param));
}

// The page is only hidden, so OnResume can show it again without a request when nothing has
// changed.
void StateNovel::Pause() { HideUI(); }

void StateNovel::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (!iGameState) return;
  // Every book page below is built again when it comes back.
  for (const StatePtr& state : iGameState->GetAllStates(false)) {
    if (!dynamic_cast<StateNovel*>(state.get())) continue;
    // One message is enough for all the book screens, so the search stops at the first one found.
    iGameState->SendMessage(RefreshMessage(eRefreshType::Novel), false);
    return;
  }
}

void StateNovel::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    // Only leaves a mark. The load itself waits for OnResume, when the screen is back in front.
    if (refresh->target == eRefreshType::Novel) shouldRefresh = true;
  } else if (const auto* read = dynamic_cast<const ChapterReadMessage*>(&message)) {
    // Marks the chapter on the page directly, without asking the server.
    if (UI_Page_Novel* page = uiPageNovel()) page->SetReadState(read->chapterKey);
  } else if (const auto* reload = dynamic_cast<const ReloadMessage*>(&message)) {
    // A second pull while the first reload is out asks nothing more.
    if (reload->target != eReloadTarget::NovelView || reload->targetKey != book_key || !uiPageNovel() || isReload)
      return;
    IGame* game = Game();
    if (!game || !cachedStateParam) return;
    // Has to be set before OnLoad starts, since OnLoad reads it from its first steps and it also
    // turns away a second pull.
    isReload = true;
    // The last load cleared StateParam, and OnLoad needs it to find the book.
    StateParam = cachedStateParam;
    game->SurrogateMono().StartRoutine(OnLoad(*game));
  }
}

// Three ways back: a lost page is loaded again, a page marked for refresh loads into itself, and
// otherwise the page is simply shown.
Routine StateNovel::OnResume() {
  isResumeState = true;
  IGame* game = Game();
  if (!uiPageNovel() && game) {
    if (cachedStateParam) {
      // Replaces the push's placement, so that the rebuilt page goes in beneath the current one
      // and does not slide. This changes the cached parameter itself, so later loads see it too.
      cachedStateParam->cmd &= ~(FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING);
      cachedStateParam->cmd |= STOP_TWEENING | FIND_SIBLING;
    }
    StateParam = cachedStateParam;
    co_await OnLoad(*game);
  } else if (shouldRefresh && game) {
    // Cleared before the wait, so a refresh message that arrives during the load is kept for the
    // next return.
    shouldRefresh = false;
    StateParam = cachedStateParam;
    co_await OnLoad(*game);
  } else {
    // OnLoad would clear this, but it does not run here.
    isResumeState = false;
    if (UI_Page_Novel* page = uiPageNovel()) page->Show();
  }
}

void StateNovel::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  // With both pointers dropped uiPageNovel() gives null, and a load still waiting for an answer
  // stops touching the page.
  uiPage = nullptr;
  uiPageObject = nullptr;
}

}  // namespace GameState
