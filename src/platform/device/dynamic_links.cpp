/*
 * Records and journals each opened link, then hands it to links_, which holds it until a handler
 * subscribes.
 */
#include "platform/device/dynamic_links.h"

namespace platform {

LocalDynamicLinks::LocalDynamicLinks(EventJournal journal) : journal_(std::move(journal)) {}

void LocalDynamicLinks::Open(const std::string& url) {
  opened.push_back(url);
  journal_.Write(JournalEntry("link").Add("url", url));
  links_.Send(url);
}

Disposable LocalDynamicLinks::OnLinkReceived(OwnerRef owner, std::function<void(const std::string& url)> handler) {
  return links_.Subscribe(std::move(owner), std::move(handler));
}

}  // namespace platform
