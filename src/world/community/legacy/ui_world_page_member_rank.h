#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_ContentsUnit_UserProfile_Horizontal;

// The weekly member ranks of the older world view: one card per ranked member, an empty mark without any.
class UI_WorldPage_MemberRank : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_WorldPage_MemberRank";
  static constexpr int kUnitCount = 10;

  std::vector<UI_ContentsUnit_UserProfile_Horizontal*> units;
  platform::Button* btnSeeMore = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::ScrollRect* scroll = nullptr;
  std::function<void()> onClickSeeMore;

  void Initialize(IGameUI* iUI);
  void SetData(std::vector<WorldMemberRankStructure> ranks);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
