#include "writing/editor/state_book_list.h"

#include "writing/editor/ui_page_book_list.h"

namespace GameState {

platform::Routine StateBookList::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_Book_List>(game); }

void StateBookList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
