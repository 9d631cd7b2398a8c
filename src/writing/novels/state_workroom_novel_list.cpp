#include "writing/novels/state_workroom_novel_list.h"

#include "writing/novels/ui_page_workroom_novel_list.h"

namespace GameState {

platform::Routine StateWorkroomNovelList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Workroom_Novel_List>(game);
}

void StateWorkroomNovelList::Resume() { ReshowOwnPage(); }

}  // namespace GameState
