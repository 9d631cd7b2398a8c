#pragma once

#include <string_view>

namespace platform {

class GameObject;

// The first label under root, in sibling order, that is shown (active and enabled) and reads exactly `text`
// as the user sees it (rich-text tags left out); null when none does.
GameObject* FindShownText(GameObject& root, std::string_view text);

}  // namespace platform
