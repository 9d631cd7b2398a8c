#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_talk_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_ContentsUnit_Discuss;

// The talk preview of the older world view: the first posts of the board, an empty notice without any.
class UI_WorldPage_TALK : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_WorldPage_TALK";
  static constexpr int PREVIEW_COUNT = 4;
  // The template's cells; those past the preview stay hidden.
  static constexpr int kCellCount = 5;

  std::vector<UI_ContentsUnit_Discuss*> unitDiscuss;
  platform::Button* btnSeeMore = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  platform::GameObject* objUnits = nullptr;
  std::function<void()> onClickSeeMore;

  void Initialize(IGameUI* iUI, std::function<void(const std::string&)> onClickPortrait,
                  std::function<void(UI_ContentsUnit_Discuss*)> onClickReport);
  void SetData(const std::vector<WorldCommentStructure>& posts, const std::string& ownerName);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  IWorldUser* iUser_ = nullptr;
};

}  // namespace UI
