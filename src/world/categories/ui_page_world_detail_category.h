#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace GameState {
class AbstractGameState;
}

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The page of the category add-selection screen: a top bar and one list of category rows.
class UI_Page_World_Detail_Category : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Detail_Category";
  static constexpr float kScrollToTopSpeed = 100;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;

  // Set by the owning state.
  std::function<void()> onClickClose;
  std::weak_ptr<GameState::AbstractGameState> ownerState;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void InitPage(const std::vector<CellRow>& dataList, IGameUI* iUI);
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
