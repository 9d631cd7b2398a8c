/*
 * Builds the common object tree of an edit unit and stores its parts in two places: the unit's own
 * fields, which the page and the unit work with, and the returned frame, through which a template
 * can go on building.
 */
#include "world/sheets/edit/units/edit_unit_frame.h"

#include "app/behaviours/move_touch_area.h"
#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace UI {
namespace {

constexpr platform::Vector2 kHandleSize{60, 60};
constexpr platform::Vector2 kDeleteSize{60, 60};
constexpr float kEdge = 40;
constexpr float kTitleTop = 30;
constexpr float kSubTop = 70;

}  // namespace

EditUnitFrame EditUnitFrame::Build(platform::GameObject& root, UI_ContentsUnit_Edit& unit, platform::Vector2 size) {
  using platform::GameObject;
  EditUnitFrame f;
  root.transform().sizeDelta = size;
  // A background image already on the root is reused, not doubled.
  unit.imgBckg = root.GetComponent<platform::Image>();
  if (!unit.imgBckg) unit.imgBckg = root.AddComponent<platform::Image>();
  // Handle, delete button and both text lines go under this node, so they travel with it when the
  // content is lifted for a drag.
  f.move = parts::Place("Move", &root, {0, 0}, size);
  unit.editElmnt.rtMove = &f.move->transform();
  unit.editElmnt.canvasGroup = f.move->AddComponent<platform::CanvasGroup>();
  // Offsets count from the content's centre. For a size of 1000 by 200, right is 460 and top 100:
  // the handle sits at (460, 70), the delete button at (360, 70) and the title at (-230, 70).
  const float right = size.x / 2 - kEdge;
  const float top = size.y / 2;
  f.handleHolder = parts::Place("HandleHolder", f.move, {right, top - kTitleTop}, kHandleSize);
  GameObject* handle = parts::Place("Handle", f.handleHolder, {0, 0}, kHandleSize);
  handle->AddComponent<platform::Image>();
  unit.editElmnt.moveTouchArea = handle->AddComponent<MoveTouchArea>();
  GameObject* del = parts::Place("BtnDelete", f.move, {right - kHandleSize.x - kEdge, top - kTitleTop}, kDeleteSize);
  del->AddComponent<platform::Image>();
  unit.btnDelete = del->AddComponent<platform::Button>();
  f.txtTitle = parts::Label("TxtTitle", f.move, {-right / 2, top - kTitleTop});
  f.txtSub = parts::Label("TxtSub", f.move, {-right / 2, top - kSubTop});
  return f;
}

}  // namespace UI
