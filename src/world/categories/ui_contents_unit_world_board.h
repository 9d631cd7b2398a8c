#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/world_manage_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;

namespace UI {

class UI_ContentsUnit_World_Detail_Info;

// One member's submitted page in the owner's approval board: the writer (portrait, grade, nickname), when it was
// submitted or decided, its review state, its category and the page card with its approval button. The portrait
// goes back to the pool while the board is hidden, recycled or gone.
class UI_ContentsUnit_World_Board : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Board";
  static constexpr int kPortraitMaxSize = 256;

  platform::Button* btnPortrait = nullptr;
  platform::RawImage* imgPortrait = nullptr;
  ImageAspectRatioFitter* fitterPortrait = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* textNickName = nullptr;
  platform::Text* textTime = nullptr;
  platform::GameObject* objReview = nullptr;
  platform::GameObject* objAccept = nullptr;
  platform::GameObject* objReject = nullptr;
  platform::Text* textCategory = nullptr;
  UI_ContentsUnit_World_Detail_Info* info = nullptr;

  // Set by the list; one not set does nothing.
  std::function<void(UI_ContentsUnit_World_Board*)> onClickSeeMore;
  std::function<void(UI_ContentsUnit_World_Board*)> onClickAction;

  std::optional<WorldDetailStructure> Data;
  int WorldListDetailKey = -1;

  // Takes the picture storage, readies the card and hides its likes and comments.
  void InitAfterCreation(IGameUI* iGameUI) override;
  // A WorldDetailStructure row fills the board; any other row clears it and is logged.
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  // After the owner's decision on the page.
  void SetDecide(bool isAccept);
  void ReturnCell() override;
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowState(int allowYn);
  // Rents the shown writer's portrait, or shows the default picture for a writer without one.
  void LoadPortrait();
  void ReturnPortrait();

  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  std::shared_ptr<platform::Texture> defaultPortrait;
};

}  // namespace UI
