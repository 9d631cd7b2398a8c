/*
 * Takes an AI image order from the tap on the make button to the screen that shows its outcome.
 * The tap leads through a confirmation and an energy check to JobOrder, which runs the page's own
 * ReqMakeImpl; JobMakeOrder holds the steps such an order goes through. Those steps are strictly
 * sequential, because the id returned by the drawing request is the key for the charge, the saved
 * settings and the result query. The flags isAsking and isOrdering keep a second order from
 * starting while the question is open or an order runs.
 */
#include "aiimage/abstract_ui_page_ai_image_making.h"

#include <memory>
#include <utility>

#include "aiimage/ai_image_loading_state_param.h"
#include "aiimage/ai_image_result_state_param.h"
#include "aiimage/state_ai_image_loading.h"
#include "aiimage/state_ai_image_result.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "kit/pages/request_cover.h"
#include "net/account_requests.h"
#include "net/request_result.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "platform/log/debug.h"
#include "platform/runtime/owner.h"
#include "services/agents/firebase_agent.h"
#include "services/world/screen_routes.h"

namespace UI {

void Abstract_UI_Page_AIimage_Making::Awake() {
  Base::Awake();
  if (txtMakeBtn) txtMakeBtn->text = TxtMgr::Get("Btn_Make_Aiimage");
  if (btnMake) btnMake->onClick().Subscribe(lifetime(), [this] { OnClickMake(); });
}

void Abstract_UI_Page_AIimage_Making::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  iData = ui ? ui->GetWorld<IWorldData>() : nullptr;
}

// The cost depends on the mode, so changing the mode rewrites the cost label as well. OnClickMake
// asks for the cost again from the same isRetry.
void Abstract_UI_Page_AIimage_Making::SetRetryMode(bool retry) {
  isRetry = retry;
  if (txtMakeCost) txtMakeCost->text = std::to_string(GetAIimageCost(isRetry));
}

void Abstract_UI_Page_AIimage_Making::SetData(int32_t, const std::string&, int32_t) {}
void Abstract_UI_Page_AIimage_Making::SetFaceData(const Table&) {}
void Abstract_UI_Page_AIimage_Making::SetHairData(const Table&) {}
void Abstract_UI_Page_AIimage_Making::SetClothData(const Table&) {}
void Abstract_UI_Page_AIimage_Making::SetMiscData(const Table&) {}
void Abstract_UI_Page_AIimage_Making::Load(const std::optional<AIimageSaveStructure>&) {}
void Abstract_UI_Page_AIimage_Making::Focus1stTab() {}

// Nothing to save here; the caller still hears that nothing was saved, so no one waits for good.
void Abstract_UI_Page_AIimage_Making::Save(int32_t, SaveCallback onComplete) {
  if (onComplete) onComplete(std::nullopt);
}

std::optional<AIimageSaveStructure> Abstract_UI_Page_AIimage_Making::BuildSaveData() const { return std::nullopt; }

void Abstract_UI_Page_AIimage_Making::OnClickMake() {
  // Two flags are needed because the question and the order are separate phases: isAsking falls as
  // soon as the popup is answered, and isOrdering rises only if the order really starts.
  if (!iGameUI || isAsking || isOrdering) return;
  const int cost = GetAIimageCost(isRetry);
  isAsking = true;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get("Popup_Aiimage_Make_0"), TxtMgr::Get("Popup_Aiimage_Make_1", cost),
                            TxtMgr::Get("Btn_Make"), TxtMgr::Get("Popup_cancel"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, cost](ePopupResult result) {
                              isAsking = false;
                              if (result != ePopupResult::Yes || isOrdering) return;
                              // The cost was captured at the tap, so the check uses the same
                              // number the popup showed. A balance equal to the cost is enough:
                              // with a cost of 10, a balance of 10 orders and 9 leads to the
                              // energy shop offer.
                              if (iUser && iUser->Energy() >= cost) {
                                StartOrder();
                                return;
                              }
                              OfferEnergyShop();
                            }));
}

