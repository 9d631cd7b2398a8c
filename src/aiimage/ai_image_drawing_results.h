#pragma once

#include <functional>
#include <string>
#include <vector>

// What the waiting screen asks of the AI image service: the state of one task. Each request gets exactly one
// answer, on the main thread.
class IAIimageDrawingResults {
 public:
  struct Answer {
    // The service answered and its reply read; otherwise the failure has been shown to the user already.
    bool received = false;
    std::string status;
    std::vector<std::string> image_urls;
  };
  virtual ~IAIimageDrawingResults() = default;
  virtual void RequestDrawingResult(int id, std::function<void(const Answer&)> onResult) = 0;
};
