#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "net/messages/mypage_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// One milestone row of the world level popup: the level, its member limit and its grade picture.
class UI_ContentsUnit_WorldLevel : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WorldLevel";

  platform::Text* textLevel = nullptr;
  platform::Text* textPayChapter = nullptr;
  // Optional in the template.
  platform::Text* textMaxMemberCnt = nullptr;
  platform::Text* textMaxMemberTitle = nullptr;
  platform::Image* imgLevel = nullptr;

  void InitContentUnit(const WorldUserLevelInfoStructure& data, IGameUI* iGameUI);

  // withMemberTexts false builds the row without its member-count texts.
  static std::unique_ptr<platform::GameObject> BuildTemplate(bool withMemberTexts = true);
  static UI_ContentsUnit_WorldLevel* BuildUnder(platform::GameObject* parent, std::string name,
                                                bool withMemberTexts = true);

 protected:
  void Awake() override;
};

}  // namespace UI
