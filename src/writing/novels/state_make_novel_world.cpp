/*
 * Takes the wizard's world page, slides it in, and tells whether a given world is the one held in
 * the cached param.
 */
#include "writing/novels/state_make_novel_world.h"

#include "writing/novels/ui_page_make_novel_world.h"

namespace GameState {

platform::Routine StateMakeNovel_World::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI->GetUI<UI::UI_Page_MakeNovel_World>();
  SetUiOwn(page);
  if (!page) co_return;
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeNovel_World::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

bool StateMakeNovel_World::IsChosenWorld(int32_t worldKey) const {
  // The cast gives null for a missing param or one of another type, so then no world counts as
  // chosen.
  auto chosen = std::dynamic_pointer_cast<MakeNovelStateParam>(CachedStateParam());
  return chosen && chosen->worldKey == worldKey;
}

}  // namespace GameState
