/*
 * Polls the service for one image task and moves on when the task ends. OnLoad picks the source of
 * answers, reads the parameters and starts JobPoll, which sends one request at a time;
 * OnDrawingResult then keeps waiting, reports a failure or opens the pictures. isLoop is the
 * switch they share: a final answer, Close and Dispose clear it, and nothing here sets it again.
 * Answers can arrive late, so their callbacks are bound to this state and check that it is still
 * the current screen.
 */
#include "aiimage/state_ai_image_loading.h"

#include <algorithm>
#include <memory>

#include "aiimage/ai_image_result_state_param.h"
#include "aiimage/state_ai_image_result.h"
#include "aiimage/ui_page_ai_image_loading.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/ardeo_ai_messages.h"

namespace GameState {

using platform::Routine;

namespace {

// The task's state as the AI image service client answers it: a failed exchange, or a reply that does not read,
// comes as not received, its popup shown by the client.
class DrawingResultsOf : public IAIimageDrawingResults {
 public:
  explicit DrawingResultsOf(IWorldArdeoAI& service) : service_(service) {}
  void RequestDrawingResult(int id, std::function<void(const Answer&)> onResult) override {
    service_.RequestDrawingResult(
        id, [onResult = std::move(onResult)](eResultCode code, const std::optional<ArdeoAI::DrawingResult_Ack>& ack) {
          Answer answer;
          if (code == eResultCode::SUCCESS && ack) {
            answer.received = true;
            answer.status = ack->status;
            answer.image_urls = ack->image_urls;
          }
          if (onResult) onResult(answer);
        });
  }

