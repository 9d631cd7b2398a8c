// Uploads: a file for the backend to store, repeated a few times on server errors.
#include "net/upload_requests.h"

#include "platform/image/image_encoder.h"
#include "platform/log/debug.h"

using Err = RequestArea::ErrorHandler;

void UploadRequests::NothingToUpload(const Err& onErrorHandler) {
  if (!onErrorHandler) return;
  Http_Ack_Error e;
  e.result_code = kNothingToUpload;
  e.message = "Nothing to upload";
  e.ack = std::make_shared<Default_Ack>();
  e.ack->result.err = kNothingToUpload;
  e.ack->result.msg = e.message;
  onErrorHandler(e);
}

void UploadRequests::ReqUploadImage(int32_t type, std::shared_ptr<const platform::Texture> tex,
                                    const std::string& fileFullPath,
                                    std::function<void(const Upload_Ack&)> onResultHandler, Err onErrorHandler) {
  UploadImage(type, std::move(tex), fileFullPath, std::move(onResultHandler), std::move(onErrorHandler),
              std::make_shared<int>(0));
}

void UploadRequests::ReqUploadMedia(int32_t type, std::shared_ptr<const std::string> binary,
                                    const std::string& fileFullPath,
                                    std::function<void(const Upload_Ack&)> onResultHandler, Err onErrorHandler) {
  UploadMedia(type, std::move(binary), fileFullPath, std::move(onResultHandler), std::move(onErrorHandler),
              std::make_shared<int>(0));
}

// Each upload counts its own repeats, so one upload's failures never cost another its repeats.
void UploadRequests::UploadImage(int32_t type, std::shared_ptr<const platform::Texture> tex, std::string fileFullPath,
                                 std::function<void(const Upload_Ack&)> onResultHandler, Err onErrorHandler,
                                 std::shared_ptr<int> repeats) {
  if (!tex) {
    Debug::LogError("ReqUploadImage - texture is null!!!!");
    NothingToUpload(onErrorHandler);
    return;
  }
  std::optional<std::string> bytes = tex->HasAlpha() ? platform::EncodeToPNG(*tex) : platform::EncodeToJPG(*tex);
  if (!bytes || bytes->empty()) {
    Debug::LogError("ReqUploadImage - texture could not be encoded");
    NothingToUpload(onErrorHandler);
    return;
  }
  auto wrapper = [type, tex, fileFullPath, onResultHandler, onErrorHandler, repeats](const Http_Ack_Error& e) {
    if (*repeats < kUploadRepeats) {
      ++*repeats;
      UploadImage(type, tex, fileFullPath, onResultHandler, onErrorHandler, repeats);
    } else if (onErrorHandler) {
      onErrorHandler(e);
    }
  };
  ReqUploadImage(type, std::move(*bytes), onResultHandler, wrapper);
}

void UploadRequests::UploadMedia(int32_t type, std::shared_ptr<const std::string> binary, std::string fileFullPath,
                                 std::function<void(const Upload_Ack&)> onResultHandler, Err onErrorHandler,
                                 std::shared_ptr<int> repeats) {
  if (!binary || binary->empty()) {
    NothingToUpload(onErrorHandler);
    return;
  }
  auto wrapper = [type, binary, fileFullPath, onResultHandler, onErrorHandler, repeats](const Http_Ack_Error& e) {
    if (*repeats < kUploadRepeats) {
      ++*repeats;
      UploadMedia(type, binary, fileFullPath, onResultHandler, onErrorHandler, repeats);
    } else if (onErrorHandler) {
      onErrorHandler(e);
    }
  };
  ReqUploadImage(type, *binary, onResultHandler, wrapper);
}

void UploadRequests::ReqUploadImage(int32_t type, std::string file,
                                    std::function<void(const Upload_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<Upload_Req>(Token(), std::move(file));
  req->type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
