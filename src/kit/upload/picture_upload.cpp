/*
 * Wraps the picture upload request as a task that a routine can await, by handing the request
 * function and its arguments to the connector.
 */
#include "kit/upload/picture_upload.h"

#include <functional>
#include <utility>

#include "net/upload_requests.h"

namespace {

// The upload request with a texture, picked out of its overloads.
using UploadTexture = void (*)(int32_t, std::shared_ptr<const platform::Texture>, const std::string&,
                               std::function<void(const Upload_Ack&)>, HttpConnector::ErrorHandler);

}  // namespace

platform::Task<RequestAnswer<Upload_Ack>> UploadPicture(int32_t type,
                                                        const std::shared_ptr<const platform::Texture>& picture) {
  // An overloaded name has no single type to deduce, so the cast is needed for the call to
  // compile.
  return HttpConnector::Instance().Await(static_cast<UploadTexture>(&UploadRequests::ReqUploadImage), type,
                                         std::shared_ptr<const platform::Texture>(picture), std::string());
}
