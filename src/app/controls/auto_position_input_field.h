#pragma once

#include "platform/scene/game_object.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/view_template.h"

// A text input of the UI toolkit that lifts its whole container above the software keyboard while it
// has focus, and puts the container back when it loses focus.
class AutoPositionInputField : public platform::InputField {
 public:
  // Added to the lift so that the input does not touch the keyboard.
  static constexpr float kLiftMargin = 50;

  platform::ObjectRef parent;
  platform::RectTransform* parentRT = nullptr;
  platform::RectTransform* rt = nullptr;
  // The host's canvas scaler; without one nothing moves.
  platform::CanvasScaler* scaler = nullptr;
  // The scroll area the input lives in, if any; only used while its object lives.
  platform::ScrollRect* sr = nullptr;
  bool prevFocusStatus = false;
  // The container's resting vertical position.
  float prevParentPosY = 0;
  float toY = 0;
  bool useUpdatePosition = true;

  // container is what moves; scrollArea is the scroll area the input sits in, or none.
  void Init(platform::GameObject* container, platform::ScrollRect* scrollArea);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Lift();
  void PutBack();
  // How far the input sits below the scroll content, or below its own parent without a scroll area.
  float DistanceBelowContent() const;
  platform::ScrollRect* ScrollArea() const { return srObject_ ? sr : nullptr; }

  platform::ObjectRef srObject_;
};
