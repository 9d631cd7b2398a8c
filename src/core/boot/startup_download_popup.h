#pragma once

#include <memory>

#include "platform/runtime/routine.h"

class IGameUI;

// The question every failed start-up download asks: "Retry" repeats that download, "Restart" stops the
// state machine and restarts the app from StateReset.
class StartupDownloadPopup {
 public:
  // Shows the embedded popup and waits for the answer; *retry tells the caller what to do.
  static platform::Routine Ask(IGameUI& iUI, std::shared_ptr<bool> retry);
};
