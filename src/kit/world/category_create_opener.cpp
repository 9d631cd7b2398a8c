/*
 * Keeps one registered opener for the whole program and forwards requests to it.
 */
#include "kit/world/category_create_opener.h"

#include <utility>

#include "platform/log/debug.h"

namespace {

// The local static is built on first use, so Set works during static initialisation.
CategoryCreateOpener::Opener& Slot() {
  static CategoryCreateOpener::Opener opener;
  return opener;
}

}  // namespace

void CategoryCreateOpener::Set(Opener opener) { Slot() = std::move(opener); }

bool CategoryCreateOpener::Open(IGame& game, const CategoryCreateRequest& request) {
  if (!Slot()) {
    Debug::LogError("CategoryCreateOpener - no editor opener is registered");
    return false;
  }
  Slot()(game, request);
  return true;
}
