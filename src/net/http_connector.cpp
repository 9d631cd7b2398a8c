/*
 * Sends backend requests one at a time and steers each outcome to its caller, a silent resend or a
 * popup. Enqueue numbers a call and starts a JobRequest routine, which sleeps until GiveTurns
 * finds the call's number below the head's. Status 200 leads to Success, any other status goes
 * through onAckErrorHandler to OnServerError, and an exchange that got no reply goes to
 * OnTransportFailure. A call keeps the head of the queue through its resends and popups, so later
 * calls wait until FinishHead removes it. UnInitialize raises the epoch, and a completion from an
 * older epoch does nothing.
 */
#include "net/http_connector.h"

#include <vector>

#include "content/texts/txt_mgr.h"
#include "net/request_ui.h"
#include "platform/crypto/random_id.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/text/format.h"

using platform::Routine;
using platform::text::Format;

namespace {

// Waited before a silent resend and before one asked for in the popup alike, because both run
// JobRequestWithPopup.
constexpr double kResendSeconds = 1.0;
// Compared with an error's result_code, which OnErrorHandler takes from the reply's own err or msg
// block if there is one and from the HTTP status otherwise.
constexpr int kSessionLost = 401;
// Marks an exchange that ended without a reply; being negative, it cannot be mistaken for an HTTP
// status.
constexpr int kTransportFailure = -422;

// The result code of a read reply as a trace shows it.
std::string ResultCodeText(msg::Record& data, ReplyKind kind) {
  // With top set, an int32 err is looked for in the visited record itself. Otherwise the visitor
  // steps into the record named result and looks there, so a reply of the form result { err 3 }
  // gives "3". If no such field turns up, the dash stays.
  struct Find final : msg::FieldVisitor {
    bool top;
    std::string out = "-";
    explicit Find(bool topLevel) : top(topLevel) {}
    void Field(std::string_view n, int32_t& v) override {
      if (top && n == "err") out = std::to_string(v);
    }
    void Field(std::string_view, int64_t&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view n, msg::Record& r) override {
      if (!top && n == "result") {
        Find inner(true);
        r.VisitFields(inner);
        out = inner.out;
      }
    }
    void Field(std::string_view, msg::ArrayField&) override {}
  };
  if (kind == ReplyKind::NoResult) return "-";
  Find f(kind == ReplyKind::TopLevelErr);
  data.VisitFields(f);
  return f.out;
}

// What a log line or a report may say of a failure's texts: nothing for a request that holds personal data.
std::string Told(const Common_Req& req, const std::string& text) { return req.holdsPersonalData ? "(withheld)" : text; }

}  // namespace

HttpConnector& HttpConnector::Instance() {
  static HttpConnector instance;
  return instance;
}

// Callable only between Initialize and UnInitialize, since it goes straight through ui_.
const UserPrefs* RequestArea::User() { return HttpConnector::Instance().ui_->User(); }

void HttpConnector::Initialize(std::shared_ptr<RequestUi> ui) { Instance().ui_ = std::move(ui); }

// Drops all calls without running their handlers. The counter goes back to 0 together with the
// emptied queue, because the next call's number and entry are both derived from it.
void HttpConnector::UnInitialize() {
  HttpConnector& c = Instance();
  c.DisposeAll();
  c.priorities.clear();
  c.waiting_.clear();
  c.priority = 0;
  c.requestFactors.clear();
  c.runner_.StopAll();
  // Exchanges still in flight belong to this epoch; their completions are dropped whole.
  ++c.epoch_;
  c.ui_.reset();
}

std::string HttpConnector::Token() const { return ui_ ? ui_->Token() : std::string(); }

bool HttpConnector::HasToken() const { return ui_ && ui_->HasToken(); }

// ---- queue -------------------------------------------------------------------------------------

