#include "platform/scene/toggle_group.h"

#include <algorithm>

#include "platform/scene/widgets.h"

namespace platform {

ToggleGroup::~ToggleGroup() {
  for (Toggle* t : toggles_) t->group_ = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  auto it = std::find_if(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
  return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // A callback may switch another member on; copy so that the walk survives it.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members)
    if (std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->Apply(false, sendCallback);
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members)
    if (t != toggle && std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) t->Apply(false, notify);
}

}  // namespace platform
