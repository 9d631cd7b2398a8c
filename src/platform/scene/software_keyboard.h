#pragma once

#include "platform/runtime/owner.h"
#include "platform/rx/subject.h"

namespace platform {

// A text input the software keyboard types into. It is told when another input takes the keyboard
// over, so that it stops editing without hiding the keyboard the other one now uses.
class KeyboardClient {
 public:
  virtual ~KeyboardClient() = default;
  virtual void OnKeyboardTaken() = 0;
};

// The phone's software keyboard: shown for one text input at a time, and as tall as the device makes
// it (tests and the driver set that height). Height is in screen pixels and 0 while hidden; listeners
// hear every change of it.
class SoftwareKeyboard {
 public:
  int height() const { return visible() ? shownHeight_ : 0; }
  bool visible() const { return client_ != nullptr && clientRef_.Alive(); }
  int shownHeight() const { return shownHeight_; }
  // A negative height counts as 0.
  void SetShownHeight(int px);

  // Shows the keyboard for client; the input it was shown for before is told first. clientRef is the
  // client's lifetime: a client that is gone is never called.
  void Show(KeyboardClient& client, OwnerRef clientRef);
  // Hides the keyboard when it is shown for client; a client that lost it to another changes nothing.
  void Hide(const KeyboardClient& client);
  bool IsShownFor(const KeyboardClient& client) const { return visible() && client_ == &client; }

  Subject<int>& OnHeightChanged() { return heightChanged_; }

 private:
  void ReportIfChanged(int before);

  KeyboardClient* client_ = nullptr;
  OwnerRef clientRef_;
  int shownHeight_ = 0;
  Subject<int> heightChanged_;
};

}  // namespace platform
