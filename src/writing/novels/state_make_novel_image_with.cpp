/*
 * Loads the page for a cover written together through LoadOwnPage; a resume just shows that page
 * again.
 */
#include "writing/novels/state_make_novel_image_with.h"

#include "writing/novels/ui_page_make_novel_image_with.h"

namespace GameState {

platform::Routine StateMakeNovel_Image_With::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_MakeNovel_Image_With>(game);
}

void StateMakeNovel_Image_With::Resume() { ReshowOwnPage(); }

}  // namespace GameState
