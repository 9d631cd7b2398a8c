#include "world/categories/state_world_manage_category_list.h"

#include "world/categories/ui_page_world_category_list.h"

namespace GameState {

void StateWorldManage_CategoryList::Init(IGame& game) { AbstractGameState::Init(game); }

void StateWorldManage_CategoryList::SetOwnUI() { SetUiOwn(stateUI()); }

platform::Routine StateWorldManage_CategoryList::OnLoad(IGame& game) {
  return LoadOwnPage<UI::UI_Page_World_Category_List>(game);
}

platform::Routine StateWorldManage_CategoryList::OnResume() { return AbstractGameState::OnResume(); }

void StateWorldManage_CategoryList::OnReceiveMessage(const AbstractStateMessage&) {}

void StateWorldManage_CategoryList::Pause() { AbstractGameState::Pause(); }

void StateWorldManage_CategoryList::Resume() { ReshowOwnPage(); }

void StateWorldManage_CategoryList::Back() { AbstractGameState::Back(); }

void StateWorldManage_CategoryList::Dispose(bool disposing) { AbstractGameState::Dispose(disposing); }

void StateWorldManage_CategoryList::Refresh(std::function<void()>) {}

void StateWorldManage_CategoryList::OnClickBack() { Back(); }

platform::Routine StateWorldManage_CategoryList::OnEndPopState() { co_return; }

void StateWorldManage_CategoryList::AppendMissingCategories(const WorldCategoryAddSelectStateParam&,
                                                            std::vector<WorldCategoryDetailTopScrollData>&) {}

platform::Routine StateWorldManage_CategoryList::SetCategoryList(bool) { co_return; }
platform::Routine StateWorldManage_CategoryList::SetWorldCategorySimpleData() { co_return; }
platform::Routine StateWorldManage_CategoryList::RefreshRoutine(std::function<void()>) { co_return; }
platform::Routine StateWorldManage_CategoryList::ShowErrorCode(int) { co_return; }
void StateWorldManage_CategoryList::ShowRows() {}

}  // namespace GameState
