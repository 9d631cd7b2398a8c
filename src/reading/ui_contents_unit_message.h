#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGame;
class IGameState;

namespace UI {

// One reader's message to the writer: its chapter, date and text, and a menu to block its sender. A message whose
// sender was blocked keeps its chapter and date, shows the blocked notice in grey and has no menu; the cell hears
// every block for its whole life and marks the record it shows, so that the look stays when the row comes back.
class UI_ContentsUnit_Message : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Message";
  static constexpr platform::Color COLOR_BLOCKED_TEXT{207 / 255.0f, 207 / 255.0f, 207 / 255.0f, 1};
  static constexpr platform::Color COLOR_TEXT{0, 0, 0, 1};
  static constexpr float kHeight = 260;
  // `c_report_type` of a message's sender blocked through the report flow.
  static constexpr int kBlockReportType = 8;

  platform::Text* txtChapterTitle = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Text* txtMessage = nullptr;
  platform::Button* btnMenu = nullptr;
  // The message shown; the row's own record in a list.
  std::shared_ptr<StoryMessageStructure> Data;
  std::function<void(UI_ContentsUnit_Message&)> onClickMenu;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  void SetData(std::shared_ptr<StoryMessageStructure> message);
  void SetBlockedMessage(bool isBlock);
  void OnReceiveMessage(int32_t whisper_key);

  // "yy.MM.dd" of a message's date and time, or empty when it does not read as one.
  static std::string DateOf(const std::string& create_dt);
  // Opens the report flow that blocks the sender of the message, over the current screen; nothing without a
  // message, or while a screen change is under way.
  static void OpenBlock(IGame& game, const StoryMessageStructure* message);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
