#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class PageSnapScrollRect;

namespace UI {

class UI_ContentsUnit_Message;

// The newest reader messages of a book on its dashboard, one per page of a snapping pager whose arrows grey out at
// either end, with the way to all of them.
class UI_Contents_Dashboard_Message : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Dashboard_Message";
  static constexpr int kUnits = 5;
  static constexpr platform::Color COLOR_BTN_DEFAULT{0, 0, 0, 0.8f};
  static constexpr platform::Color COLOR_BTN_DISABLE{207 / 255.0f, 207 / 255.0f, 207 / 255.0f, 0.8f};

  platform::Text* txtTitle = nullptr;
  platform::Button* btnSeeMore = nullptr;
  platform::Text* txtSeeMoreBtn = nullptr;
  platform::Button* btnLeft = nullptr;
  platform::Button* btnRight = nullptr;
  platform::Image* imgLeftBtn = nullptr;
  platform::Image* imgRightBtn = nullptr;
  PageSnapScrollRect* scrollSnap = nullptr;
  std::array<UI_ContentsUnit_Message*, kUnits> units{};
  platform::Text* txtEmpty = nullptr;
  int32_t book_key = 0;
  std::function<void(UI_ContentsUnit_Message&)> onClickUnit;

  void Initialize(IGame* game);
  // None or empty shows the empty notice; messages past the units are logged and not shown.
  void SetData(int32_t key, const std::optional<std::vector<StoryMessageStructure>>& messages);
  void OnClickUnit(UI_ContentsUnit_Message& unit);
  void OnClickSeeMore();

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Tint(platform::Button* button, platform::Image* image, std::optional<bool>& shown);

  IGame* iGame = nullptr;
  std::optional<bool> leftInteractable_;
  std::optional<bool> rightInteractable_;
};

}  // namespace UI