void HttpConnector::Enqueue(std::shared_ptr<Call> call) {
  // A named receiver replaces the owner check; otherwise the request belongs to whoever is
  // running now (a screen's routine or callback).
  platform::OwnerRef owner =
      call->receiver.kind == Receiver::Kind::None ? platform::AmbientOwner::Current() : platform::OwnerRef{};
  // An entry is always one above its call's number. Three calls made in a row on an empty queue
  // get numbers 0, 1, 2 and entries 1, 2, 3: with head 1 only number 0 may go, and once that entry
  // is popped head 2 lets number 1 go.
  const int32_t c = priority;
  if (c < 1) {
    priority = 1;
    priorities.push_back({1, owner});
    call->number = 0;
  } else {
    priorities.push_back({c + 1, owner});
    call->number = c;
    priority = c + 1;
  }
  call->epoch = epoch_;
  // A new call, a new id; the silent resend and the popup's Retry send this same request again.
  call->req->RequestId = platform::crypto::NewRandomId();
  requestFactors[call->req.get()] = {false, call};
  waiting_.push_back(call);
  // A call whose turn is now starts at once, inside this call.
  GiveTurns();
  // The routine must belong to the connector and not to the calling screen. A routine ends with
  // its owner, and one that ended with a closed screen would leave its entry at the head and block
  // every later call.
  platform::AmbientOwner::Scope scope(Ref());
  runner_.Start(JobRequest(call));
}

// A call's turn comes once its number is below the head's; the queue hands it over when the head
// finishes, in the order the calls were made, and their routines resume in that order.
void HttpConnector::GiveTurns() {
  if (priorities.empty()) return;
  const int32_t head = priorities.front().priority;
  std::vector<std::shared_ptr<Call>> due;
  std::erase_if(waiting_, [&](const std::shared_ptr<Call>& c) {
    if (c->number >= head) return false;
    due.push_back(c);
    return true;
  });
  // Turns are handed out only after waiting_ has been fully walked, as a resumed routine can lead
  // back into code that changes it.
  for (const std::shared_ptr<Call>& c : due) c->turn.SetResult({});
}

// Carries a call from its turn to its first outcome. It ends without calling FinishHead itself;
// the method that settles the outcome decides whether the head moves on.
Routine HttpConnector::JobRequest(std::shared_ptr<Call> call) {
  co_await call->turn.GetTask();
  // Subscribed only now, not while waiting: the subject is shared, so an earlier subscription
  // would make this call react to the error of the one ahead of it.
  Add(call->req.get(), onAckErrorHandler.SubscribeUntil(
                           Ref(), [this, call](const Http_Ack_Error& e) { OnServerError(call, e, false); }));
  PelkoNetwork::TransportResult r = co_await PelkoNetwork::Transaction::Request(*call->req);
  // UnInitialize may have run during the exchange; the queue entry and the subscription are then
  // already gone, and touching the queue here could pop a newer call's entry.
  if (!Current(call)) co_return;
  if (!r.ok) {
    OnTransportFailure(call, r, false);
    co_return;
  }
  if (!OnErrorHandler(r.container, call->req->API)) Success(call, r.container);
}

// Must run exactly once per settled call, after its handler, because ResultHandler and
// ErrorHandlerGuarded read the owner from the head entry. The emptiness check covers a handler
// that has itself cleared the queue.
void HttpConnector::FinishHead() {
  if (!priorities.empty()) priorities.pop_front();
  // Numbering starts over at 0 only when nothing is queued, so numbers in use never collide.
  if (priorities.empty()) priority = 0;
  GiveTurns();
}

void HttpConnector::Add(Common_Req* req, platform::Disposable subscription) {
  // Keeps one subscription per request; with two, a single error would be handled twice.
  Dispose(req);
  disposables[req] = std::move(subscription);
}

void HttpConnector::Dispose(Common_Req* req) {
  auto it = disposables.find(req);
  if (it == disposables.end()) return;
  // Taken out of the map before it is disposed, so a nested call for the same request finds
  // nothing and returns.
  platform::Disposable d = it->second;
  disposables.erase(it);
  d.Dispose();
}

void HttpConnector::DisposeAll() {
  // Moved out first, so the loop walks a map that no disposal can alter; the clear gives the
  // moved-from member a known empty state.
  auto all = std::move(disposables);
  disposables.clear();
  for (auto& [req, d] : all) d.Dispose();
}

// ---- success and delivery ----------------------------------------------------------------------

