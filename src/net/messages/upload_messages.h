#pragma once

#include <cstdint>
#include <string>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct Upload_Ack;

// A picture or media file for the backend to store: a multipart POST with the file part "image".
struct Upload_Req : Common_Req {
  using Ack = Upload_Ack;
  Upload_Req(const std::string& token, std::string file) : Common_Req("imgstore") {
    WithToken(token);
    ContentType = "multipart/form-data";
    File = std::move(file);
  }
  int32_t type = 0;
  LD_FIELDS(Common_Req, type)
};
