#pragma once

#include <cstdint>

// Published on the app-wide broker once a direct message of the story dashboard was blocked; the message
// cells showing it mark it blocked.
struct ReportStoryDM {
  int32_t whisper_key = 0;
};
