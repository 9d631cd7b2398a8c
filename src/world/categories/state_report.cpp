#include "world/categories/state_report.h"

#include <memory>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "kit/boards/ui_popup_report.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/runtime/routine.h"

namespace GameState {

UI::UI_Popup_Report* StateReport::uiPopupReport() const {
  platform::GameObject* go = popup_.get();
  return go && !go->destroyPending() ? go->GetComponent<UI::UI_Popup_Report>() : nullptr;
}

void StateReport::Init(IGame& game) {
  AbstractGameState::Init(game);
  SetBackKeyEvent([this] {
    UI::UI_Popup_Report* view = uiPopupReport();
    return view && view->gameObject().activeInHierarchy();
  });
}

platform::Routine StateReport::OnLoad(IGame& game) {
  Set(game);
  if (!iUI) co_return;
  if (auto* view = iUI->GetUI<UI::UI_Popup_Report>()) popup_ = &view->gameObject();
  UI::UI_Popup_Report* popup = uiPopupReport();
  if (!popup) co_return;
  if (UI::UI_Contents_TotalDepthMenu* bar = popup->TopBar())
    bar->onClose = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });

  std::shared_ptr<ReportStateParam> param = std::dynamic_pointer_cast<ReportStateParam>(StateParam);
  if (HasCmd(StateParam, FIRST_SIBLING)) popup->gameObject().SetAsFirstSibling();
  const bool stopTweening = HasCmd(StateParam, STOP_TWEENING);
  popup->SetToTweenStartPosition(UI::ETweenDirection::Bottom_Top);
  popup->Show();

  // Without a parameter there is nothing to report on: the form opens empty and asks for no reasons.
  if (param) {
    // A refused reason list still opens the form, unfilled. A failed one goes through the request layer's retry
    // popup, whose refusal restarts the app, so the load never waits without an end.
    ReportList_Ack reasons = co_await HttpConnector::Instance().AwaitReply(&HomeRequests::ReqReportList,
                                                                           static_cast<int>(param->reportType));
    popup = uiPopupReport();
    if (!popup) co_return;
    if (reasons.result.err == 0) popup->SetData(reasons.report_list, param);
  }
  if (!stopTweening) co_await popup->Play_TP(UI::ETweenDirection::Bottom_Top, kEntryTweenSeconds, false);
}

platform::Routine StateReport::OnResume() {
  co_await platform::NextFrame();
  if (UI::UI_Popup_Report* popup = uiPopupReport()) popup->Show();
}

void StateReport::Pause() {
  AbstractGameState::Pause();
  if (UI::UI_Popup_Report* popup = uiPopupReport()) popup->Hide();
}

void StateReport::Resume() {
  if (UI::UI_Popup_Report* popup = uiPopupReport()) popup->Show();
}

void StateReport::OnClickBack() {
  if (!iGameState) return;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING),
                            [weak]() -> platform::Routine {
                              if (auto self = std::static_pointer_cast<StateReport>(weak.lock()))
                                return self->OnEndPopState();
                              return platform::Routine();
                            });
}

platform::Routine StateReport::OnEndPopState() {
  if (UI::UI_Popup_Report* popup = uiPopupReport()) co_await popup->PlayReverse_TP(false);
}

void StateReport::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  // Left behind, the popup would stay bound to the ended state and keep the back key from the screen below.
  if (UI::UI_Popup_Report* popup = uiPopupReport()) {
    if (iUI) iUI->DestroyUI(popup);
  }
  popup_ = nullptr;
}

}  // namespace GameState
