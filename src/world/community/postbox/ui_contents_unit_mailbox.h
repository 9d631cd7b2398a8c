#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "net/messages/world_home_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One postbox entry: its received state, title, body and dates. An entry past its end reads as expired. A tap
// raises onClick with the cell.
class UI_ContentsUnit_Mailbox : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Mailbox";

  // From the template.
  platform::GameObject* objStatus = nullptr;
  platform::Text* txtStatus = nullptr;
  platform::GameObject* objDot = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtContent = nullptr;
  platform::GameObject* objDate = nullptr;
  platform::Text* txtDate = nullptr;
  platform::Button* btnUnit = nullptr;

  // Set by the page that made the cell.
  std::function<void(UI_ContentsUnit_Mailbox&)> onClick;

  const WorldMailboxStructure& Data() const { return data_; }
  bool IsExpired() const { return isExpired_; }

  void SetData(const WorldMailboxStructure& entry);
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  // The body as shown: each backslash followed by the letter n is a line break.
  static std::string BodyText(const std::string& content);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  WorldMailboxStructure data_;
  bool isExpired_ = false;
};

}  // namespace UI
