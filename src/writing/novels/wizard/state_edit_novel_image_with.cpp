/*
 * Names the page type for this cover edit; the base state loads it and shows it again.
 */
#include "writing/novels/wizard/state_edit_novel_image_with.h"

#include "writing/novels/wizard/ui_page_edit_novel_image_with.h"

namespace GameState {

platform::Routine StateEditNovel_Image_With::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_EditNovel_Image_With>(game);
}

void StateEditNovel_Image_With::Resume() { ReshowOwnPage(); }

}  // namespace GameState