void HttpConnector::Success(const std::shared_ptr<Call>& call, const Http_Ack_Container& container) {
  // Down before the handler runs, so that a handler that goes on under a cover of its own keeps it.
  if (call->covered) HideLoading();
  requestFactors.erase(call->req.get());
  requestCount = 0;
  Dispose(call->req.get());

  std::unique_ptr<msg::Record> data = ReplyReader::Read(container, call->makeReply, call->kind);
  // Status 200 with a body that could not be read as the expected reply. The caller's error
  // handler gets code -1; without one the Retry popup opens and the call stays at the head.
  if (!data) {
    onFinished_.OnNext({call->req->API, container.statusCode, "-", ""});
    // A reply without a result code cannot say it is broken: it goes the error way.
    Http_Ack_Error e;
    e.result_code = -1;
    e.message = "Data parsing error!";
    e.ack_message = container.message;
    e.ack = std::make_shared<Default_Ack>();
    e.ack->result.err = -1;
    e.ack->result.msg = e.message;
    if (call->onError) {
      ErrorHandlerGuarded(e, call);
      FinishHead();
    } else {
      RunNetworkExceptionTask(call, true, e);
    }
    return;
  }
  onFinished_.OnNext({call->req->API, container.statusCode, ResultCodeText(*data, call->kind), ""});
  // Experience is published before the caller's handler and regardless of the delivery guard, so
  // progress is counted even when the screen that asked is gone.
  if (call->asExp) onExp_.OnNext(*call->asExp(*data));
  // The head is still queued here, so a request made inside the handler lines up behind it and is
  // sent once FinishHead has run.
  ResultHandler(*data, call);
  FinishHead();
}

// Decides on the named receiver if there is one, and on the owner recorded in the queue entry
// otherwise. A named owner must exist and not be disposed, while a recorded one must also pass
// IsLive. A request made with no owner at all is always delivered.
bool HttpConnector::ShouldDeliver(const NetworkPriority* entry, const Receiver& receiver) const {
  switch (receiver.kind) {
    case Receiver::Kind::Owner: {
      platform::Owner* o = receiver.owner.Get();
      return o && !(ui_ && ui_->IsDisposed(*o));
    }
    case Receiver::Kind::Other:
      return true;
    case Receiver::Kind::None:
      break;
  }
  if (!entry || entry->target.IsNone()) return true;
  // The owner's weak handle lapses when it is disposed or destroyed: nothing reaches it then.
  platform::Owner* owner = entry->target.Get();
  if (!owner) return false;
  return !ui_ || ui_->IsLive(*owner);
}

void HttpConnector::ResultHandler(msg::Record& data, const std::shared_ptr<Call>& call) {
  const NetworkPriority* head = priorities.empty() ? nullptr : &priorities.front();
  if (!ShouldDeliver(head, call->receiver)) return;
  platform::OwnerRef owner = head ? head->target : platform::OwnerRef{};
  // The handler runs as the request's owner, so requests it makes are tied to the same screen. The
  // reference is copied from the entry beforehand, since the handler may change the queue.
  platform::AmbientOwner::Scope scope(owner.IsNone() ? platform::AmbientOwner::Current() : owner);
  call->onResult(data);
}

// Follows the same guard as ResultHandler. When delivery is refused the error is dropped quietly,
// and the caller still has to finish the head.
void HttpConnector::ErrorHandlerGuarded(const Http_Ack_Error& e, const std::shared_ptr<Call>& call) {
  const NetworkPriority* head = priorities.empty() ? nullptr : &priorities.front();
  if (!call->onError || !ShouldDeliver(head, call->receiver)) return;
  platform::OwnerRef owner = head ? head->target : platform::OwnerRef{};
  platform::AmbientOwner::Scope scope(owner.IsNone() ? platform::AmbientOwner::Current() : owner);
  call->onError(e);
}

// ---- errors ------------------------------------------------------------------------------------

