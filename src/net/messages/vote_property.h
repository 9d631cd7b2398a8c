#pragma once

// A vote's settings as the vote subject's property text holds them.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/json/message_fields.h"

// The keys are written in exactly this order.
struct VoteProperty : msg::Record {
  // The vote widget's option bits: 1 the vote ends at its end time, 2 a voter may choose several choices.
  int32_t type = 0;
  // Always empty.
  std::string data;
  LD_FIELDS(msg::Record, type, data)

  // Blank text is a vote without options; text that is no JSON object, or whose fields have the wrong types, is
  // an error.
  static platform::Result<VoteProperty> Read(std::string_view property);
  // {"type":...,"data":...}
  std::string Write() const;
};
