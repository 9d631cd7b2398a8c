#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class IGameUI;

namespace UI {

// One of the most liked characters: its rank, world, name and portrait. The portrait is rented while shown and
// given back when another comes or the unit goes.
class UI_ContentsUnit_Character_Dashboard : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Dashboard";
  static constexpr int kPortraitMaxSize = 256;

  platform::Text* txtNumber = nullptr;
  platform::Text* txtWorldTitle = nullptr;
  platform::Text* txtName = nullptr;
  platform::RawImage* imgMain = nullptr;
  platform::AspectRatioFitter* imageFitter = nullptr;

  void Initialize(IGameUI* ui);
  // No entry hides the unit.
  void SetData(int rank, const std::optional<PopularCharacterStructure>& entry);
  bool HoldsPortrait() const { return poolUnit.Holds(); }

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name, platform::Vector2 pos);

 protected:
  void OnDestroy() override;

 private:
  WebPicture poolUnit;
};

}  // namespace UI
