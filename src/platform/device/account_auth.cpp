/*
 * Keeps one optional user id in memory and tells subscribers when it changes. Each operation
 * updates the id and journals before it notifies, so a handler that asks for the current user sees
 * the new state.
 */
#include "platform/device/account_auth.h"

namespace platform {

LocalAccountAuth::LocalAccountAuth(EventJournal journal) : journal_(std::move(journal)) {}

void LocalAccountAuth::SignIn(const std::string& userId) {
  user_ = userId;
  journal_.Write(JournalEntry("sign_in"));
  changed_.OnNext();
}

Disposable LocalAccountAuth::OnStateChanged(OwnerRef owner, std::function<void()> handler) {
  return changed_.SubscribeUntil(std::move(owner), std::move(handler));
}

void LocalAccountAuth::SignOut() {
  ++signOuts;
  const bool wasSignedIn = user_.has_value();
  user_.reset();
  journal_.Write(JournalEntry("sign_out").Add("was_signed_in", wasSignedIn));
  // Signing out with nobody signed in is still counted and journaled, but handlers hear nothing.
  if (wasSignedIn) changed_.OnNext();
}

Task<bool> LocalAccountAuth::DeleteCurrentUser() {
  ++deletions;
  const bool deleted = user_.has_value();
  user_.reset();
  journal_.Write(JournalEntry("delete_user").Add("deleted", deleted));
  if (deleted) changed_.OnNext();
  return Task<bool>::FromResult(deleted);
}

}  // namespace platform
