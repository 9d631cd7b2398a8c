#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on. While allowSwitchOff is false, the toggle that is on cannot be switched
// off by a tap or by code; only another toggle taking over, or SetAllTogglesOff, turns it off.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  ~ToggleGroup() override;

  const std::vector<Toggle*>& toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  // The toggle that is on, or none.
  Toggle* ActiveToggle() const;
  // Switches every member off, reporting each change when sendCallback; allowSwitchOff is left as it was.
  void SetAllTogglesOff(bool sendCallback = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);

  std::vector<Toggle*> toggles_;
};

}  // namespace platform
