#include "reading/state_novel.h"

#include "reading/ui_page_novel.h"

namespace GameState {

platform::Routine StateNovel::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Novel>();
  SetUiOwn(page);
  if (!page) co_return;
  if (auto* param = dynamic_cast<NovelStateParam*>(StateParam.get())) page->SetBookData(param->data, {});
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNovel::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