bool HttpConnector::OnErrorHandler(const Http_Ack_Container& c, const std::string& path) {
  // Only 200 counts as success; another 2xx status such as 204 ends in the "Unknown Error!!"
  // branch.
  if (c.statusCode == 200) return false;
  Http_Ack_Error e;
  if (c.statusCode >= 400 && c.statusCode <= 599) {
    std::shared_ptr<Default_Ack> ack = c.GetData<Default_Ack>();
    if (ack->result.err != 0 || !ack->result.msg.empty()) {
      e.result_code = ack->result.err;
      e.message = ack->result.msg;
    } else {
      // The body had neither an err nor a msg, so its plain fields are tried, message before
      // result. Status 500 with container message "Server Error" and a message field "busy" gives
      // code 500 and the text "Server Error #=> busy".
      std::map<std::string, std::string> map = c.GetData();
      if (auto it = map.find("message"); it != map.end())
        ack->result.msg = it->second;
      else if (auto r = map.find("result"); r != map.end())
        ack->result.msg = r->second;
      ack->result.err = c.statusCode;
      e.result_code = c.statusCode;
      e.message = c.message + " #=> " + ack->result.msg;
    }
    e.ack = ack;
    e.exception = ack->exception;
    e.ack_message = c.message;
  } else {
    e.ack = std::make_shared<Default_Ack>();
    e.ack->result.err = c.statusCode;
    e.ack->result.msg = c.message;
    e.result_code = c.statusCode;
    e.message = "Unknown Error!!";
    e.ack_message = c.message;
  }
  // Traced before the error is published, so the trace of this exchange precedes whatever its
  // handling starts.
  onFinished_.OnNext({path, c.statusCode, std::to_string(e.ack ? e.ack->result.err : e.result_code), ""});
  // Reaches OnServerError through the subscription the sending routine made for its call, as well
  // as any outside listener.
  onAckErrorHandler.OnNext(e);
  return true;
}

void HttpConnector::Report(const std::shared_ptr<Call>& call, const Http_Ack_Error& e) {
  if (!ui_) return;
  const Common_Req& req = *call->req;
  ui_->ReportError(Format("Error Code:{0}", e.result_code),
                   Format("[{0}][{1}] - {2}, ack_message:{3}", req.API, e.result_code, Told(req, e.message),
                          Told(req, e.ack_message)));
}

// Reached while the error is being published. The first matching case wins: lost session, the
// caller's own handler, then the popup. Only the handler case moves the queue on.
void HttpConnector::OnServerError(const std::shared_ptr<Call>& call, const Http_Ack_Error& e, bool duringRetry) {
  Dispose(call->req.get());
  Debug::LogError(
      Format("[{0}], Error Code:{1}, Error Message:{2}", call->req->API, e.result_code, Told(*call->req, e.message)));
  // Neither the error handler nor FinishHead runs here, so nothing queued behind this call is sent
  // while the popup is up.
  if (!duringRetry && e.result_code == kSessionLost) {
    requestFactors.erase(call->req.get());
    HideLoading();
    ClearCover();
    ShowSessionLostPopup();
    return;
  }
  if (duringRetry) HideLoadingFor(call);
  Report(call, e);
  if (call->onError) {
    requestFactors.erase(call->req.get());
    ErrorHandlerGuarded(e, call);
    FinishHead();
    return;
  }
  if (!duringRetry) {
    requestFactors.erase(call->req.get());
    RunNetworkExceptionTask(call, true, e);
    return;
  }
  platform::MessageBroker::Default().Publish(e);
  ShowRetryPopup(call, "Network_Error",
                 Format("{0}\nCode:{1} Msg:{2}", TxtMgr::Get("Network_Error_Message"), e.result_code, e.message), e,
                 true);
}

void HttpConnector::OnTransportFailure(const std::shared_ptr<Call>& call, const PelkoNetwork::TransportResult& r,
                                       bool duringRetry) {
  Dispose(call->req.get());
  onFinished_.OnNext({call->req->API, 0, "", r.failure});
  // Counts across resends. A first send that fails makes it 1 and is resent silently; if that
  // fails too it is 2 and the popup opens. After a server error and a Retry the count may still be
  // 0, so that resend's first failure also gets a silent one. The caller's error handler is not
  // told of any of these.
  call->req->FailedCount += 1;
  Http_Ack_Error e;
  e.result_code = kTransportFailure;
  e.message = r.failure;
  e.exception = r.source;
  e.ack_message = r.failure;
  e.ack = std::make_shared<Default_Ack>();
  e.ack->result.err = kTransportFailure;
  e.ack->result.msg = r.failure;
  e.ack->exception = r.source;
  // A first failure, or a retry's first failure after a server error, is resent silently: no
  // request stays at the head of the queue without an answer.
  if (!duringRetry || call->req->FailedCount < 2) {
    requestFactors.erase(call->req.get());
    RunNetworkExceptionTask(call, false, e);
    return;
  }
  HideLoadingFor(call);
  platform::MessageBroker::Default().Publish(e);
  ShowRetryPopup(call, "Network_Connection_Timeout", TxtMgr::Get("Network_Error_Message"), e, true);
}

