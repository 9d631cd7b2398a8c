#pragma once

#include "platform/log/debug.h"

// Keeps what a reader logs off the terminal and out of memory: a run logs for every input it refuses.
inline void QuietLog() {
  static Debug::Capture capture;
  capture.Clear();
}
