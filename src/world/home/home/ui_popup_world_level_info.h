#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/views/ui_base.h"
#include "net/messages/mypage_messages.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "world/home/home/ui_contents_unit_world_level.h"

namespace UI {

// The world level sheet: the milestone levels with their member limits, and a track that lights one node for
// every ten levels the world has reached. Made for each opening, destroyed by its closing routine.
class UI_Popup_WorldLevel_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_WorldLevel_Info";
  static constexpr int kRowCount = 11;
  static constexpr int kNodeCount = 10;
  static constexpr float kEntryTweenSeconds = 0.25f;
  // Every caller asks for the level list of this type.
  static constexpr int32_t kLevelType = 1;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  std::vector<UI_ContentsUnit_WorldLevel*> worldLevelList;
  std::vector<platform::GameObject*> objWorldNodes;
  platform::Text* txtGuide_1 = nullptr;
  platform::Text* txtGuide_2 = nullptr;
  const std::array<int32_t, kRowCount> showLevels{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

  // Fills the sheet for a world of `level` from the server's level list (ascending levels expected).
  void InitPage(const std::vector<WorldUserLevelInfoStructure>& levels, int32_t level);
  void ClosePopup();
  void ScrollToTop() override;

  // Every caller's opening: asks for the level list, then shows the sheet filled for `level` with its entry
  // tween, or a toast with the error code and no sheet. A reply after `owner` is gone does nothing. With
  // onAnswered, it runs after any answer, a failed request's too (which then skips the retry offer).
  static void Open(IGameUI* iGameUI, int32_t level, platform::OwnerRef owner, std::function<void()> onAnswered = {});

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static void ShowFor(IGameUI* iGameUI, const WorldUserLevelInfo_Ack& ack, int32_t level);
  platform::Routine CloseRoutine();
  // From InitPage on, the back key closes the sheet while it is the front popup.
  bool watchBackKey_ = false;
  bool closing_ = false;
};

}  // namespace UI
