/*
 * Finds link ids in the text beside the handler and delivers a tap to subscribers, once the touch
 * is known to reach the target.
 */
#include "platform/scene/input/text_link_handler.h"

#include <algorithm>

#include "platform/scene/canvas_group_interaction.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "platform/text/rich_text.h"

namespace platform {

std::vector<std::string> TextLinkHandler::LinkIds() const {
  std::vector<std::string> ids;
  const Text* text = gameObject().GetComponent<Text>();
  if (!text) return ids;
  for (text::RichTextLink& link : text::Links(text->text)) ids.push_back(std::move(link.id));
  return ids;
}

bool TextLinkHandler::Tap(std::string_view id) {
  // The ids are read afresh for each tap, so a link counts only if the text holds it now.
  const std::vector<std::string> ids = LinkIds();
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
  onLinkTapped_.OnNext(std::string(id));
  return true;
}

TapResult TapLink(Scene& scene, GameObject* target, std::string_view linkId) {
  if (!target || !target->activeInHierarchy() || target->destroyPending()) return TapResult::Inactive;
  GameObject* hit = scene.Raycast(target->transform().worldRect().center());
  // The touch goes to whatever was hit, even when the link tap is refused below.
  scene.eventSystem().InjectTouch(hit);
  auto* handler = target->GetComponent<TextLinkHandler>();
  // Checked before the hit, so a handler that takes no touches gives NoHandler even when something
  // covers it.
  if (!handler || !handler->isActiveAndEnabled() || !handler->CatchesRaycast()) return TapResult::NoHandler;
  if (hit != target) return TapResult::Blocked;
  if (InteractionTurnedOffByGroups(*target)) return TapResult::NoHandler;
  // While the listeners run, the handler's owner is the ambient one.
  AmbientOwner::Scope scope(handler->Ref());
  return handler->Tap(linkId) ? TapResult::Clicked : TapResult::NoHandler;
}

}  // namespace platform
