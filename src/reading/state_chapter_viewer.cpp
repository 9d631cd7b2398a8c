#include "reading/state_chapter_viewer.h"

#include "reading/ui_page_chapter_viewer.h"

namespace GameState {

platform::Routine StateChapterViewer::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Chapter_Viewer>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateChapterViewer::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
