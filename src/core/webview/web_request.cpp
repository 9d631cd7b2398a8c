/*
 * Sends GET requests through the installed Sender and announces each reply it gets on a shared
 * subject. Failed and ErrorText read a reply afterwards, telling transport failures apart from
 * HTTP error statuses.
 */
#include "core/webview/web_request.h"

#include "platform/runtime/runtime.h"

platform::Task<WireResponse> WebRequest::Get(const std::string& url, double timeoutSeconds) {
  // Without a sender the caller gets a task already completed with an error, and OnFinished hears
  // nothing.
  if (!Sender) {
    platform::TaskSource<WireResponse> source;
    WireResponse r;
    r.error = "no HTTP client";
    source.SetResult(r);
    return source.GetTask();
  }
  WireRequest request;
  request.method = "GET";
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  platform::Task<WireResponse> task = Sender->Send(std::move(request));
  task.Then([url](const WireResponse& response) { OnFinished().OnNext(Finished{url, response}); });
  return task;
}

platform::Subject<WebRequest::Finished>& WebRequest::OnFinished() {
  static platform::Subject<Finished> finished;
  return finished;
}

bool WebRequest::Failed(const WireResponse& response) {
  // Status 399 still passes and 400 fails, so an unfollowed redirect is no failure.
  return response.outcome != WireResponse::Outcome::Response || response.status >= 400;
}

std::string WebRequest::ErrorText(const WireResponse& response) {
  if (response.outcome != WireResponse::Outcome::Response) {
    return response.error.empty() ? std::string(platform::OutcomeName(response.outcome)) : response.error;
  }
  // Gives "HTTP/1.1 404 Not Found", or "HTTP/1.1 404" when the reason is empty.
  return "HTTP/1.1 " + std::to_string(response.status) + (response.reason.empty() ? "" : " " + response.reason);
}
