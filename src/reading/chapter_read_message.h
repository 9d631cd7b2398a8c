#pragma once

#include <cstdint>

#include "app/states/state_messages.h"

// A chapter was just opened in the viewer; the book page marks it as read.
struct ChapterReadMessage : AbstractStateMessage {
  int32_t chapterKey = 0;
};
