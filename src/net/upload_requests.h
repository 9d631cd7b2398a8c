#pragma once

#include <memory>
#include <string>

#include "net/http_connector.h"
#include "net/messages/upload_messages.h"

namespace platform {
struct Texture;
}

// Uploads: a file for the backend to store, repeated a few times on server errors.
class UploadRequests : public RequestArea {
 public:
  // An upload with nothing to send reports kNothingToUpload to its error handler.
  static constexpr int32_t kNothingToUpload = -430;
  static constexpr int kUploadRepeats = 3;
  static void ReqUploadImage(int32_t type, std::shared_ptr<const platform::Texture> tex,
                             const std::string& fileFullPath, std::function<void(const Upload_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqUploadMedia(int32_t type, std::shared_ptr<const std::string> binary, const std::string& fileFullPath,
                             std::function<void(const Upload_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqUploadImage(int32_t type, std::string file, std::function<void(const Upload_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);

 private:
  static void UploadImage(int32_t type, std::shared_ptr<const platform::Texture> tex, std::string fileFullPath,
                          std::function<void(const Upload_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                          std::shared_ptr<int> repeats);
  static void UploadMedia(int32_t type, std::shared_ptr<const std::string> binary, std::string fileFullPath,
                          std::function<void(const Upload_Ack&)> onResultHandler, ErrorHandler onErrorHandler,
                          std::shared_ptr<int> repeats);
  static void NothingToUpload(const ErrorHandler& onErrorHandler);
};
