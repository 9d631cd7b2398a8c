#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// Shows the texture asset named by path on its element's raw image (added when missing) from its creation on; an
// asset that does not exist leaves the image empty.
class TextureBinder : public platform::Component {
 public:
  std::string path;
  platform::RawImage* rImg = nullptr;

 protected:
  void Awake() override;
};
