#pragma once

#include <memory>
#include <string>

#include "platform/image/texture.h"
#include "platform/runtime/task.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// Fills its element's raw image (added when missing) with the picture named by path from the "Tutorial" folder of
// the image storage, from its creation on; a picture that does not come leaves the image empty.
class TextureWebBinder : public platform::Component {
 public:
  static constexpr double kTimeoutSeconds = 30;

  std::string path;
  platform::RawImage* rImg = nullptr;

  // The picture at the address, or null when the connection fails or the reply is no picture (that failure is
  // logged with the address).
  static platform::Task<std::shared_ptr<platform::Texture>> RequestAsync(std::string address);

 protected:
  void Awake() override;
};
