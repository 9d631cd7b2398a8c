/*
 * Runs the hub screen from load to disposal. Loading shows the main page, then either leaves a
 * loading cover up for a waiting deep link or offers the promotions popup. Becoming current
 * consumes that link or, when there is none, moves to a reserved notification screen. Two broker
 * messages steer the page from outside: one pops back to this state and may pick a tab, the other
 * opens a workroom tab without popping.
 */
#include "home/state_main.h"

#include "account/ui_popup_event.h"
#include "app/host/dynamic_link_data.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "core/agents/firebase_agent.h"
#include "core/config/contents_config.h"
#include "core/texts/txt_mgr.h"
#include "home/ui_page_main.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/rx/message_broker.h"

namespace GameState {

using platform::Routine;

void StateMain::Init(IGame& game) {
  AbstractGameState::Init(game);
  // A repeated Init stops here; subscribing again would run each handler twice per message.
  if (isInitialized) return;
  isInitialized = true;
  auto& broker = platform::MessageBroker::Default();
  broker.Receive<GoToHomeMessage>(lifetime(), [this](const GoToHomeMessage& m) { OnGoToHome(m); });
  broker.Receive<GoToWorkRoomMessage>(lifetime(), [this](const GoToWorkRoomMessage& m) { OnGoToWorkRoom(m); });
}

Routine StateMain::OnLoad(IGame& game) {
  Set(game);
  uiPageMain = iUI->GetUI<UI::UI_Page_Main>();
  SetUiOwn(uiPageMain);
  if (!uiPageMain) {
    Debug::LogError("StateMain - UI_Page_Main is missing!");
    co_return;
  }
  uiPageMain->Show();
  if (HasCmd(StateParam, FIRST_SIBLING)) uiPageMain->gameObject().SetAsFirstSibling();
  // The command flags were read just above, so the parameter may be dropped only from here on.
  StateParam.reset();
  uiPageMain->ForceClick1stTab();
  iUI->HideLoadingUI();
  co_await uiPageMain->Play_TP(UI::ETweenDirection::None, kEntryTweenSeconds, false);

  // The deep-link screen takes the cover down; the action itself runs once this state is current.
  if (iApp->GetDynamicLinkData()) {
    iUI->ShowLoadingUI(true, true);
    co_return;
  }
  if (iApp->HasPromotions()) {
    if (auto* popup = iUI->GetUI<UI::UI_Popup_Event>())
      popup->SetDataAndShow(iApp->GetContentsConfig()->promotions.data);
  }
}

void StateMain::OnChangedState() {
  AbstractGameState::OnChangedState();
  if (DynamicLinkData* link = iApp ? iApp->GetDynamicLinkData() : nullptr) {
    // The link is copied first because the pointer refers to data the next call makes the app let
    // go of.
    const DynamicLinkData pending = *link;
    // Cleared before the action runs, so that becoming current again doesn't repeat it.
    iApp->SetDynamicLinkData(nullptr);
    if (iFunction)
      iFunction->ExcuteHomeModuleAction(static_cast<eHomeModuleActionType>(pending.actionType), "", pending.targetKey,
                                        0, "");
    // Leaves a notification reservation untouched; a link and a reservation are not both acted on
    // in one change.
    return;
  }
  if (FirebaseAgent::Instance().ReserveState != EGameState::None && iFunction) iFunction->MovePushNotificationState();
}

void StateMain::Back() {
  auto* popup = iUI ? iUI->ShowUI<UI::UI_Popup_Common_AB>() : nullptr;
  if (!popup) return;
  popup->Set(TxtMgr::Get("Popup_Quit_App_Desc"), UI::ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<UI::ePopupResult>(Ref(), [](UI::ePopupResult result) {
    if (result == UI::ePopupResult::Yes) platform::Runtime::Instance().device().Quit();
  });
}

void StateMain::Resume() {
  if (uiPageMain && uiOwn()) uiPageMain->Show();
}

int StateMain::CurrentTabIndex() const { return uiOwn() ? uiPageMain->CurrentTabIndex() : -1; }

void StateMain::OnGoToHome(const GoToHomeMessage& message) {
  if (!iGameState) return;
  // The tab travels through this field because the pop finishes later; a second message arriving
  // before then replaces it.
  gotoTabIndex = message.tabIndex;
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopAllStateAsync<StateMain>(std::make_shared<LoadStateParam>(kReturnCmd), nullptr, [weak]() -> Routine {
    // The state may be gone when the pop ends; an empty routine is returned then.
    if (auto self = std::dynamic_pointer_cast<StateMain>(weak.lock())) return self->OnFinishPopAllState();
    return Routine();
  });
}

Routine StateMain::OnFinishPopAllState() {
  // A negative tab returns to main without changing its tab; the home sub-tab is the main screen's own work.
  if (gotoTabIndex >= 0 && uiOwn()) uiPageMain->ForceClickTab(gotoTabIndex);
  co_await platform::NextFrame();
  if (iUI) iUI->HideLoadingUI();
}

void StateMain::OnGoToWorkRoom(const GoToWorkRoomMessage& message) {
  if (uiOwn()) uiPageMain->OpenWorkroom(message.tabIndex);
}

void StateMain::Dispose(bool disposing) {
  AbstractGameState::Dispose(disposing);
  uiPageMain = nullptr;
  // The subscriptions end with this visit; a later visit of the same object makes them again.
  isInitialized = false;
}

}  // namespace GameState
