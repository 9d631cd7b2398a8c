#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/device/held_until_heard.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"

namespace platform {

// The dynamic-link service: it hands the app the links that opened it (an empty text when a link carried no
// address). Links come on the main thread.
class DynamicLinks {
 public:
  virtual ~DynamicLinks() = default;
  virtual Disposable OnLinkReceived(OwnerRef owner, std::function<void(const std::string& url)> handler) = 0;
};

// The dynamic-link service of this machine: the driver and tests open links; a link opened before the app
// listens reaches the first handler it binds.
class LocalDynamicLinks final : public DynamicLinks {
 public:
  explicit LocalDynamicLinks(EventJournal journal = {});

  void Open(const std::string& url);
  std::vector<std::string> opened;
  size_t heldLinks() const { return links_.HeldCount(); }

  Disposable OnLinkReceived(OwnerRef owner, std::function<void(const std::string& url)> handler) override;

 private:
  EventJournal journal_;
  HeldUntilHeard<std::string> links_;
};

}  // namespace platform
