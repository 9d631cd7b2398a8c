/*
 * Downloads pictures by address and puts one on a scene element. RequestAsync turns a web reply
 * into a task that ends with a texture or null, and Awake feeds that result to the element's raw
 * image.
 */
#include "account/promotions/texture_web_binder.h"

#include <optional>
#include <utility>

#include "net/pelko_network.h"
#include "net/web_request.h"
#include "platform/http/document_limits.h"
#include "platform/image/image_decoder.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"

using platform::Texture;

platform::Task<std::shared_ptr<Texture>> TextureWebBinder::RequestAsync(std::string address) {
  platform::TaskSource<std::shared_ptr<Texture>> done;
  // Shared: the answer reaches every awaiting routine whoever asked first, so it is bound to no owner.
  platform::AmbientOwner::Scope scope(platform::OwnerRef{});
  // The callback holds its own copy of done, so it can complete the task after this function has
  // returned.
  WebRequest::Get(address, kTimeoutSeconds).Then([done, address](const WireResponse& response) {
    if (response.outcome != WireResponse::Outcome::Response) {
      done.SetResult(nullptr);
      return;
    }
    std::optional<Texture> picture;
    // Decoding is tried only on a reply that passed the status and size check, so picture stays
    // empty for a failed reply and for undecodable bytes alike.
    if (!WebRequest::Failed(response, platform::kMaxPictureBytes)) picture = platform::DecodeImage(response.body);
    if (!picture) {
      Debug::LogError(address);
      Debug::LogError(WebRequest::Failed(response, platform::kMaxPictureBytes)
                          ? WebRequest::ErrorText(response, platform::kMaxPictureBytes)
                          : "the reply is no picture");
      done.SetResult(nullptr);
      return;
    }
    done.SetResult(std::make_shared<Texture>(std::move(*picture)));
  });
  return done.GetTask();
}

void TextureWebBinder::Awake() {
  rImg = gameObject().GetComponent<platform::RawImage>();
  if (!rImg) rImg = gameObject().AddComponent<platform::RawImage>();
  // Bound to this binder: a picture arriving after it went reaches nobody.
  platform::AmbientOwner::Scope scope(Ref());
  // A path of "welcome" asks for CDN_IMG_PATH + "/Tutorial/welcome.png"; path is read only here,
  // so it must be set before Awake runs.
  RequestAsync(PelkoNetwork::Transaction::CDN_IMG_PATH + "/Tutorial/" + path + ".png")
      .Then([this](const std::shared_ptr<Texture>& texture) {
        if (rImg) rImg->texture = texture;
      });
}