// Without a popup the call is resent after the delay; with one, the user decides. Either way it
// keeps its place at the head.
void HttpConnector::RunNetworkExceptionTask(const std::shared_ptr<Call>& call, bool showPopup,
                                            const Http_Ack_Error& error) {
  if (!showPopup) {
    requestFactors[call->req.get()] = {true, call};
    platform::AmbientOwner::Scope scope(Ref());
    runner_.Start(JobRequestWithPopup(call));
    return;
  }
  // Must come before ClearCover, as it notes whether the cover was up while that can still be
  // seen.
  HideLoadingFor(call);
  ClearCover();
  platform::MessageBroker::Default().Publish(error);
  ShowRetryPopup(call, "Network_Error",
                 Format("{0}\nCode:{1}{2}", TxtMgr::Get("Network_Error_Message"), error.result_code, ""), error, false);
}

void HttpConnector::ShowRetryPopup(const std::shared_ptr<Call>& call, const std::string& titleKey,
                                   const std::string& text, const Http_Ack_Error&, bool removePendingOnRetry) {
  if (!ui_) return;
  // Remembered by value, so an answer to a popup left over from before UnInitialize neither
  // resends nor restarts.
  const uint64_t epoch = epoch_;
  platform::AmbientOwner::Scope scope(Ref());
  ui_->ShowRetryPopup(TxtMgr::Get(titleKey), text,
                      platform::BindToOwner<bool>(Ref(), [this, call, epoch, removePendingOnRetry](bool retry) {
                        if (epoch != epoch_) return;
                        if (!retry) {
                          Restart();
                          return;
                        }
                        if (removePendingOnRetry) requestFactors.erase(call->req.get());
                        requestFactors[call->req.get()] = {true, call};
                        // Up at once: the resend waits a second, and a control under the cover must not take a
                        // tap meanwhile.
                        if (call->covered && ui_) ui_->ShowCover();
                        platform::AmbientOwner::Scope s(Ref());
                        runner_.Start(JobRequestWithPopup(call));
                      }));
}

// Differs from JobRequest in the delay instead of a turn, which the call already has, and in
// reporting failures as duringRetry.
Routine HttpConnector::JobRequestWithPopup(std::shared_ptr<Call> call) {
  co_await platform::Seconds{kResendSeconds};
  Add(call->req.get(),
      onAckErrorHandler.SubscribeUntil(Ref(), [this, call](const Http_Ack_Error& e) { OnServerError(call, e, true); }));
  PelkoNetwork::TransportResult r = co_await PelkoNetwork::Transaction::Request(*call->req);
  if (!Current(call)) co_return;
  if (!r.ok) {
    OnTransportFailure(call, r, true);
    co_return;
  }
  if (!OnErrorHandler(r.container, call->req->API)) Success(call, r.container);
}

void HttpConnector::ShowSessionLostPopup() {
  if (!ui_) return;
  const uint64_t epoch = epoch_;
  ui_->ShowSessionLostPopup(TxtMgr::Get("Popup_401_Title"), TxtMgr::Get("Popup_401_Desc"),
                            platform::BindToOwner<>(Ref(), [this, epoch] {
                              if (epoch == epoch_) Restart();
                            }));
}

void HttpConnector::HideLoading() {
  if (ui_) ui_->HideLoading();
}

void HttpConnector::HideLoadingFor(const std::shared_ptr<Call>& call) {
  if (!ui_) return;
  // Once set it stays set: after a second failure the cover may already be down, yet the next
  // Retry must raise it again and Success must take it down.
  call->covered = call->covered || ui_->IsCovered();
  ui_->HideLoading();
}

void HttpConnector::ClearCover() {
  if (!ui_) return;
  platform::AmbientOwner::Scope scope(Ref());
  // Clearing is a routine of its own, so callers go on to show their popup without waiting for it
  // to end.
  runner_.Start(ui_->ClearCover());
}

void HttpConnector::Restart() {
  // The restart drops the screens' links; they stay alive until it returns.
  std::shared_ptr<RequestUi> ui = ui_;
  if (ui) ui->Restart();
}

void HttpConnector::ShowCommonError(int err) {
  if (ui_) ui_->ShowCommonError(err);
}
