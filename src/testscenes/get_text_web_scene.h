#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// The text download test scene: on start downloads the text at url and shows it, or why it did not come.
class GetTextWebTest : public platform::Component {
 public:
  static constexpr double kTimeoutSeconds = 10;
  // The server's test text, used when url is left empty.
  static std::string DefaultUrl();

  platform::Text* txtResult = nullptr;
  std::string url;

 protected:
  void Start() override;
};
