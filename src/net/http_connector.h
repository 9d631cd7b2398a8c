#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "net/pelko_network.h"
#include "net/reply_reader.h"
#include "net/request_answer.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

class RequestUi;
struct UserPrefs;

// A request operation's type, read from its function: the reply type its handler takes and whether
// it ends with a named receiver.
template <class Op>
struct RequestOperation;

// The object a caller names to receive a reply: a state or view gets nothing once disposed or
// destroyed; anything else always gets it. Declared outside the connector so that a default argument
// of the connector's own members can make one.
struct HttpReceiver {
  enum class Kind { None, Owner, Other } kind = Kind::None;
  platform::OwnerRef owner;
  static HttpReceiver Of(platform::Owner* o) { return {Kind::Owner, o ? o->Ref() : platform::OwnerRef{}}; }
  template <class T>
  static HttpReceiver Of(const std::shared_ptr<T>& o) {
    return Of(o.get());
  }
  static HttpReceiver Other() { return {Kind::Other, {}}; }
};

// The one client of the backend REST API: one request operation per endpoint, a queue that sends
// requests strictly one at a time in call order, and a delivery guard that keeps replies from
// screens that are gone. Every reply and error arrives on the main thread, at most once.
class HttpConnector : public platform::Owner {
 public:
  using ErrorHandler = std::function<void(const Http_Ack_Error&)>;

  using Receiver = HttpReceiver;

  // One entry of the queue: its number and the owner the request was made for.
  struct NetworkPriority {
    int32_t priority = 0;
    platform::OwnerRef target;
  };

  static HttpConnector& Instance();
  // Brings the connector up with the screens it reports to; UnInitialize drops them and every
  // request still queued or in flight.
  static void Initialize(std::shared_ptr<RequestUi> ui);
  static void UnInitialize();

  // Every reply that carries experience, to whoever listens for the session's progress.
  platform::Subject<const Default_With_EXP_Ack&>& OnExp() { return onExp_; }
  platform::Subject<const Http_Ack_Error&>& OnErrorHandlerAsObservable() { return onAckErrorHandler; }
  int requestCount = 0;

  // Queues a request; its reply is read into the reply type the request names.
  template <class Req>
  void Send(std::shared_ptr<Req> req, std::function<void(const typename Req::Ack&)> onResultHandler,
            ErrorHandler onErrorHandler, Receiver receiver = {}) {
    using Ack = typename Req::Ack;
    auto call = std::make_shared<Call>();
    call->req = std::move(req);
    call->makeReply = [] { return std::make_unique<Ack>(); };
    call->kind = ReplyKindOf<Ack>();
    if constexpr (std::is_base_of_v<Default_With_EXP_Ack, Ack>)
      call->asExp = [](msg::Record& r) -> const Default_With_EXP_Ack* {
        return &static_cast<Default_With_EXP_Ack&>(r);
      };
    call->onResult = [onResultHandler](msg::Record& r) {
      if (onResultHandler) onResultHandler(static_cast<const Ack&>(r));
    };
    call->onError = std::move(onErrorHandler);
    call->receiver = std::move(receiver);
    Enqueue(std::move(call));
  }

  // The common reaction to a refused reply, as the screens above show it (see request_result.h).
  void ShowCommonError(int err);

  // From a routine: `auto answer = co_await Await(&AccountRequests::ReqUserInfo, args...)` sends the
  // request on behalf of the routine's owner and ends with the reply its handler would get or the
  // error its error handler would get. AwaitReply sends it without an error handler: failures go
  // through the Retry popup as for any such caller, and it ends with the reply. A routine whose
  // owner goes is ended by its runner and never resumes. Take the answer by value.
  template <class Op, class... A>
  platform::Task<RequestAnswer<typename RequestOperation<Op>::Ack>> Await(Op op, A&&... args) {
    using Ack = typename RequestOperation<Op>::Ack;
    platform::TaskSource<RequestAnswer<Ack>> done;
    SendOperation(
        op,
        [done](const Ack& a) {
          done.SetResult({a, std::nullopt});
        },
        [done](const Http_Ack_Error& e) {
          done.SetResult({std::nullopt, e});
        },
        std::forward<A>(args)...);
    return done.GetTask();
  }
  template <class Op, class... A>
  platform::Task<typename RequestOperation<Op>::Ack> AwaitReply(Op op, A&&... args) {
    using Ack = typename RequestOperation<Op>::Ack;
    platform::TaskSource<Ack> done;
    SendOperation(
        op, [done](const Ack& a) { done.SetResult(a); }, ErrorHandler{}, std::forward<A>(args)...);
    return done.GetTask();
  }

  // One finished exchange, for traces: the path, then the HTTP status and the reply's result code
  // ("-" for a reply without one), or the transport failure. Never any value the request carried.
  struct Finished {
    std::string path;
    int status = 0;
    std::string err;
    std::string failure;
  };
  platform::Subject<const Finished&>& OnFinished() { return onFinished_; }

  // The app verification text sent as "snsauth"; a deployment setting, never logged.
  void SetVerifyKey(std::string key) { verifyKey_ = std::move(key); }
  const std::string& VerifyKey() const { return verifyKey_; }
  // The session token and whether a user is signed in, as request operations read them.
  std::string Token() const;
  bool HasToken() const;

  size_t QueueLength() const { return priorities.size(); }
  int32_t Counter() const { return priority; }
  size_t PendingCount() const { return requestFactors.size(); }

