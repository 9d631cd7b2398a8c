/*
 * Fetches and decodes in one coroutine that calls done once when it gets to its end; stopping the
 * coroutine first leaves done uncalled.
 */
#include "app/views/picture_download.h"

#include <optional>
#include <utility>

#include "net/web_request.h"
#include "platform/http/document_limits.h"
#include "platform/image/image_decoder.h"
#include "platform/scene/component.h"

namespace {

// Takes url by value so that the coroutine keeps its own copy after the caller's string is gone.
platform::Routine Download(std::string url, PictureDownload::Done done) {
  platform::Task<WireResponse> request = WebRequest::Get(url, PictureDownload::kTimeoutSeconds);
  const WireResponse response = co_await request;
  if (response.outcome != WireResponse::Outcome::Response) {
    done(nullptr, "ConnectionError");
    co_return;
  }
  if (WebRequest::Failed(response)) {
    done(nullptr, "ProtocolError");
    co_return;
  }
  std::optional<platform::Texture> picture;
  // A body over the picture size limit is not decoded and ends up reported like one that fails to
  // decode.
  if (!WebRequest::Failed(response, platform::kMaxPictureBytes)) picture = platform::DecodeImage(response.body);
  if (!picture) {
    done(nullptr, "DataProcessingError");
    co_return;
  }
  done(std::make_shared<platform::Texture>(std::move(*picture)), "");
}

}  // namespace

void PictureDownload::Start(platform::Component& runner, const std::string& url, Done done) {
  Stop();
  routine_ = runner.StartRoutine(Download(url, std::move(done)));
}

void PictureDownload::Stop() {
  routine_.Stop();
  routine_ = {};
}
