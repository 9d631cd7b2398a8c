#pragma once

#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

// One day cell of the month calendar.
class CalendarDateItem : public platform::Component {
 public:
  platform::Text* textDay = nullptr;

  // Tells the calendar which day was chosen; a button on the cell's object is bound to it.
  void OnClick();

 protected:
  void Awake() override;
};
