#pragma once

#include <string>

namespace backend {

// A failure that a test switches on for one path, so that the client's error paths meet a real socket.
struct Fault {
  enum Kind {
    Status,   // answers `status` with `body`, JSON or not
    Delay,    // waits `delaySeconds`, then answers normally
    Drop,     // closes the connection without answering
    Garbage,  // answers 200 with a body that is not JSON (`body` when given)
    Empty,    // answers 200 with an empty body
    Applied,  // applies the request as usual, then closes the connection without its answer
    Hold,     // keeps the request unapplied until Backend::ReleaseHeld for its path (or Stop), then answers normally
  } kind = Status;
  int status = 500;
  std::string body;
  double delaySeconds = 0;
  int times = -1;  // -1: every request; otherwise this many requests, then the fault is off
};

// Which requests of the path a fault meets: with `field` set, only those whose field of that name holds `holds`;
// others pass untouched and do not count against the fault's `times`. A late resend of an earlier request then
// cannot take a fault meant for a later one.
struct FaultMatch {
  std::string field;
  std::string holds;
};

}  // namespace backend
