// The client of the outside AI image service: orders, results and upscaling, each one exchange of JSON.
#include <algorithm>
#include <cctype>

#include "app/host/i_game.h"
#include "app/host/user_report.h"
#include "content/config/app_config.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "net/ardeo_ai_transport.h"
#include "net/pelko_network.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"

using platform::Routine;

namespace {

// Empty text counts as blank too, since all_of over nothing is true. The unsigned char matters:
// isspace is undefined for negative values, which bytes above 127 can give as plain char.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// The target decides first: Live and PC take the plain pair even when useDevServer is true. The
// flag only chooses between the Dev and QA pairs for the other targets.
World::ArdeoAIKeys World::ArdeoAIKeysFor(eServerTarget target, bool useDevServer) {
  if (target == eServerTarget::Live || target == eServerTarget::PC) return {"ArdeoAI_Url", "ArdeoAI_Key"};
  if (useDevServer) return {"ArdeoAI_Url_Dev", "ArdeoAI_Key_Dev"};
  return {"ArdeoAI_Url_QA", "ArdeoAI_Key_QA"};
}

// Without an application facet or a configuration the dev flag counts as false, so a target other
// than Live or PC then uses the QA entries.
void World::InitArdeoAI() {
  AppConfig* config = iGameApplication_ ? iGameApplication_->Config() : nullptr;
  const bool useDevServer = config && config->server_info.use_ardeo_dev_server;
  const ArdeoAIKeys keys = ArdeoAIKeysFor(PelkoNetwork::Transaction::TARGE, useDevServer);
  // Without an entry the settings' values stay: the entry's key as an address would only fail.
  if (std::optional<std::string> url = TxtMgr::Find(keys.url)) ardeoAIUrl = std::move(*url);
  // Looked up apart from the address, so either one can be replaced while the other keeps its
  // earlier value.
  if (std::optional<std::string> key = TxtMgr::Find(keys.key)) ardeoAIKey = std::move(*key);
}

// Both overloads answer with the same reply type; the request's type alone picks the path,
// "drawing" here and "prompt-drawing" below.
void World::RequestDrawing(const ArdeoAI::Drawing_Req& reqData, Handler<ArdeoAI::Drawing_Ack> onResult) {
  PostArdeoAPIImpl("drawing", reqData, std::move(onResult));
}

void World::RequestDrawing(const ArdeoAI::DrawingFeeePrompt_Req& reqData, Handler<ArdeoAI::Drawing_Ack> onResult) {
  PostArdeoAPIImpl("prompt-drawing", reqData, std::move(onResult));
}

// The id travels in the path and no body is sent: id 42 asks for "drawing/42".
void World::RequestDrawingResult(int id, Handler<ArdeoAI::DrawingResult_Ack> onResult) {
  GetArdeoAPIImpl("drawing/" + std::to_string(id), std::move(onResult));
}

void World::RequestUpscaling(const ArdeoAI::Upscaling_Req& reqData, Handler<ArdeoAI::Upscaling_Ack> onResult) {
  PostArdeoAPIImpl("upscaling", reqData, std::move(onResult));
}

void World::RequestUpscalingResult(int id, Handler<ArdeoAI::UpscalingResult_Ack> onResult) {
  GetArdeoAPIImpl("upscaling/" + std::to_string(id), std::move(onResult));
}

namespace {

// The caller's handler, called only while the owner ambient at the request lives, with that owner ambient.
template <class Ack>
struct BoundHandler {
  platform::OwnerRef owner;
  IWorldArdeoAI::Handler<Ack> handler;
  void operator()(eResultCode code, const std::optional<Ack>& ack) const {
    // Checked when the answer comes, not when the request is made, since the owner may go while
    // the exchange is out. The answer is then dropped silently.
    if (!handler || !owner.Alive()) return;
    // Requests the handler makes in turn bind to the same owner, because they read the ambient
    // one.
    platform::AmbientOwner::Scope scope(owner);
    handler(code, ack);
  }
};

// False means the body did not read and the handler has not been called, so the exchange must
// still report a failure. A body that reads gives true even if the owner has gone, so no error is
// shown for it.
template <class Ack>
std::function<bool(const std::string&)> Deliver(BoundHandler<Ack> handler) {
  return [handler](const std::string& body) {
    Ack ack;
    if (!msg::ReadJson(body, ack)) return false;
    handler(eResultCode::SUCCESS, ack);
    return true;
  };
}

template <class Ack>
std::function<void(eResultCode)> Fail(BoundHandler<Ack> handler) {
  return [handler](eResultCode code) { handler(code, std::nullopt); };
}

}  // namespace

template <class Ack>
void World::GetArdeoAPIImpl(const std::string& api, Handler<Ack> onResult) {
  // The ambient owner is read here, while the caller's is still in place; inside the routine it
  // could be another. Deliver and Fail each get a copy of this handler, so both make the same
  // owner check.
  BoundHandler<Ack> handler{platform::AmbientOwner::Current(), std::move(onResult)};
  game_.SurrogateMono().StartRoutine(JobArdeoExchange(api, std::nullopt, Deliver(handler), Fail(handler)));
}

template <class Req, class Ack>
void World::PostArdeoAPIImpl(const std::string& api, Req reqData, Handler<Ack> onResult) {
  BoundHandler<Ack> handler{platform::AmbientOwner::Current(), std::move(onResult)};
  // The order is turned into text before the routine starts, so the routine needs nothing of the
  // request itself.
  std::string body = msg::WriteJson(reqData);
  game_.SurrogateMono().StartRoutine(JobArdeoExchange(api, std::move(body), Deliver(handler), Fail(handler)));
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first co_await. Each path ends in one answer: either deliver returns true
// or fail is called, never both.
Routine World::JobArdeoExchange(std::string api, std::optional<std::string> jsonBody,
                                std::function<bool(const std::string& body)> deliver,
                                std::function<void(eResultCode)> fail) {
  const bool isPost = jsonBody.has_value();
  // A blank key stops only a POST; a GET goes out with the address alone checked.
  if (IsBlank(ardeoAIUrl) || (isPost && IsBlank(ardeoAIKey))) {
    Debug::LogError("ArdeoAI Url is invalid!");
    // The caller waits for one answer under its cover: it gets a failure, a frame later as every answer comes.
    co_await platform::NextFrame();
    ShowArdeoNetworkError(ArdeoAITransport::NameOf(ArdeoAITransport::eFailure::ConnectionError));
    fail(eResultCode::REQUEST_ERROR);
    co_return;
  }

  const std::string user = NickNameForTracking();
  const std::string inflow = iGameApplication_ ? iGameApplication_->InflowRoute() : std::string();
  FirebaseAgent::Instance().LogEvent("fm_ardeo_api", {{"user", user}, {"api", api}, {"fm_from", inflow}});
  platform::Task<WireResponse> exchange =
      ArdeoAITransport::Send(ArdeoAITransport::Build(ardeoAIUrl, ardeoAIKey, api, jsonBody), api);
  if (isPost) FirebaseAgent::Instance().LogEvent("fm_upscaling", {{"user", user}, {"fm_from", inflow}});
  const WireResponse response = co_await exchange;

  // Neither the key, the order (a user's prompt) nor the answer goes into logs or reports: only their shape.
  if (std::optional<ArdeoAITransport::eFailure> failure = ArdeoAITransport::FailureOf(response)) {
    const std::string_view kind = ArdeoAITransport::NameOf(*failure);
    ArdeoAI::DrawingError_Ack error;
    // The error body is read only to learn whether it has the service's form, which the log line
    // then mentions. An empty body is not tried.
    const bool serviceForm = !response.body.empty() && static_cast<bool>(msg::ReadJson(response.body, error));
    Debug::LogErrorFormat("ArdeoAI {0} {1}: {2}, status {3}, {4} bytes{5}", isPost ? "POST" : "GET", api, kind,
                          response.status, response.body.size(), serviceForm ? " of the service's form" : "");
    ShowArdeoNetworkError(kind);
    fail(eResultCode::REQUEST_ERROR);
    co_return;
  }
  // The handler has already run inside deliver, so going on from here would answer the caller
  // twice.
  if (deliver(response.body)) co_return;

  // Reached when the transport found no failure but the body did not read as the expected reply.
  // The caller gets UNKNOWN_ERROR for this, against REQUEST_ERROR for a failed exchange.
  Debug::LogErrorFormat("ArdeoAI {0} {1}: the answer ({2} bytes) is not its reply", isPost ? "POST" : "GET", api,
                        response.body.size());
  if (iGameUI_) iGameUI_->OpenPopupNormal(TxtMgr::Get("Ardeo_Data_Error"), TxtMgr::Get("Ardeo_Data_Error_Message"));
  if (iGameUGS_)
    iGameUGS_->AddUserReport(eUserReportCategory::Error, "Ardeo Error",
                             "Ardeo result: " + api + ", status " + std::to_string(response.status) + ", " +
                                 std::to_string(response.body.size()) + " bytes",
                             true);
  fail(eResultCode::UNKNOWN_ERROR);
}

// Without a UI facet nothing is shown, but the callers still go on to call fail, so the
// requester's answer does not depend on the popup.
void World::ShowArdeoNetworkError(std::string_view kind) {
  if (!iGameUI_) return;
  iGameUI_->OpenPopupNormal(TxtMgr::Get("Network_Error") + "[" + std::string(kind) + "]",
                            TxtMgr::Get("Network_Error_Message"));
}
