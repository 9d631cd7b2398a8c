#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/http_types.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

class IGameUI;

// What the content's start-up downloads need from the layers above it: the plain download from the content
// storage and the Retry-or-Restart question a failed download asks. The layers above fill both when the client
// starts; left unfilled, a download fails and the question answers Restart.
class ContentDownloads {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;
  using GetFunction = std::function<platform::Task<platform::HttpResponse>(
      const std::string& url, double timeoutSeconds, const Headers& headers)>;
  // Sets retry to the answer; on Restart the restart has begun when the routine ends.
  using AskFunction = std::function<platform::Routine(IGameUI& iUI, bool& retry)>;

  static ContentDownloads& Instance();

  void Fill(GetFunction get, AskFunction ask);

  // Completes with an Error outcome when nothing is filled in.
  // headers: extra request headers, such as the conditional one of a cached manifest.
  platform::Task<platform::HttpResponse> Get(const std::string& url, double timeoutSeconds,
                                             const Headers& headers = {}) const;
  platform::Routine AskRetry(IGameUI& iUI, bool& retry) const;

 private:
  GetFunction get_;
  AskFunction ask_;
};
