#include "aiimage/state_ai_image_intro.h"

#include "aiimage/ui_page_ai_image_intro.h"

namespace GameState {

platform::Routine StateAIimageIntro::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_AIimage_Intro>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateAIimageIntro::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
