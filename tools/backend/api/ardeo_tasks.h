#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// A drawing task as the AI image service reports it now.
struct ArdeoIssuedTask {
  std::string status;  // "waiting", "done", or a failed task's status
  std::vector<std::string> image_urls;
};
// The image service's tasks by id; none for an id it never issued.
using ArdeoIssuedTasks = std::function<std::optional<ArdeoIssuedTask>(int taskId)>;

}  // namespace backend
