#include "aiimage/state_ai_image_making.h"

#include "aiimage/ui_page_ai_image_making.h"

namespace GameState {

platform::Routine StateAIimageMaking::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_AIimage_Making>(game); }

void StateAIimageMaking::Resume() { ReshowOwnPage(); }

}  // namespace GameState
