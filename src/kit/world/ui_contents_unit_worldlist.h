#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/world_list_messages.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IGameState;
class IWorldStorage;

namespace UI {

// The row card of world lists: picture, title, the member count or the personal mark, the original or
// contract-user badge, the summary or (on the user's own worlds) the edit button, the restriction label, and the
// select mark of the world the novel wizard's world step has chosen. Filled from WorldViewStructure rows; a tap
// reports the world key.
class UI_ContentsUnit_Worldlist : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Worldlist";
  static constexpr int kMaxImageSize = 256;
  // The badge text's colour on the contract-user background (#432DF1).
  static constexpr platform::Color kDefaultColor{67.f / 255.f, 45.f / 255.f, 241.f / 255.f, 1.f};

  platform::RawImage* imgThumbnail = nullptr;
  platform::GameObject* objSelect = nullptr;
  platform::GameObject* objOriginal = nullptr;
  platform::GameObject* objOriginalBg = nullptr;
  platform::GameObject* objContractUserBg = nullptr;
  platform::Text* textOriginal = nullptr;
  platform::Text* textTitle = nullptr;
  platform::GameObject* objMembers = nullptr;
  platform::GameObject* objPersional = nullptr;
  platform::Text* textMemberCount = nullptr;
  platform::Text* textSummary = nullptr;
  platform::Button* btnMain = nullptr;
  platform::Button* btnEdit = nullptr;
  platform::GameObject* objRestrict = nullptr;
  platform::Text* textRestrict = nullptr;
  std::function<void(int worldKey)> onClick;
  std::function<void(int worldKey)> onClickEdit;

  int worldKey = 0;
  bool isOwnWorld = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Init(IGameUI* iGameUI, bool isOwnWorld);
  // Only WorldViewStructure rows are shown; others are ignored.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  bool HoldsImage() const { return poolUnit.IsHeld(); }
  // Whether the current screen is the novel wizard's world step with this card's world chosen.
  bool IsChosenInNovelWizard() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  IWorldStorage* iWorldStorage = nullptr;
  IGameState* states_ = nullptr;
  // Given back when the next row is shown or the card goes.
  PooledWebImage poolUnit;
};

}  // namespace UI
