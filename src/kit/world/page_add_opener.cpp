/*
 * Passes requests for a new page to the one opener held in a shared slot.
 */
#include "kit/world/page_add_opener.h"

#include <utility>

#include "platform/log/debug.h"

namespace {

PageAddOpener::Opener& Slot() {
  static PageAddOpener::Opener opener;
  return opener;
}

}  // namespace

// Replaces the earlier opener; setting an empty one makes Open return false.
void PageAddOpener::Set(Opener opener) { Slot() = std::move(opener); }

bool PageAddOpener::Open(IGame& game, const PageAddRequest& request) {
  if (!Slot()) {
    Debug::LogError("PageAddOpener - no page editor opener is registered");
    return false;
  }
  Slot()(game, request);
  return true;
}