 private:
  friend class RequestArea;
  // Calls a request operation with the given handlers after its own arguments.
  template <class Op, class OnResult, class... A>
  static void SendOperation(Op op, OnResult onResult, ErrorHandler onError, A&&... args) {
    if constexpr (RequestOperation<Op>::kTakesReceiver)
      op(std::forward<A>(args)..., std::move(onResult), std::move(onError), Receiver{});
    else
      op(std::forward<A>(args)..., std::move(onResult), std::move(onError));
  }
  struct Call {
    std::shared_ptr<Common_Req> req;
    std::function<std::unique_ptr<msg::Record>()> makeReply;
    std::function<const Default_With_EXP_Ack*(msg::Record&)> asExp;
    std::function<void(msg::Record&)> onResult;
    ErrorHandler onError;
    Receiver receiver;
    ReplyKind kind = ReplyKind::WithResult;
    uint64_t epoch = 0;
    int32_t number = 0;
    // Sent under the touch-blocking cover, which the error popup took down: a Retry puts it back until the
    // resend ends.
    bool covered = false;
    platform::TaskSource<platform::Unit> turn;
  };
  struct RequestFactor {
    bool isRunNetworkExceptionTask = false;
    std::shared_ptr<Call> call;
  };

  void Enqueue(std::shared_ptr<Call> call);
  void GiveTurns();
  platform::Routine JobRequest(std::shared_ptr<Call> call);
  platform::Routine JobRequestWithPopup(std::shared_ptr<Call> call);
  // Judges a reply: false for status 200; otherwise publishes the error it made and gives true.
  bool OnErrorHandler(const Http_Ack_Container& container, const std::string& path);
  void Success(const std::shared_ptr<Call>& call, const Http_Ack_Container& container);
  void OnServerError(const std::shared_ptr<Call>& call, const Http_Ack_Error& e, bool duringRetry);
  void OnTransportFailure(const std::shared_ptr<Call>& call, const PelkoNetwork::TransportResult& r, bool duringRetry);
  void RunNetworkExceptionTask(const std::shared_ptr<Call>& call, bool showPopup, const Http_Ack_Error& error);
  void ShowRetryPopup(const std::shared_ptr<Call>& call, const std::string& titleKey, const std::string& text,
                      const Http_Ack_Error& error, bool removePendingOnRetry);
  void ShowSessionLostPopup();
  void Restart();
  void HideLoading();
  // Takes the loading cover down for the error popup, noting whether the call was under it.
  void HideLoadingFor(const std::shared_ptr<Call>& call);
  void ClearCover();
  bool ShouldDeliver(const NetworkPriority* entry, const Receiver& receiver) const;
  void ResultHandler(msg::Record& data, const std::shared_ptr<Call>& call);
  void ErrorHandlerGuarded(const Http_Ack_Error& e, const std::shared_ptr<Call>& call);
  void FinishHead();
  void Add(Common_Req* req, platform::Disposable subscription);
  void Dispose(Common_Req* req);
  void DisposeAll();
  void Report(const std::shared_ptr<Call>& call, const Http_Ack_Error& e);
  bool Current(const std::shared_ptr<Call>& call) const { return call->epoch == epoch_; }

  std::shared_ptr<RequestUi> ui_;
  std::map<Common_Req*, platform::Disposable> disposables;
  std::deque<NetworkPriority> priorities;
  // Calls queued whose turn has not come, in the order they were made.
  std::deque<std::shared_ptr<Call>> waiting_;
  std::map<Common_Req*, RequestFactor> requestFactors;
  int32_t priority = 0;
  platform::Subject<const Http_Ack_Error&> onAckErrorHandler;
  platform::Runner runner_;
  uint64_t epoch_ = 1;
  std::string verifyKey_;
  platform::Subject<const Finished&> onFinished_;
  platform::Subject<const Default_With_EXP_Ack&> onExp_;
};

template <class... P>
struct RequestOperation<void (*)(P...)> {
  using Params = std::tuple<std::remove_cvref_t<P>...>;
  static constexpr bool kTakesReceiver =
      std::is_same_v<std::tuple_element_t<sizeof...(P) - 1, Params>, HttpConnector::Receiver>;
  static constexpr size_t kHandlerAt = sizeof...(P) - (kTakesReceiver ? 3 : 2);
  static_assert(std::is_same_v<std::tuple_element_t<kHandlerAt + 1, Params>, HttpConnector::ErrorHandler>,
                "a request operation ends with its reply handler and its error handler");

  template <class H>
  struct AckOf;
  template <class R>
  struct AckOf<std::function<void(const R&)>> {
    using type = R;
  };
  using Ack = typename AckOf<std::tuple_element_t<kHandlerAt, Params>>::type;
};

// The base of the request areas: each area is a set of named operations that fill a request and
// send it through the connector, so a screen includes only the areas it uses.
class RequestArea {
 public:
  using ErrorHandler = HttpConnector::ErrorHandler;
  using Receiver = HttpReceiver;

 protected:
  template <class Req>
  static void Send(std::shared_ptr<Req> req, std::function<void(const typename Req::Ack&)> onResultHandler,
                   ErrorHandler onErrorHandler, Receiver receiver = {}) {
    HttpConnector::Instance().Send(std::move(req), std::move(onResultHandler), std::move(onErrorHandler),
                                   std::move(receiver));
  }
  static std::string Token() { return HttpConnector::Instance().Token(); }
  static bool HasToken() { return HttpConnector::Instance().HasToken(); }
  static const std::string& VerifyKey() { return HttpConnector::Instance().VerifyKey(); }
  // The signed-in user's record, or null.
  static const UserPrefs* User();
};
