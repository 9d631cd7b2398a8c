#include "app/controls/ui_text_flow.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "platform/scene/game_object.h"

namespace UI {

void UI_Text_Flow::OnEnable() { StartRoutine(JobFlow()); }

void UI_Text_Flow::OnDisable() {
  loopWatch_.Dispose();
  if (tpProductName) {
    tpProductName->from = {0, 0, 0};
    tpProductName->to.x = -CachedRectTransform().sizeDelta.x;
    tpProductName->SetFactor(0);
    tpProductName->SetEnabled(false);
  }
  StopAllRoutines();
}

platform::Routine UI_Text_Flow::JobFlow() {
  if (!rtProductName || !tpProductName) co_return;
  // The label is laid out for this enabling after this view's enable hook; its size from before may
  // belong to an older text.
  platform::NextFrame layoutPass;
  co_await layoutPass;
  platform::Until laidOut{[this] { return rtProductName->sizeDelta.x > 0; }};
  co_await laidOut;
  if (rtProductName->sizeDelta.x <= CachedRectTransform().sizeDelta.x) co_return;

  platform::Until onScreen{[this] { return LabelOnScreen(); }};
  co_await onScreen;
  platform::Seconds pause{kStartDelaySeconds};
  co_await pause;

  startX = CachedRectTransform().sizeDelta.x;
  loopWatch_.Dispose();
  loopWatch_ = tpProductName->onFinished().SubscribeUntil(Ref(), [this] { OnPassFinished(); });

  tpProductName->from = {0, 0, 0};
  tpProductName->to.x = -rtProductName->sizeDelta.x;
  tpProductName->SetFactor(0);
  tpProductName->PlayForward();
}

// Every pass after the first starts at the right edge. The tween plays once per call, so starting it
// again here at each end is what keeps it looping, with the first pass's duration.
void UI_Text_Flow::OnPassFinished() {
  tpProductName->from.x = startX;
  tpProductName->from.z = 0;
  tpProductName->SetFactor(0);
  tpProductName->PlayForward();
}

IGameUI* UI_Text_Flow::FindHost() const {
  if (iGameUI) return iGameUI;
  for (platform::GameObject* go = gameObject().parent(); go; go = go->parent())
    if (auto* view = go->GetComponent<Base>())
      if (auto* host = view->GetIGame<IGameUI>()) return host;
  return nullptr;
}

bool UI_Text_Flow::LabelOnScreen() const {
  IGameUI* host = FindHost();
  return host && RectTransformExtensions::Overlaps(*rtProductName, host->PageRectTransform());
}

}  // namespace UI
