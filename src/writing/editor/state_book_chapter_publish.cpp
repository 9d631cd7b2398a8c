#include "writing/editor/state_book_chapter_publish.h"

#include "writing/editor/ui_page_writing_publish.h"

namespace GameState {

platform::Routine StateBookChapterPublish::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Writing_Publish>(game);
}

void StateBookChapterPublish::Resume() { ReshowOwnPage(); }

}  // namespace GameState
