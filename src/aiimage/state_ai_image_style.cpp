#include "aiimage/state_ai_image_style.h"

#include "aiimage/ui_page_ai_image_style.h"

namespace GameState {

platform::Routine StateAIimageStyle::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_AIimage_Style>(game); }

void StateAIimageStyle::Resume() { ReshowOwnPage(); }

}  // namespace GameState
