#include "world/categories/state_world_category_detail_list.h"

#include "world/categories/ui_page_world_category_detail_list.h"

namespace GameState {

using UI::UI_Page_World_Category_Detail_List;

UI_Page_World_Category_Detail_List* StateWorldCategoryDetailList::uiPageDetail() const {
  return static_cast<UI_Page_World_Category_Detail_List*>(uiOwn());
}

void StateWorldCategoryDetailList::Init(IGame& game) { AbstractGameState::Init(game); }

void StateWorldCategoryDetailList::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
}

void StateWorldCategoryDetailList::Pause() { AbstractGameState::Pause(); }

void StateWorldCategoryDetailList::Resume() { ReshowOwnPage(); }

platform::Routine StateWorldCategoryDetailList::OnResume() { co_await AbstractGameState::OnResume(); }

platform::Routine StateWorldCategoryDetailList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Category_Detail_List>(game);
}

void StateWorldCategoryDetailList::Back() { AbstractGameState::Back(); }

void StateWorldCategoryDetailList::OnClickBack() { Back(); }

platform::Routine StateWorldCategoryDetailList::Refresh(std::shared_ptr<WorldCategoryDetailStateParam>) { co_return; }

}  // namespace GameState
