#include "writing/editor/state_book_chapter_world_building.h"

#include "writing/editor/ui_page_chapter_writing_world_building.h"

namespace GameState {

platform::Routine StateBookChapterWorldBuilding::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_ChapterWriting_WorldBuilding>(game);
}

void StateBookChapterWorldBuilding::Resume() { ReshowOwnPage(); }

}  // namespace GameState
