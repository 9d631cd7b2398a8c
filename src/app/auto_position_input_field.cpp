/*
 * Raises a container to make room for the on-screen keyboard while this field has focus, and puts
 * it back when focus goes. Init must run while the container is at rest, because the height it
 * records is the base for both moves. After that Update polls the focus each frame and calls Lift
 * or PutBack.
 */
#include "app/auto_position_input_field.h"

#include <cmath>

#include "app/game_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/software_keyboard.h"

void AutoPositionInputField::Awake() {
  platform::InputField::Awake();
  shouldHideMobileInput = true;
}

void AutoPositionInputField::Init(platform::GameObject* container, platform::GameObject* scrollContent) {
  parent = platform::ObjectRef(container);
  parentRT = container ? &container->transform() : nullptr;
  prevParentPosY = parentRT ? parentRT->anchoredPosition.y : 0;
  rt = &transform();
  sr = platform::ObjectRef(scrollContent);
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

float AutoPositionInputField::DistanceBelowContent() const {
  // Without a scroll content the field's own offset counts; otherwise the offsets of the ancestors
  // below that content are summed.
  if (!sr) return std::fabs(transform().anchoredPosition.y);
  float p = 0;
  for (platform::GameObject* g = gameObject().parent(); g && g != sr.get(); g = g->parent())
    p += std::fabs(g->transform().anchoredPosition.y);
  return p;
}

void AutoPositionInputField::Lift() {
  if (!scaler || !parent || !rt) return;
  const float screenHeight = static_cast<float>(platform::Runtime::Instance().device().ScreenHeight());
  if (screenHeight <= 0) return;
  const float k = scaler->referenceResolution.y / screenHeight;
  const float keyboard = static_cast<float>(platform::Runtime::Instance().keyboard().height());
  const float free = k * parentRT->rect().height - k * (DistanceBelowContent() + rt->rect().height);
  if (k * keyboard <= free) return;
  toY = k * keyboard - free + kLiftMargin;
  // Counted from the resting height, so repeating this each frame does not add up: a scaled
  // keyboard of 500 with 300 free gives 200 plus kLiftMargin.
  parentRT->anchoredPosition.y = prevParentPosY + toY;
}

void AutoPositionInputField::PutBack() {
  if (parent && parentRT) parentRT->anchoredPosition.y = prevParentPosY;
}
