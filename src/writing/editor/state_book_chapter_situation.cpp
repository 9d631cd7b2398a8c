/*
 * Runs the story stage as a set of coroutines over one page and one shared BookChapterStateParam.
 * OnLoad builds the page and fills it through JobCheckNetwork before the slide; OnResume repeats
 * that read, or goes through OnLoad when there is no page yet. Next runs JobNetwork, which saves
 * and hands the same record to the editor. The page can disappear during a wait on the server, so
 * it is looked up again before it is touched afterwards.
 */
#include "writing/editor/state_book_chapter_situation.h"

#include <optional>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/pages/request_cover.h"
#include "net/reading_requests.h"
#include "net/request_result.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "platform/text/number_text.h"
#include "writing/editor/chapter_flow_leave.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/ui_page_chapter_writing_situation.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_ChapterWriting_Situation;

// The cast is unchecked, so SetUiOwn must be given a page of this type; null means not built yet
// or already gone.
UI_Page_ChapterWriting_Situation* StateBookChapterSituation::uiSituation() const {
  return static_cast<UI_Page_ChapterWriting_Situation*>(uiOwn());
}

Routine StateBookChapterSituation::OnLoad(IGame& game) {
  Set(game);
  // Down however the load ends, the stage left meanwhile included.
  UI::RequestCover cover(iUI);
  if (!uiSituation() && iUI) {
    // A page left by an earlier visit is not this chapter's: a fresh one takes its place, built as on a first visit.
    if (UI_Page_ChapterWriting_Situation* stale = iUI->GetUILoaded<UI_Page_ChapterWriting_Situation>()) {
      iUI->DestroyUI(stale);
      // Without these flags the new page keeps the place it was created in and takes the slide's
      // start position below.
      if (StateParam) StateParam->cmd &= ~(FIRST_SIBLING | FIND_SIBLING);
    }
    UI_Page_ChapterWriting_Situation* handed = co_await iUI->GetUIAsyc<UI_Page_ChapterWriting_Situation>();
    if (disposed) co_return;
    SetUiOwn(handed);
  }
  UI_Page_ChapterWriting_Situation* page = uiSituation();
  if (!page) {
    Debug::LogError("StateBookChapterSituation - UI_Page_ChapterWriting_Situation is missing!");
    co_return;
  }
  // A param of another type gives null here; the page then still shows, but nothing is read or
  // saved.
  bcsParam = std::dynamic_pointer_cast<BookChapterStateParam>(StateParam);
  if (bcsParam) SetCachedStateParam(bcsParam);
  platform::GameObject& go = page->gameObject();
  if (HasCmd(StateParam, FIRST_SIBLING)) {
    go.SetAsFirstSibling();
  } else if (HasCmd(StateParam, FIND_SIBLING)) {
    // Lands below the current page: with that page at index 3 this gives 2, and at index 0 it
    // gives 0 instead of -1.
    if (UI::Base* current = iUI ? iUI->CurPage() : nullptr)
      go.SetSiblingIndex(std::max(0, current->gameObject().GetSiblingIndex() - 1));
  }
  if (!HasCmd(StateParam, FIND_SIBLING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  // Awaited before the slide, so the page comes in already filled; a refusal returns too, and the
  // slide still plays.
  co_await JobCheckNetwork();
  if (!uiSituation()) co_return;
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateBookChapterSituation::OnChangedState() {
  AbstractGameState::OnChangedState();
  ActiveEvt();
}

void StateBookChapterSituation::ActiveEvt() {
  UI_Page_ChapterWriting_Situation* page = uiSituation();
  // Returning before the flag is set lets a state pushed without a page bind its buttons on a
  // later call.
  if (isEvtActive || !page || !page->TopBar()) return;
  isEvtActive = true;
  AbstractGameState::ActiveEvt();
  UI::UI_Contents_MainMenuBar* bar = page->TopBar();
  bar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  bar->onClickPrev = platform::BindToOwner<>(Ref(), [this] {
    if (iGameState)
      iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING), ChapterFlowLeave::EndLoadOf(*this));
  });
  bar->onClickNext = platform::BindToOwner<>(Ref(), [this] { OnClickNext(); });
}

void StateBookChapterSituation::OnClickNext() {
  if (!iGameState) return;
  // While an earlier save holds the latch, Guard yields nothing and no second save starts.
  if (auto send = nextLatch_.Guard(JobNetwork()))
    static_cast<IGame&>(*iGameState).SurrogateMono().StartRoutine(std::move(*send));
}

void StateBookChapterSituation::Back() {
  if (!iGameState) return;
  const EGameState sender = bcsParam ? bcsParam->senderStateId : EGameState::None;
  ChapterFlowLeave::Leave(*iGameState, GameState(), sender, ChapterFlowLeave::EndLoadOf(*this));
}

Routine StateBookChapterSituation::OnResume() {
  UI::RequestCover cover(iUI);
  if (!uiSituation()) {
    // Pushed without a page under the editor: the page is built now, behind the editor's, without a slide.
    if (StateParamPtr cached = CachedStateParam()) {
      constexpr int kDropped = FIRST_SIBLING | LAST_SIBLING | FIND_SIBLING;
      // OnLoad tests FIRST_SIBLING before FIND_SIBLING, so a leftover one would win. A cmd of
      // LAST_SIBLING becomes STOP_TWEENING | FIND_SIBLING; flags outside kDropped stay.
      cached->cmd = (cached->cmd & ~kDropped) | STOP_TWEENING | FIND_SIBLING;
      StateParam = cached;
    }
    if (!iGameState) co_return;
    co_await OnLoad(static_cast<IGame&>(*iGameState));
    // Binds the buttons, which an ActiveEvt call without a page had to skip.
    OnChangedState();
    co_return;
  }
  uiSituation()->Show();
  co_await JobCheckNetwork();
}

Routine StateBookChapterSituation::JobCheckNetwork() {
  if (!bcsParam) co_return;
  const RequestResult<StudioBookStepList_Ack> steps =
      co_await AskQuietly(&ReadingRequests::ReqStudioBookStepList, bcsParam->chapter_key);
  if (!steps) {
    ShowRefusal(steps.error(), steps.code());
    co_return;
  }
  if (UI_Page_ChapterWriting_Situation* page = uiSituation()) page->Set(steps->booksteps, steps->in_chapter_no);
}

Routine StateBookChapterSituation::JobNetwork() {
  UI::RequestCover cover(iUI);
  UI_Page_ChapterWriting_Situation* page = uiSituation();
  if (!bcsParam || !page) co_return;
  const std::shared_ptr<BookChapterStateParam> param = bcsParam;
  // Both inputs are read before the first wait, so one save sends what the page held at the tap.
  const eBookProgress progress = page->CurrentProgress();
  // " 7 " reads as 7; "", "7a" and "99999999999" read as nothing, and the plan request is then
  // left out.
  const std::optional<int32_t> finalEdition = platform::text::NumberText::ReadWhole(page->FinalEdition());
  if (progress != eBookProgress::None) {
    const RequestResult<Default_Ack> added =
        co_await AskQuietly(&ReadingRequests::ReqStudioBookStepAdd, param->chapter_key, static_cast<int32_t>(progress));
    if (!added) {
      ShowRefusal(added.error(), added.code());
      co_return;
    }
  }
  if (finalEdition) {
    // Sent after the stage is accepted. If this one is refused, the stage stays saved and the next
    // tap sends both again.
    const RequestResult<Default_Ack> planned =
        co_await AskQuietly(&ReadingRequests::ReqStudioInChapterNo, param->book_key, *finalEdition);
    if (!planned) {
      ShowRefusal(planned.error(), planned.code());
      co_return;
    }
  }
  cover.Lift();
  if (!iGameState) co_return;
  // Assigned, not combined: the record may still carry FIND_SIBLING from OnResume, which is not
  // meant for the editor.
  param->cmd = LAST_SIBLING;
  iGameState->PushStateAsync<StateBookChapterEditor>(param);
}

Routine StateBookChapterSituation::OnEndLoad() {
  if (UI_Page_ChapterWriting_Situation* page = uiSituation()) co_await page->PlayReverse_TP(false);
}

void StateBookChapterSituation::ShowRefusal(const std::string& message, int code) {
  ShowErrorPopup(platform::text::Format("{0}({1})", message, code));
}

}  // namespace GameState
