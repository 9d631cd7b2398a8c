/*
 * Translates the request layer's calls into actions on one host: popups, cover, error reports, the
 * user's token and the restart. The constructor finds the host's state, report and user interfaces
 * and keeps plain pointers to them, so the host must outlive their use. LinkRequestLayer builds
 * the object and shares its ownership with the connector.
 */
#include "services/boot/request_layer_links.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/states/abstract_game_state.h"
#include "app/views/ui_base.h"
#include "app/views/ui_top_fade_in_out.h"
#include "app/views/web_surface_parking.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "services/boot/state_reset.h"

// Each cast gives null when the host lacks that interface, which is why the methods test these
// pointers before use.
RequestLayerLinks::RequestLayerLinks(IGameUI& host)
    : ui_(host),
      states_(dynamic_cast<IGameState*>(&host)),
      reports_(dynamic_cast<IGameUGS*>(&host)),
      user_(host.GetWorld<IWorldUser>()) {}

std::string RequestLayerLinks::Token() const { return user_ ? user_->Token() : std::string(); }

bool RequestLayerLinks::HasToken() const { return user_ && user_->HasToken(); }

const UserPrefs* RequestLayerLinks::User() const { return user_ ? user_->User() : nullptr; }

// An owner that is neither a state nor a view counts as not disposed.
bool RequestLayerLinks::IsDisposed(platform::Owner& owner) const {
  if (auto* state = dynamic_cast<GameState::AbstractGameState*>(&owner)) return state->Disposed();
  if (auto* view = dynamic_cast<UI::Base*>(&owner)) return view->Disposed();
  return false;
}

bool RequestLayerLinks::IsLive(platform::Owner& owner) const {
  if (IsDisposed(owner)) return false;
  // typeid on the dereferenced pointer gives the actual class of the state, which is what the
  // state machine is asked about.
  if (auto* state = dynamic_cast<GameState::AbstractGameState*>(&owner))
    return states_ && states_->HasState(typeid(*state));
  auto* component = dynamic_cast<platform::Component*>(&owner);
  if (!component) return true;
  // A cell, a tab bar or any control lives as long as the nearest named page or popup around it;
  // the owner's own disposal or destruction has already lapsed its handle.
  for (platform::GameObject* g = &component->gameObject(); g; g = g->parent()) {
    auto* view = g->GetComponent<UI::Base>();
    if (!view) continue;
    std::optional<UIHeader::EName> name = UINameOf(g->name());
    // Skips a view that is not the object loaded under its name. For a cell inside a popup the
    // walk passes the cell's own view and lets the popup decide.
    if (!name || ui_.GetUILoaded(*name) != g) continue;
    return !view->Disposed();
  }
  // No loaded page or popup encloses the component, so nothing marks it as gone.
  return true;
}

void RequestLayerLinks::HideLoading() { ui_.HideLoadingUI(); }

bool RequestLayerLinks::IsCovered() const { return ui_.IsLoadingBlockingTouch(); }

void RequestLayerLinks::ShowCover() { ui_.ShowLoadingUI(true, true); }

platform::Routine RequestLayerLinks::ClearCover() {
  auto* cover = ui_.GetUILoaded<UI::UI_Top_FadeInOut>();
  // Without a cover an empty routine is returned.
  return cover ? cover->JobFadeIn(kClearCoverSeconds) : platform::Routine();
}

std::function<void()> RequestLayerLinks::ParkWebSurface() {
  // Kept as a reference and looked up again on release, because the page may be gone before the
  // popup is answered.
  platform::ObjectRef parked;
  for (platform::GameObject* go : ui_.PoppedObjects("UI_Webview")) {
    for (size_t i = 0; i < go->componentCount(); ++i)
      if (auto* page = dynamic_cast<UI::IWebSurfaceParking*>(go->component(i))) {
        page->SetWebviewBackBuffer();
        parked = go;
        break;
      }
    // Only the first popped web view is considered, even if it has no page to park.
    break;
  }
  return [parked] {
    if (platform::GameObject* go = parked.get())
      for (size_t i = 0; i < go->componentCount(); ++i)
        if (auto* page = dynamic_cast<UI::IWebSurfaceParking*>(go->component(i))) page->UnsetWebviewBuffer();
  };
}

void RequestLayerLinks::ShowRetryPopup(const std::string& title, const std::string& text,
                                       std::function<void(bool retry)> onAnswer) {
  // Parked before the popup is requested, since the popup arrives later through a callback.
  std::function<void()> unpark = ParkWebSurface();
  platform::AmbientOwner::Scope scope(Ref());
  ui_.GetUIAsyc<UI::UI_Popup_Common_Embedded>(platform::BindToOwner<UI::UI_Popup_Common_Embedded*>(
      Ref(), [title, text, onAnswer, unpark](UI::UI_Popup_Common_Embedded* popup) {
        if (!popup) return;
        popup->Show();
        popup->Set(title, text, UI::ePopupBtnType::YesOrNo);
        popup->SetButtonText(TxtMgr::Get("Retry"), TxtMgr::Get("Restart"));
        popup->onResult = [onAnswer, unpark](UI::ePopupResult r) {
          // The page is live again before onAnswer runs. Yes, labelled "Retry", gives true; any
          // other result gives false.
          unpark();
          if (onAnswer) onAnswer(r == UI::ePopupResult::Yes);
        };
      }));
}

void RequestLayerLinks::ShowSessionLostPopup(const std::string& title, const std::string& text,
                                             std::function<void()> onConfirm) {
  auto* popup = ui_.ShowUI<UI::UI_Popup_Common_A>();
  if (!popup) return;
  popup->Set(title, text, UI::ePopupBtnType::Confirm);
  // The result is ignored, so closing the popup in any way counts as confirmation.
  popup->onResult = [onConfirm](UI::ePopupResult) {
    if (onConfirm) onConfirm();
  };
}

void RequestLayerLinks::ShowCommonError(int err) { ui_.HandleCommonError(err); }

void RequestLayerLinks::ReportError(const std::string& summary, const std::string& description) {
  if (reports_) reports_->AddUserReport(eUserReportCategory::Error, summary, description, true);
}

void RequestLayerLinks::Restart() {
  if (!states_) return;
  // A local copy, so the state change does not read this object again after Stop has run.
  IGameState* states = states_;
  states->Stop();
  states->ChangeState<GameState::StateReset>(nullptr);
}

void LinkRequestLayer(IGameUI& host) { HttpConnector::Initialize(std::make_shared<RequestLayerLinks>(host)); }
