#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/upload_messages.h"
#include "net/request_answer.h"
#include "platform/runtime/task.h"

namespace platform {
struct Texture;
}

// Uploads a picture (encoded from the texture) under the given upload type; the answer is the reply, or the
// failure of the transfer. Callers in a routine pass a named pointer: GCC 12 mishandles temporaries in an awaited
// call's arguments.
platform::Task<RequestAnswer<Upload_Ack>> UploadPicture(int32_t type,
                                                        const std::shared_ptr<const platform::Texture>& picture);

// The code a request ended with: the reply's, or the failed transfer's.
template <class Ack>
int AnswerCode(const RequestAnswer<Ack>& answer) {
  if (answer.ok()) return answer.reply->result.err;
  return answer.error ? answer.error->result_code : -1;
}
