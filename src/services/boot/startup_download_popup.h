#pragma once

#include "platform/runtime/routine.h"

class IGameUI;

// The question every failed start-up download asks: "Retry" repeats that download, "Restart" stops the
// state machine and restarts the app from StateReset.
class StartupDownloadPopup {
 public:
  // Shows the embedded popup and waits for the answer; retry tells the caller what to do. retry lives in the
  // awaiting routine's frame, which owns this routine and so outlives it.
  static platform::Routine Ask(IGameUI& iUI, bool& retry);
  // Gives the content's start-up downloads the request layer's download and this question.
  static void FillContentDownloads();
};
