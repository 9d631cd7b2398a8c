#include "aiimage/state_ai_image_loading.h"

#include "aiimage/ui_page_ai_image_loading.h"

namespace GameState {

platform::Routine StateAIimageLoading::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_AIimage_Loading>(game); }

void StateAIimageLoading::Resume() { ReshowOwnPage(); }

}  // namespace GameState