 private:
  IWorldArdeoAI& service_;
};

}  // namespace

platform::Routine StateAIimageLoading::OnLoad(IGame& game) {
  Set(game);
  // A source that was set before loading is kept. One set later also takes effect, since JobPoll
  // first reads the pointer when its first wait is over.
  if (auto* service = game.GetWorld<IWorldArdeoAI>(); service && !drawingResults_) {
    serviceResults_ = std::make_unique<DrawingResultsOf>(*service);
    drawingResults_ = serviceResults_.get();
  }
  if (iUI) uiLoading = co_await iUI->GetUIAsyc<UI::UI_Page_AIimage_Loading>();
  SetOwnUI();
  if (!uiLoading) co_return;
  int waiting_count = 0;
  if (auto param = std::dynamic_pointer_cast<AIimageLoadingStateParam>(StateParam)) {
    isFreePrompt = param->isFreePrompt;
    task_id = param->task_id;
    // Bounded before it is used, so neither the wait nor the page's estimate can overflow: 2 tasks
    // ahead give 2 * 20 + 20 = 60 s, and a negative count gives the plain 20 s.
    waiting_count = std::clamp(param->waiting_count, 0, UI::UI_Page_AIimage_Loading::kMaxWaitingCount);
  }
  const double firstWait = waiting_count * kSecondsPerTaskAhead + kFirstWaitSeconds;
  uiLoading->Show();
  uiLoading->SetData(waiting_count, isFreePrompt);
  // The first wait counts from the page showing, not from the end of its tween.
  pollRoutine = game.SurrogateMono().StartRoutine(JobPoll(firstWait));
  co_await JobPlayTween(uiLoading, UI::ETweenDirection::Bottom_Top);
}

void StateAIimageLoading::SetOwnUI() {
  SetUiOwn(uiLoading);
  if (uiLoading) uiLoading->onClickClose = platform::BindToOwner<>(Ref(), [this] { Close(); });
}

Routine StateAIimageLoading::JobPoll(double firstWait) {
  if (!isLoop) co_return;
  co_await platform::Seconds(firstWait);
  // Checked right before each request, so a screen that was closed, disposed or covered during the
  // wait sends none.
  while (StillWaitingHere()) {
    if (!drawingResults_) co_return;
    // Shared with the callback, which may outlive this routine's frame.
    auto answered = std::make_shared<bool>(false);
    drawingResults_->RequestDrawingResult(task_id,
                                          platform::BindToOwner<const IAIimageDrawingResults::Answer&>(
                                              Ref(), [this, answered](const IAIimageDrawingResults::Answer& answer) {
                                                *answered = true;
                                                OnDrawingResult(answer);
                                              }));
    std::function<bool()> hasAnswer = [answered] { return *answered; };
    // Keeps to one request at a time: the 30 s start only after the answer, so a slow service is
    // not asked again meanwhile.
    co_await platform::Until(hasAnswer);
    if (!isLoop) co_return;
    co_await platform::Seconds(kPollSeconds);
  }
}

bool StateAIimageLoading::StillWaitingHere() const {
  return isLoop && !disposed && uiOwn() && iGameState && iGameState->IsCurrent(this);
}

void StateAIimageLoading::OnDrawingResult(const IAIimageDrawingResults::Answer& answer) {
  // A failed exchange has shown its popup; the next request follows on schedule.
  if (!answer.received || !StillWaitingHere() || answer.status == "waiting") return;
  // Anything other than "done" with pictures counts as failed here, including an empty or unknown
  // status and "done" with an empty list.
  if (answer.status != "done" || answer.image_urls.empty()) {
    // The task has failed on the service's side and will not change: say so once and stop asking.
    isLoop = false;
    if (auto* popup = iUI ? iUI->ShowUI<UI::UI_Popup_Common_A>() : nullptr)
      popup->Set(TxtMgr::Get("Ardeo_Data_Error"), TxtMgr::Get("Ardeo_Data_Error_Message"), UI::ePopupBtnType::Confirm);
    return;
  }
  // Cleared before the change of state, so that JobPoll, waking from its wait for this answer,
  // ends instead of asking again.
  isLoop = false;
  auto param = std::make_shared<AIimageResultStateParam>();
  param->senderState = shared_from_this();
  param->image_urls = answer.image_urls;
  param->task_id = task_id;
  param->isFreePrompt = isFreePrompt;
  if (FindState<StateAIimageResult>()) {
    // Ordered again from a result page: that page gets the new pictures.
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    // Pops back to the result state already on the stack and hands it the new parameters, so no
    // second result page piles up.
    iGameState->PopAllStateAsync<StateAIimageResult>(
        param,
        [weak]() -> Routine {
          if (auto self = std::static_pointer_cast<StateAIimageLoading>(weak.lock())) return self->JobPlayExit();
          return Routine();
        },
        nullptr);
    return;
  }
  iGameState->ChangeStateAsync<StateAIimageResult>(param);
}

void StateAIimageLoading::Back() { Close(); }

void StateAIimageLoading::Close() {
  if (!iGameState || !iGameState->IsCurrent(this)) return;
  // Comes before the pop: an answer that arrives while the screen is leaving then finds isLoop
  // false and cannot open the result.
  StopPolling();
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  ChangeStateCallback exit = [weak]() -> Routine {
    if (auto self = std::static_pointer_cast<StateAIimageLoading>(weak.lock())) return self->JobPlayExit();
    return Routine();
  };
  auto param = std::make_shared<LoadStateParam>();
  param->senderState = shared_from_this();
  for (const StatePtr& below : iGameState->GetAllStates(false)) {
    // Opened from a postbox entry: back to the postbox.
    if (below->GameState() != EGameState::WorldMailbox) continue;
    // The target is the type of the state found on the stack. Without a postbox there, the pop
    // below goes all the way down instead.
    iGameState->PopAllStateAsync(StateType{&typeid(*below), nullptr, nullptr}, param, exit, nullptr);
    return;
  }
  param->cmd = FROM_CHILD_STATE;
  iGameState->PopAllStateAsync(param, exit);
}

Routine StateAIimageLoading::JobPlayExit() {
  // Without a page there is nothing to play, and the exit ends at once.
  if (UI::Base* page = uiOwn()) co_await page->PlayReverse_TP(false);
}

// Can run more than once, as it does when Close is followed by Dispose.
void StateAIimageLoading::StopPolling() {
  isLoop = false;
  pollRoutine.Stop();
  pollRoutine = {};
}

void StateAIimageLoading::Pause() { HideUI(); }

void StateAIimageLoading::Resume() { ReshowOwnPage(); }

void StateAIimageLoading::Dispose() {
  // Polling ends before the base class takes the state apart, so no request starts from a
  // half-disposed screen.
  StopPolling();
  AbstractGameState::Dispose();
}

}  // namespace GameState
