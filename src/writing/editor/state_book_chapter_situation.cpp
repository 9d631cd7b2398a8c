#include "writing/editor/state_book_chapter_situation.h"

#include "writing/editor/ui_page_chapter_writing_situation.h"

namespace GameState {

platform::Routine StateBookChapterSituation::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_ChapterWriting_Situation>(game);
}

void StateBookChapterSituation::Resume() { ReshowOwnPage(); }

}  // namespace GameState
