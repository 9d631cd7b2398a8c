#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/views/web_picture_slot.h"
#include "net/messages/home_module_messages.h"
#include "platform/runtime/owner.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;
class ImageAspectRatioFitter;

namespace UI {

// One card of the character ranking: rank frame and number, the character's picture, name and introduction, the
// writer's grade and nickname, and the count the module kind ranks by.
class UI_ContentsUnit_CharacterRank : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_CharacterRank";
  static constexpr int kPictureMaxSize = 384;
  // Ranks from this one on share one frame.
  static constexpr int kSharedFrameRank = 4;

  // From the template.
  platform::RawImage* imgMain = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* txtName = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::Image* imgFrame = nullptr;
  platform::Text* txtRank = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtUserName = nullptr;
  platform::Text* txtVoteCount = nullptr;
  platform::Button* btnAction = nullptr;

  std::function<void(UI_ContentsUnit_CharacterRank*)> onClick;

  // The record shown; none after a reset.
  const std::optional<HomeModuleWorldDetailStructure>& Data() const { return Data_; }
  const IWorldStorage::SpriteUnit& PoolUnit() const { return poolUnit.unit(); }

  void Initialize(IGameUI* iGameUI);
  void SetData(const HomeModuleWorldDetailStructure& data);
  void LoadImage();
  void ReturnPoolUnit();
  void ResetUnit();

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_CharacterRank* BuildUnder(platform::GameObject* parent,
                                                   std::string name = std::string(kTypeName));

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  IGameUI* iGameUI = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  std::optional<HomeModuleWorldDetailStructure> Data_;
};

}  // namespace UI
