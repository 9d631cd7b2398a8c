#pragma once

#include <functional>

// The social network's app-link service. Start-up asks it for a deferred app link until it is set up; no link is
// fetched in this build, so the answer comes at once.
class FacebookAgent {
 public:
  static FacebookAgent& Instance();

  // Sets IsInitFinished and, when given, calls onComplete(true) at once.
  void FetchDeferredAppLinkData(const std::function<void(bool)>& onComplete);

  bool IsInitFinished = false;
};
