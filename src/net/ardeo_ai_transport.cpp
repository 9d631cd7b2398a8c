/*
 * Builds JSON requests for one outside service, passes them to the shared Sender and sorts the
 * results into failure kinds. Send reports how an exchange ended through OnFinished, whose subject
 * the whole process shares, and asks FailureOf for the reason when no answer came. Sender has to
 * be set before Send for a request to leave.
 */
#include "net/ardeo_ai_transport.h"

std::string_view ArdeoAITransport::NameOf(eFailure failure) {
  switch (failure) {
    case eFailure::ConnectionError:
      return "ConnectionError";
    case eFailure::ProtocolError:
      return "ProtocolError";
    case eFailure::DataProcessingError:
      return "DataProcessingError";
  }
  // Reached only by a value outside the enumerators, which a cast can produce.
  return "ConnectionError";
}

std::optional<ArdeoAITransport::eFailure> ArdeoAITransport::FailureOf(const WireResponse& response) {
  using Outcome = WireResponse::Outcome;
  // Status 399 gives no failure, 400 gives ProtocolError.
  if (response.outcome == Outcome::Response)
    return response.status >= 400 ? std::optional(eFailure::ProtocolError) : std::nullopt;
  // A time-out is a connection failure even when part of an answer had come.
  if (response.outcome == Outcome::Error && response.partial) return eFailure::DataProcessingError;
  return eFailure::ConnectionError;
}

WireRequest ArdeoAITransport::Build(const std::string& address, const std::string& key, const std::string& path,
                                    const std::optional<std::string>& jsonBody) {
  WireRequest request;
  request.method = jsonBody ? "POST" : "GET";
  request.url = address + "/" + path;
  request.headers = {{"Content-Type", "application/json"}, {"Authorization", key}};
  request.body = jsonBody;
  request.timeoutSeconds = TimeOut;
  return request;
}

platform::Task<WireResponse> ArdeoAITransport::Send(WireRequest request, const std::string& path) {
  // Copied first, because the request is moved away before the callback needs its method.
  std::string method = request.method;
  platform::Task<WireResponse> task;
  if (Sender) {
    task = Sender->Send(std::move(request));
  } else {
    platform::TaskSource<WireResponse> source;
    WireResponse none;
    none.error = "no HTTP client";
    source.SetResult(none);
    task = source.GetTask();
  }
  task.Then([method, path](const WireResponse& response) {
    const bool answered = response.outcome == WireResponse::Outcome::Response;
    // Without an answer FailureOf has a value on both remaining paths, so it can be dereferenced.
    // An answered 404 is traced as "404", not as ProtocolError.
    std::string outcome = answered ? std::to_string(response.status) : std::string(NameOf(*FailureOf(response)));
    OnFinished().OnNext(Finished{method, path, std::move(outcome)});
  });
  return task;
}

platform::Subject<ArdeoAITransport::Finished>& ArdeoAITransport::OnFinished() {
  static platform::Subject<Finished> finished;
  return finished;
}
