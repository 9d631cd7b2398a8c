#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "kit/world/i_world_category_list_screen.h"
#include "kit/world/world_category_add_select_state_param.h"
#include "kit/world/world_category_detail_top_scroll_data.h"
#include "platform/runtime/routine.h"

namespace UI {
class UI_Page_World_Category_List;
}

namespace GameState {

// A world's categories, each with its first pages, and for the owner the categories the world lacks and the
// order edit. Opened with a WorldCategoryAddSelectStateParam; it asks the category list and then, one category
// at a time, each category's first pages.
class StateWorldManage_CategoryList : public AbstractGameState, public IWorldCategoryListScreen {
 public:
  // The first pages asked of each category.
  static constexpr int kTopPageCount = 10;

  EGameState GameState() const override { return EGameState::WorldManageCategoryList; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  platform::Routine OnLoad(IGame& game) override;
  platform::Routine OnResume() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Pause() override;
  void Resume() override;
  void Back() override;
  void Dispose(bool disposing) override;

  // Reloads the categories and their pages, ending a reload still running; onComplete when it is done.
  void Refresh(std::function<void()> onComplete);
  // The top bar's back button: in the order edit it asks first.
  void OnClickBack();
  platform::Routine OnEndPopState();

  const WorldCategoryAddSelectStateParam* Param() const override { return cachedParam_.get(); }
  const std::vector<WorldCategoryDetailTopScrollData>& TotalDataList() const { return totalDataList; }
  UI::UI_Page_World_Category_List* stateUI() const { return page_.get(); }

  // The rows of the owner's missing categories: the standard kinds 1 to 10 the world lacks, then a custom one.
  static void AppendMissingCategories(const WorldCategoryAddSelectStateParam& param,
                                      std::vector<WorldCategoryDetailTopScrollData>& rows);

 private:
  // Asks the category list; false when the reply refused it (the categories stay as they were).
  platform::Routine SetCategoryList(bool showError);
  // Asks each category's first pages in order; a refusal shows its code and ends the pass with isError set.
  platform::Routine SetWorldCategorySimpleData();
  platform::Routine RefreshRoutine(std::function<void()> onComplete);
  // The failing code in the "Error!" popup; the wait ends when the popup closes or goes.
  platform::Routine ShowErrorCode(int err);
  void BindPage(UI::UI_Page_World_Category_List& page);
  // The page shows the rows and the world.
  void ShowRows();
  void ShowCover();
  void HideCover();

  std::shared_ptr<WorldCategoryAddSelectStateParam> cachedParam_;
  HeldPage<UI::UI_Page_World_Category_List> page_;
  bool needRefresh = false;
  bool isError = false;
  int errorCode_ = 0;
  std::vector<WorldCategoryDetailTopScrollData> totalDataList;
  bool coverShown_ = false;
  // The running refresh; a new one, or the state's end, stops it.
  platform::Runner refreshRunner_;
  platform::RoutineHandle refreshRoutine_;
};

}  // namespace GameState
