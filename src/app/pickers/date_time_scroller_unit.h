#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

namespace UI {

// One wheel entry: a plain and a highlighted text with the same content, exactly one of them shown.
class DateTimeScrollerUnit : public platform::Component {
 public:
  platform::Text* txtNormal = nullptr;
  platform::Text* txtSelected = nullptr;

  const std::string& Text() const;
  void SetText(const std::string& text);
  void SetSelected(bool selected);
};

}  // namespace UI
