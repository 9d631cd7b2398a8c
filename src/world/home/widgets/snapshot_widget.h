#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/vector2_int.h"

namespace UI {

class UI_Widget_Page;

// A widget's last committed place: the page it settled on, its position inside that page and its grid place.
struct Snapshot_Widget {
  enum class eType { ChangePosition = 0 };

  eType type = eType::ChangePosition;
  // The page's object, so a page that is gone reads as none.
  platform::ObjectRef pageObject;
  UI_Widget_Page* page = nullptr;
  platform::Vector3 localPosition;
  platform::Vector2Int positionInZone;

  UI_Widget_Page* Page() const { return pageObject ? page : nullptr; }
};

}  // namespace UI
