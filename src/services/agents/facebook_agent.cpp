/*
 * Finishes the request within the call, setting the flag before the answer goes out.
 */
#include "services/agents/facebook_agent.h"

FacebookAgent& FacebookAgent::Instance() {
  static FacebookAgent instance;
  return instance;
}

void FacebookAgent::FetchDeferredAppLinkData(const std::function<void(bool)>& onComplete) {
  IsInitFinished = true;
  if (onComplete) onComplete(true);
}
