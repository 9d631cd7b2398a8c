#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"
#include "platform/scene/vector2_int.h"

namespace UI {

// One cell of a page's widget grid: its column and row, the run-time id of the widget covering it (0 when free)
// and whether a widget may be dropped on it. A release of a widget's drag handle over the cell places the widget.
class DropCell : public platform::Component, public platform::DropHandler, public platform::RaycastTarget {
 public:
  static constexpr std::string_view kTypeName = "DropCell";

  // Shown while the page displays its grid.
  platform::GameObject* objDebug = nullptr;
  bool isPossibleDrop = true;

  platform::Vector2Int Position() const { return position; }
  int32_t WidgetID() const { return widgetID; }
  void SetWidgetID(int32_t id) { widgetID = id; }
  void SetPosition(int x, int y);
  void SetDebug(bool isShow);

  // A drag handle released here: placed when the cell takes drops, else its widget goes back; anything else dropped
  // is ignored.
  void OnDrop(const platform::PointerEventData& e) override;
  bool CatchesRaycast() const override { return true; }

 private:
  platform::Vector2Int position;
  int32_t widgetID = 0;
};

}  // namespace UI
