#pragma once

#include <functional>
#include <string>

#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

struct UserPrefs;

// What the request layer needs of the screens and the session above it: the signed-in user, the
// delivery guard's judgement of an owner, the network-error and session-lost popups, the loading
// cover and a restart. The layer above fills it when the start-up brings the connector up.
class RequestUi {
 public:
  virtual ~RequestUi() = default;

  virtual std::string Token() const = 0;
  virtual bool HasToken() const = 0;
  // The signed-in user's record, or null.
  virtual const UserPrefs* User() const = 0;

  // Whether an owner was disposed while its object lives on (a state or view handed back).
  virtual bool IsDisposed(platform::Owner& owner) const = 0;
  // Whether a reply may still reach the owner a request was made for, its handle not lapsed.
  virtual bool IsLive(platform::Owner& owner) const = 0;

  virtual void HideLoading() = 0;
  // Whether the loading cover is up and takes the touches.
  virtual bool IsCovered() const = 0;
  // Puts the touch-blocking loading cover up.
  virtual void ShowCover() = 0;
  // Takes the touch-blocking cover away; empty when there is none.
  virtual platform::Routine ClearCover() = 0;
  // The network-error popup with Retry and Restart; onAnswer(true) is Retry. An open web-view page is
  // frozen under it and live again after either answer.
  virtual void ShowRetryPopup(const std::string& title, const std::string& text,
                              std::function<void(bool retry)> onAnswer) = 0;
  // The popup that says the session is gone; onConfirm runs on its only button.
  virtual void ShowSessionLostPopup(const std::string& title, const std::string& text,
                                    std::function<void()> onConfirm) = 0;
  // The common reaction to a reply the backend refused (its `result.err`): the coin shop, or a popup.
  virtual void ShowCommonError(int err) = 0;
  // Files an error report with a screenshot.
  virtual void ReportError(const std::string& summary, const std::string& description) = 0;
  // Ends every screen and starts the client again.
  virtual void Restart() = 0;
};
