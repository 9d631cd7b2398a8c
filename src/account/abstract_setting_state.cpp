/*
 * Reads the page through uiOwn() for each step and does nothing without one, so a state change or
 * resume may come before the page exists.
 */
#include "account/abstract_setting_state.h"

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace GameState {

void AbstractSettingState::OnChangedState() {
  AbstractGameState::OnChangedState();
  UI::Base* page = uiOwn();
  if (!page) return;
  if (HasCmd(StateParam, FIRST_SIBLING))
    page->gameObject().SetAsFirstSibling();
  else
    page->gameObject().SetAsLastSibling();
}

void AbstractSettingState::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

void AbstractSettingState::PopState() { Back(); }

}  // namespace GameState
