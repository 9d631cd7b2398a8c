#include "writing/editor/state_book_chapter_editor.h"

#include "writing/editor/ui_page_writing_editor.h"

namespace GameState {

platform::Routine StateBookChapterEditor::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Writing_Editor>(game); }

void StateBookChapterEditor::Resume() { ReshowOwnPage(); }

}  // namespace GameState
