#pragma once

#include <optional>

#include "net/messages/default_ack.h"

// What an awaited request ends with: the reply its handler would get, or the error its error
// handler would get.
template <class Ack>
struct RequestAnswer {
  std::optional<Ack> reply;
  std::optional<Http_Ack_Error> error;

  bool ok() const { return reply.has_value(); }
};
