#include "writing/novels/state_writer_register.h"

#include "writing/novels/ui_page_writer_register.h"

namespace GameState {

platform::Routine StateWriterRegister::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_Writer_Register>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateWriterRegister::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
