#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/device/event_journal.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"
#include "platform/rx/subject.h"

namespace platform {

// The push platform's account service: the account signed in on this app, if any.
class AccountAuth {
 public:
  virtual ~AccountAuth() = default;
  virtual std::optional<std::string> CurrentUserId() = 0;
  // Told whenever an account signs in or out, on the main thread.
  virtual Disposable OnStateChanged(OwnerRef owner, std::function<void()> handler) = 0;
  virtual void SignOut() = 0;
  // Deletes the signed-in account; false when there was none or it could not be deleted.
  virtual Task<bool> DeleteCurrentUser() = 0;
};

// The account service of this machine: the driver and tests sign an account in; it journals sign-outs and
// deletions (never the account's id).
class LocalAccountAuth final : public AccountAuth {
 public:
  explicit LocalAccountAuth(EventJournal journal = {});

  void SignIn(const std::string& userId);
  int signOuts = 0;
  int deletions = 0;

  std::optional<std::string> CurrentUserId() override { return user_; }
  Disposable OnStateChanged(OwnerRef owner, std::function<void()> handler) override;
  void SignOut() override;
  Task<bool> DeleteCurrentUser() override;

 private:
  EventJournal journal_;
  std::optional<std::string> user_;
  Subject<> changed_;
};

}  // namespace platform
