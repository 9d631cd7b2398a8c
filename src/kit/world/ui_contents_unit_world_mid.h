#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/world/e_world_join_state.h"
#include "kit/world/ui_contents_unit_world_original.h"

namespace UI {

// The large world card of the home modules: the family's card with the original or contract-user badge and
// the join controls, which follow the join state it is given.
class UI_ContentsUnit_World_Mid : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Mid";

  platform::GameObject* objOriginalRoot = nullptr;
  platform::GameObject* objOriginal = nullptr;
  platform::GameObject* objContractUser = nullptr;
  platform::GameObject* objWaitingJoin = nullptr;
  platform::Text* txtWaitingJoinBtn = nullptr;
  platform::Button* btnJoin = nullptr;
  platform::Text* txtJoinBtn = nullptr;
  platform::GameObject* objCompletedJoin = nullptr;
  platform::Text* txtCompletedJoinBtn = nullptr;
  std::function<void(UI_ContentsUnit_World_Mid*)> onClickJoin;
  std::optional<GetWorldListInHomeStructure> WorldListInHomeData;

  void SetData(const WorldViewStructure& data) override;
  void SetData(const GetWorldListInHomeStructure& data) override;
  // The waiting marker shows for Standby, the join button only for None.
  void SetJoinState(eWorldJoinState state);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_World_Mid* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;

 private:
  void ShowBadge(int original_type);
};

}  // namespace UI
