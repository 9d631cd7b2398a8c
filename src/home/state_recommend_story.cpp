/*
 * Loads the story recommendation page through the base state's helper and reshows it on resume.
 */
#include "home/state_recommend_story.h"

#include "home/ui_page_recommend_story.h"

namespace GameState {

platform::Routine StateRecommendStory::OnLoad(IGame& game) { return LoadOwnPage<UI::UI_Page_RecommendStory>(game); }

void StateRecommendStory::Resume() { ReshowOwnPage(); }

}  // namespace GameState
