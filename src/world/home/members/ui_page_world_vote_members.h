#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_UserList;

// The voters of a vote: one voter block per choice, as many blocks as a vote widget has choice rows.
class UI_Page_World_Vote_Members : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_World_Vote_Members";
  static constexpr size_t kBlockCount = 5;

  // From the template.
  UI_Contents_TotalDepthMenu* mainTopBar = nullptr;
  platform::GameObject* scrollView = nullptr;
  std::array<UI_ContentsUnit_UserList*, kBlockCount> contentsUserList{};

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The blocks have no common scroll position.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
