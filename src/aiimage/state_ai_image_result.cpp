#include "aiimage/state_ai_image_result.h"

#include "aiimage/ui_page_ai_image_result.h"

namespace GameState {

platform::Routine StateAIimageResult::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_AIimage_Result>(game); }

void StateAIimageResult::Resume() { ReshowOwnPage(); }

}  // namespace GameState
