#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/json/message_fields.h"

// The result block of a reply: err 0 is success, anything else an error code of the backend.
struct Common_Ack : msg::Record {
  int32_t err = 0;
  std::string msg;
  // Set by the request layer, never read from the wire: the reply could not be read, and err -1 is the request
  // layer's, not the backend's.
  bool unreadable = false;
  LD_FIELDS(msg::Record, err, msg)
};

// The base of most replies: the result block and the backend's exception text.
struct Default_Ack : msg::Record {
  Common_Ack result;
  std::string exception;
  LD_FIELDS(msg::Record, result, exception)
};

// Replies of actions that earn experience; the connector shows each to the experience handler.
struct Default_With_EXP_Ack : Default_Ack {
  int32_t world_key = 0;
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  int32_t exp_type = 0;
  int32_t user_exp = 0;
  int32_t user_lv = 0;
  int32_t user_try_count = 0;
  int32_t user_total_count = 0;
  int32_t world_exp = 0;
  int32_t world_lv = 0;
  int32_t world_try_count = 0;
  int32_t world_total_count = 0;
  int32_t world_user_exp = 0;
  int32_t world_user_lv = 0;
  int32_t world_user_try_count = 0;
  int32_t world_user_total_count = 0;
  int32_t msn_try_count = 0;
  int32_t msn_total_count = 0;
  int32_t mission_key = 0;
  int32_t msn_completed = 0;
  LD_FIELDS(Default_Ack, world_key, book_key, chapter_key, exp_type, user_exp, user_lv, user_try_count,
            user_total_count, world_exp, world_lv, world_try_count, world_total_count, world_user_exp, world_user_lv,
            world_user_try_count, world_user_total_count, msn_try_count, msn_total_count, mission_key, msn_completed)
};

// The base of the paged list records.
struct ListStructureBase_Ack : msg::Record {
  int32_t last_page = 0;
  int32_t total = 0;
  LD_FIELDS(msg::Record, last_page, total)
};

// The reply of "bind": err and msg at the top level.
struct Bind_Ack : Common_Ack {
  LD_NO_FIELDS(Common_Ack)
};

struct Upload_Ack : Default_Ack {
  std::string img_url;
  LD_FIELDS(Default_Ack, img_url)
};

// The error handed to error handlers.
struct Http_Ack_Error {
  std::shared_ptr<Default_Ack> ack;
  int32_t result_code = 0;
  std::string message;
  std::string exception;
  std::string ack_message;
};
