#pragma once

namespace platform {

class GameObject;

// Whether a live canvas group on the object or any of its ancestors switches interaction off, so that a tap on
// it reaches no handler.
bool InteractionTurnedOffByGroups(const GameObject& object);

}  // namespace platform
