#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "kit/world/ui_contents_unit_world_original.h"

namespace platform {
class Texture;
}

namespace UI {

// The small world tile of world strips: the family's card in a smaller frame with the original or contract-user
// icon, the restriction block (why, and whom to ask) and, on the owner's own strip, the edit button. Filled from
// WorldViewStructure rows; a tap reports the world key.
class UI_ContentsUnit_World_Small : public UI_ContentsUnit_World_Original {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Small";

  platform::GameObject* objWorldIconRoot = nullptr;
  platform::GameObject* objWorldOriginal = nullptr;
  platform::GameObject* objWorldContractUser = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrict = nullptr;
  platform::Button* btnRestrictReason = nullptr;
  platform::Text* textRestrictReasonBtn = nullptr;
  platform::Button* btnInquiry = nullptr;
  platform::Text* textInquiryBtn = nullptr;
  platform::GameObject* objWaitingJoin = nullptr;
  platform::Button* btnJoin = nullptr;
  platform::GameObject* objCompletedJoin = nullptr;
  platform::Button* btnEdit = nullptr;
  // The world's record and its shown cover (none while it is no plain texture), for the edit-world hub.
  std::function<void(const WorldViewStructure&, std::shared_ptr<platform::Texture>)> onClickEdit;

  using UI_ContentsUnit_World_Original::SetData;
  // As a list row the tile is never the owner's.
  void SetData(const WorldViewStructure& data) override;
  void SetData(const WorldViewStructure& data, bool isOwnerWorld);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickEdit();
};

}  // namespace UI
