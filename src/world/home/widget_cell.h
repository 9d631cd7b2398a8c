#pragma once

#include <string_view>

#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"
#include "platform/scene/vector2_int.h"

namespace platform {
class CanvasGroup;
}

namespace UI {

class AbstractWidget;
class DropCell;

// One drag handle of a widget, one per cell the widget covers, shown in edit mode. While its widget is dragged the
// handle lets touches through, so that the release reaches the drop cell under the finger.
class WidgetCell : public platform::Component, public platform::DragHandler, public platform::RaycastTarget {
 public:
  static constexpr std::string_view kTypeName = "WidgetCell";

  // Column and row inside the widget; (0, 0) is its top-left cell.
  platform::Vector2Int positionInWidget;
  platform::CanvasGroup* canvasGroup = nullptr;

  platform::Subject<const platform::PointerEventData&> onBeginDrag;
  platform::Subject<const platform::PointerEventData&> onDrag;
  platform::Subject<const platform::PointerEventData&> onEndDrag;

  platform::Vector2Int PositionInWidget() const { return positionInWidget; }
  platform::CanvasGroup* CanvasGroup() const { return canvasGroup; }
  AbstractWidget* Widget() const;
  void Initialize(AbstractWidget* widget);
  // Places the widget with this handle over the cell, with the overlap test.
  void SetPosition(DropCell& cell);
  void ResetToPrevPosition();
  // Whether the handle takes touches (its hit switch).
  void SetBlocksRaycasts(bool blocks);

  void OnBeginDrag(const platform::PointerEventData& e) override;
  void OnDrag(const platform::PointerEventData& e) override;
  void OnEndDrag(const platform::PointerEventData& e) override;
  bool CatchesRaycast() const override { return true; }

 private:
  AbstractWidget* widget = nullptr;
  platform::OwnerRef widgetRef;
};

}  // namespace UI
