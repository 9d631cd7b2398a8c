#include "reading/state_novel_comment.h"

#include "reading/ui_page_novel_comment.h"

namespace GameState {

platform::Routine StateNovelComment::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_NovelComment>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNovelComment::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
