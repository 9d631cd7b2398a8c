/*
 * Moves a container so that the focused input stays clear of the software keyboard. Init records
 * the container's resting position, Update calls Lift in each frame with focus, and PutBack runs
 * once when focus is lost. Init has to come first, while the container is at rest, because both
 * moves are computed from that position.
 */
#include "app/controls/auto_position_input_field.h"

#include <cmath>

#include "app/host/game_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/software_keyboard.h"

void AutoPositionInputField::Awake() {
  platform::InputField::Awake();
  shouldHideMobileInput = true;
}

void AutoPositionInputField::Init(platform::GameObject* container, platform::ScrollRect* scrollArea) {
  parent = platform::ObjectRef(container);
  parentRT = container ? &container->transform() : nullptr;
  prevParentPosY = parentRT ? parentRT->anchoredPosition.y : 0;
  rt = &transform();
  sr = scrollArea;
  srObject_ = platform::ObjectRef(scrollArea ? &scrollArea->gameObject() : nullptr);
  GameManager* host = GameManager::Instance();
  scaler = host ? host->UICanvasScaler() : nullptr;
}

void AutoPositionInputField::Update() {
  if (!useUpdatePosition) return;
  if (isFocused()) {
    Lift();
    prevFocusStatus = true;
  } else if (prevFocusStatus) {
    PutBack();
    prevFocusStatus = false;
  }
}

// Sums the vertical offsets of the ancestors strictly between the input and the scroll content;
// the input's own offset counts only when there is no content.
float AutoPositionInputField::DistanceBelowContent() const {
  platform::ScrollRect* area = ScrollArea();
  platform::GameObject* content = area ? area->content() : nullptr;
  if (!content) return std::fabs(transform().anchoredPosition.y);
  float p = 0;
  for (platform::GameObject* g = gameObject().parent(); g && g != content; g = g->parent())
    p += std::fabs(g->transform().anchoredPosition.y);
  return p;
}

void AutoPositionInputField::Lift() {
  if (!scaler || !parent || !rt) return;
  // The keyboard may cover the end of the list: let it scroll past its ends while the input has focus.
  if (platform::ScrollRect* area = ScrollArea()) area->movementType = platform::ScrollRect::MovementType::Unrestricted;
  const float screenHeight = static_cast<float>(platform::Runtime::Instance().device().ScreenHeight());
  if (screenHeight <= 0) return;
  const float k = scaler->referenceResolution.y / screenHeight;
  const float keyboard = static_cast<float>(platform::Runtime::Instance().keyboard().height());
  // Example: reference height 1920 on a 2400 pixel screen gives k = 0.8. A container of 1800 with
  // an input of height 80 at distance 1500 leaves 1440 - 1264 = 176 free. A keyboard of 800 pixels
  // takes 640, so the lift is 640 - 176 + 50 = 514.
  const float free = k * parentRT->rect().height - k * (DistanceBelowContent() + rt->rect().height);
  if (k * keyboard <= free) return;
  toY = k * keyboard - free + kLiftMargin;
  // Counted from the resting position, not the current one, so repeating it every frame does not
  // add up.
  parentRT->anchoredPosition.y = prevParentPosY + toY;
}

void AutoPositionInputField::PutBack() {
  if (scaler)
    if (platform::ScrollRect* area = ScrollArea()) area->movementType = platform::ScrollRect::MovementType::Elastic;
  if (parent && parentRT) parentRT->anchoredPosition.y = prevParentPosY;
}
