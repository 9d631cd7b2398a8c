#pragma once

#include <cstdint>
#include <string>

// The result every reply carries: err 0 is success.
struct Common_Ack {
  int32_t err = 0;
  std::string msg;
};

struct Default_Ack {
  virtual ~Default_Ack() = default;
  Common_Ack result;
};

// The error handed to a request's error handler.
struct Http_Ack_Error {
  int32_t result_code = 0;
  std::string message;
};
