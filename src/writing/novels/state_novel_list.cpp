#include "writing/novels/state_novel_list.h"

#include "writing/novels/ui_page_novel_list.h"

namespace GameState {

platform::Routine StateNovelList::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Novel_List>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNovelList::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
