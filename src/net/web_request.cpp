#include "net/web_request.h"

#include "platform/http/download_outcome.h"
#include "platform/runtime/runtime.h"

platform::Task<WireResponse> WebRequest::Get(const std::string& url, double timeoutSeconds,
                                             const std::vector<std::pair<std::string, std::string>>& headers) {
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
  request.headers = headers;
  platform::Task<WireResponse> task = Sender->Send(std::move(request));
  task.Then([url](const WireResponse& response) { OnFinished().OnNext(Finished{url, response}); });
  return task;
}

platform::Subject<WebRequest::Finished>& WebRequest::OnFinished() {
  static platform::Subject<Finished> finished;
  return finished;
}

bool WebRequest::Failed(const WireResponse& response) { return platform::DownloadFailed(response); }

std::string WebRequest::ErrorText(const WireResponse& response) { return platform::DownloadErrorText(response); }

bool WebRequest::Failed(const WireResponse& response, size_t maxBytes) {
  return platform::DownloadFailed(response, maxBytes);
}

std::string WebRequest::ErrorText(const WireResponse& response, size_t maxBytes) {
  return platform::DownloadErrorText(response, maxBytes);
}
