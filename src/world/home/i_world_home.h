#pragma once

#include <cstdint>

#include "net/messages/world_home_messages.h"

namespace UI {
class AbstractWidget;
}  // namespace UI

// What a world home tells its widgets and the widget editor about the world they sit in.
class IWorldHome {
 public:
  virtual ~IWorldHome() = default;

  virtual int32_t WorldKey() const = 0;
  virtual eWorldRole Role() const = 0;
  // Whether any background page holds a widget of the eWidgetType.
  virtual bool HasWidget(int type) const = 0;
  // Whether the current page has room for widgetToPlace, in originalWidget's place when one is being changed
  // (originalWidget may be null).
  virtual bool HasAvailablePlace(UI::AbstractWidget* widgetToPlace, UI::AbstractWidget* originalWidget) = 0;
};
