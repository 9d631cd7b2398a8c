/*
 * Searches a tree depth first for a label showing a given text, testing an object's own components
 * before its children.
 */
#include "platform/scene/find_shown_text.h"

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/text/rich_text.h"

namespace platform {

GameObject* FindShownText(GameObject& root, std::string_view text) {
  // Skips the whole subtree of an inactive object. A root outside the scene, or below an inactive
  // parent, also gives null.
  if (!root.activeInHierarchy()) return nullptr;
  for (size_t i = 0; i < root.componentCount(); ++i) {
    auto* label = dynamic_cast<Text*>(root.component(i));
    if (label && label->isActiveAndEnabled() && text::StripRichTextTags(label->text) == text) return &root;
  }
  for (size_t i = 0; i < root.childCount(); ++i)
    if (GameObject* found = FindShownText(*root.child(i), text)) return found;
  return nullptr;
}

}  // namespace platform
