#include "account/missions/state_achievement_detail.h"

#include "account/missions/ui_page_achievement_detail.h"

namespace GameState {

platform::Routine StateAchievementDetail::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_Achievement_Detail>(game);
}

void StateAchievementDetail::Resume() { ReshowOwnPage(); }

}  // namespace GameState
