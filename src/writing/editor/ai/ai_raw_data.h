#pragma once

#include <optional>
#include <string>
#include <vector>

namespace AI {

struct Message {
  std::string role;
  std::string content;
};

// The request record of the chat-completion and Clova engines; `messages` stays absent until the first one.
struct RawData {
  std::string model;
  std::optional<std::vector<Message>> messages;
  int max_tokens = 0;
  float temperature = 0;
  float top_p = 0;
  float presence_penalty = 0;
  float frequency_penalty = 0;
  bool stream = false;
};

}  // namespace AI
