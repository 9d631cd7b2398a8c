#pragma once

#include <string>
#include <vector>

#include "platform/json/message_fields.h"

// The outcome handed to every reply handler of the AI image service.
enum class eResultCode : int {
  // The exchange failed: nothing sent, no connection, an HTTP error status, a time-out, or a body not received whole.
  REQUEST_ERROR = -1,
  // The exchange succeeded but its body does not read as the expected reply.
  UNKNOWN_ERROR = -2,
  SUCCESS = 200,
  // Part of the service's code list; the client never produces it.
  VALIDATION_ERROR = 422,
};

// The AI image service's requests and replies: JSON keys are the field names, in declaration order.
namespace ArdeoAI {

// A preset order: the chosen options' values and their weights, in the same order.
struct Drawing_Req : msg::Record {
  std::string style;
  std::string gender;
  std::vector<std::string> template_keys;
  std::vector<float> template_multipliers;
  std::string lang = "ko";
  LD_FIELDS(msg::Record, style, gender, template_keys, template_multipliers, lang)
};

// A free-prompt order; `rating` is "safe" or "free". The service names the type so.
struct DrawingFeeePrompt_Req : msg::Record {
  std::string style;
  std::string prompt;
  std::string rating;
  std::string lang = "ko";
  LD_FIELDS(msg::Record, style, prompt, rating, lang)
};

// The task id of a new drawing.
struct Drawing_Ack : msg::Record {
  int32_t id = 0;
  LD_FIELDS(msg::Record, id)
};

// `status` "waiting" or "done"; anything else is a failed task. `waiting_count`: tasks ahead in the service's queue.
struct DrawingResult_Ack : msg::Record {
  std::string status;
  int32_t waiting_count = 0;
  std::vector<std::string> image_urls;
  LD_FIELDS(msg::Record, status, waiting_count, image_urls)
};

struct Upscaling_Req : msg::Record {
  std::string image_url;
  LD_FIELDS(msg::Record, image_url)
};

struct Upscaling_Ack : msg::Record {
  int32_t id = 0;
  LD_FIELDS(msg::Record, id)
};

// `status` "waiting" while the task runs.
struct UpscalingResult_Ack : msg::Record {
  std::string status;
  std::string upscaled_url;
  LD_FIELDS(msg::Record, status, upscaled_url)
};

// A failed exchange's body is read into it to tell whether the service answered in its own form.
struct DrawingError_Ack : msg::Record {
  LD_NO_FIELDS(msg::Record)
};

}  // namespace ArdeoAI