void Abstract_UI_Page_AIimage_Making::OfferEnergyShop() {
  // The answer handler captures the game rather than this page, so it does not touch the page when
  // it runs. If the cast gives null, a Yes does nothing.
  IGame* game = dynamic_cast<IGame*>(iGameUI);
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Not_Enough_Energy"), TxtMgr::Get("Btn_Charge_Energy"),
                                     TxtMgr::Get("Popup_cancel"), [game](ePopupResult result) {
                                       if (result != ePopupResult::Yes || !game) return;
                                       auto param = std::make_shared<BuyEnergyStateParam>();
                                       param->item_category_key = kEnergyItemCategory;
                                       PushOverCurrent<GameState::StateBuyEnergy>(*game, std::move(param));
                                     });
}

void Abstract_UI_Page_AIimage_Making::StartOrder() {
  // Raised before the routine starts, so IsOrdering is already true during the first stretch of
  // ReqMakeImpl.
  isOrdering = true;
  StartRoutine(JobOrder());
}

// Wraps the page's routine so that isOrdering is cleared in one place, whichever early co_return
// the order took. An override of ReqMakeImpl therefore need not touch the flag, but it must
// finish, or the make button stays blocked.
platform::Routine Abstract_UI_Page_AIimage_Making::JobOrder() {
  platform::Routine order = ReqMakeImpl();
  co_await order;
  isOrdering = false;
}

namespace {

template <class Ack>
struct ServiceAnswer {
  // Starts as a failure, so an answer that was never filled in cannot pass for a success.
  eResultCode code = eResultCode::REQUEST_ERROR;
  std::optional<Ack> reply;
};

// The one answer the service client gives an exchange, as a task.
template <class Ack>
std::pair<platform::Task<ServiceAnswer<Ack>>, IWorldArdeoAI::Handler<Ack>> ServiceExchange() {
  // The handler keeps its own copy of the source, which completes the task returned beside it. The
  // handler can therefore outlive this function and still wake the routine that awaits the task.
  platform::TaskSource<ServiceAnswer<Ack>> done;
  IWorldArdeoAI::Handler<Ack> handler = [done](eResultCode code, const std::optional<Ack>& reply) {
    done.SetResult({code, reply});
  };
  return {done.GetTask(), std::move(handler)};
}

}  // namespace

platform::Routine Abstract_UI_Page_AIimage_Making::JobMakeOrder(DrawingOrder order, int32_t energyType,
                                                                bool isFreePrompt) {
  IGameUI* ui = iGameUI;
  auto* ardeo = ui ? ui->GetWorld<IWorldArdeoAI>() : nullptr;
  if (!ui || !ardeo) co_return;
  // Down however the order ends, the page going meanwhile included; the host outlives the page.
  RequestCover cover(ui);

  auto ordering = ServiceExchange<ArdeoAI::Drawing_Ack>();
  // The page supplies only this call; the handler passed along must be answered, since the routine
  // waits on its task next.
  order(*ardeo, std::move(ordering.second));
  const ServiceAnswer<ArdeoAI::Drawing_Ack> drawing = co_await ordering.first;
  // Without an id there is nothing to pay for; the service client has told the user why.
  if (drawing.code != eResultCode::SUCCESS || !drawing.reply) co_return;
  const int32_t drawingTaskId = drawing.reply->id;

  // The charge comes after the drawing was accepted, so a rejected drawing costs nothing. A failed
  // charge ends the routine here, before the settings are saved or the result is asked for.
  CO_TRY(const ArdeoAI_UseEnergy_Ack charged,
         co_await Ask(&AccountRequests::ReqArdeoAI_UseEnergy, drawingTaskId, energyType));
  // The balance is taken from the reply rather than computed by subtracting the cost, so the
  // user's energy follows the backend.
  if (iUser) iUser->SetEnergy(charged.energy);

  auto saved = std::make_shared<platform::TaskSource<bool>>();
  // The record handed back is ignored: the energy is already spent, so the order goes on even when
  // the settings were not saved. Each override of Save must call onComplete on every path, or this
  // routine waits forever with the cover up and isOrdering set.
  Save(drawingTaskId, [saved](const std::optional<AIimageSaveStructure>&) { saved->SetResult(true); });
  platform::Task<bool> savedTask = saved->GetTask();
  co_await savedTask;

  if (isRemoveInstantSave) {
    auto reset = std::make_shared<platform::TaskSource<bool>>();
    // The reset also reports a failed request as completed, so a failure here does not keep the
    // user from the result.
    RemoveInstantSave(isFreePrompt, [reset] { reset->SetResult(true); });
    platform::Task<bool> resetTask = reset->GetTask();
    co_await resetTask;
  }

  auto asking = ServiceExchange<ArdeoAI::DrawingResult_Ack>();
  ardeo->RequestDrawingResult(drawingTaskId, std::move(asking.second));
  const ServiceAnswer<ArdeoAI::DrawingResult_Ack> first = co_await asking.first;
  // A failed exchange has had its report from the service client.
  if (first.code != eResultCode::SUCCESS || !first.reply) co_return;
  // Lifted by hand before the outcome is handled, so that the next screen or the error popup does
  // not open under the loading cover.
  cover.Lift();
  OnDrawingResult(isFreePrompt, drawingTaskId, *first.reply);
}

