#include "reading/state_novel_reply.h"

#include "reading/ui_page_novel_reply.h"

namespace GameState {

platform::Routine StateNovelReply::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_NovelReply>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNovelReply::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
