#pragma once

#include <string>

#include "platform/scene/game_object.h"

// Why the node's button would not act on a tap now, empty when it would: the node is shown, its button is on
// and interactable, no canvas group above it takes taps away, and a button that wears an On and an Off look
// (children of those names, as the top bars' Next and Complete do) shows its On look. Where the node is is
// the tap's own concern.
std::string WhyNotInteractable(const platform::GameObject& node);