void Abstract_UI_Page_AIimage_Making::OnDrawingResult(bool isFreePrompt, int32_t drawingTaskId,
                                                      const ArdeoAI::DrawingResult_Ack& reply) {
  auto* states = dynamic_cast<IGame*>(iGameUI);
  // Needs at least one image: a "done" reply with an empty list falls through to the error popup,
  // as does any status other than "waiting".
  if (reply.status == "done" && !reply.image_urls.empty()) {
    auto param = std::make_shared<AIimageResultStateParam>();
    param->image_urls = reply.image_urls;
    param->task_id = drawingTaskId;
    param->isFreePrompt = isFreePrompt;
    if (states) PushOverCurrent<GameState::StateAIimageResult>(*states, std::move(param));
    return;
  }
  if (reply.status == "waiting") {
    // The loading screen receives the task id, so it can go on asking about the same drawing, and
    // the queue count from this first reply.
    auto param = std::make_shared<AIimageLoadingStateParam>();
    param->task_id = drawingTaskId;
    param->waiting_count = reply.waiting_count;
    param->isFreePrompt = isFreePrompt;
    if (states) PushOverCurrent<GameState::StateAIimageLoading>(*states, std::move(param));
    return;
  }
  iGameUI->OpenPopupNormal(TxtMgr::Get("Ardeo_Data_Error"), TxtMgr::Get("Ardeo_Data_Error_Message"));
}

void Abstract_UI_Page_AIimage_Making::RemoveInstantSave(bool isFreePrompt, std::function<void()> onComplete) {
  AIimageSaveStructure empty;
  empty.weight_point = 5;
  empty.isFreePrompt = isFreePrompt;
  empty.isSafeMode = true;
  // Working settings live under the negated user key: user 42 stores them under -42, apart from
  // those saved under a positive drawing id. JobEnter reads them with the same formula, so the two
  // must change together. Without a user the key is 0.
  const int32_t workingKey = iUser && iUser->User() ? -iUser->User()->user_key : 0;
  // The success and failure handlers share one completion. It was moved out of the parameter, so
  // onComplete must not be used after this line.
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  AccountRequests::ReqArdeoAI_SaveData(
      workingKey, empty.ToJson(),
      [done](const Default_Ack&) {
        if (*done) (*done)();
      },
      [done](const Http_Ack_Error&) {
        Debug::LogError("ERROR: ReqArdeoAI_SaveData");
        if (*done) (*done)();
      });
}

void Abstract_UI_Page_AIimage_Making::LogMake(const std::string* genderStringKey) const {
  const std::string user = iUser ? iUser->NickNameForTracking() : std::string();
  const std::string retry = isRetry ? "True" : "False";
  const std::string inflow = iApp ? iApp->InflowRoute() : std::string();
  const std::string from = iData ? iData->Get_ai_image_from() : std::string();
  // The same values go to two services in two container types, so a parameter added to one list
  // has to be added to the other too. A null genderStringKey leaves the gender entry out
  // altogether instead of sending an empty one.
  std::vector<platform::AnalyticsParameter> parameters{{"user", user}, {"isRetry", retry}, {"style", styleStringKey}};
  platform::AttributionValues attributed{{"user", user}, {"isRetry", retry}, {"style", styleStringKey}};
  if (genderStringKey) {
    parameters.push_back({"gender", *genderStringKey});
    attributed.emplace_back("gender", *genderStringKey);
  }
  parameters.push_back({"fm_from", inflow});
  attributed.emplace_back("fm_from", inflow);
  parameters.push_back({"ai_image_from", from});
  attributed.emplace_back("ai_image_from", from);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("fm_aiimage_make", parameters);
  agent.attribution().LogEvent("fm_aiimage_make", attributed);
}

}  // namespace UI
