#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_UserMission_Progress;

// The user's level progress and the levels of the worlds the user belongs to, 30 worlds a page. The list's three
// leading cells (the user's section, the user's progress, the worlds' section) come with the layout; the empty
// notice joins them when there are no worlds. Only worlds that may be listed are shown, on every page; a page
// shorter than 30 ends the list, and a failed page is asked again at the next end.
class UI_Page_LevelDetail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_LevelDetail";
  static constexpr int32_t kPageSize = 30;
  static constexpr int kLeadingCells = 3;

  UI_Contents_MainMenuBar* topBar = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_ContentsUnit_UserMission_Progress* unitUserLevel = nullptr;
  platform::GameObject* objWorldEmpty = nullptr;
  platform::Button* btnUserLevelDesc = nullptr;
  platform::Button* btnWorldLevelDesc = nullptr;
  platform::Text* txtMyLevelTitle = nullptr;
  platform::Text* txtWorldLevelTitle = nullptr;
  platform::Text* txtEmpty = nullptr;

  Pager pager{{.pageSize = kPageSize}};
  // Run by the top bar's back button.
  std::function<void()> onClickBack;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const UserLevelStructure& level);
  // The first page of worlds as the server answered it, in place of the list.
  void SetData(const std::vector<WorldLevelStructure>& worlds);
  void CompleteReload();
  void ScrollToTop() override;

  // The worlds shown, in order.
  const std::vector<WorldLevelStructure>& Worlds() const { return worlds_; }
  // The world-level sheet's request is out.
  bool IsAskingWorldLevel() const { return worldLevelLatch_.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnReachEnd();
  platform::Routine NextPage(Pager::Ticket ticket);
  void OnClickWorldLevelDesc();
  // Adds the listable worlds of a page after the rows shown.
  std::vector<CellRow> RowsOf(const std::vector<WorldLevelStructure>& worlds);

  std::vector<CellRow> rows_;
  std::vector<WorldLevelStructure> worlds_;
  TapLatch worldLevelLatch_;
};

}  // namespace UI
