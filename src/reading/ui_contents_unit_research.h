#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// What the dashboards know of their readers: age, gender and reading time lines, and a bar per story stage with
// that stage's share of the reads. A line says nothing about fewer than kMinReaders readers. A fixed leading cell
// of its list: a row update changes nothing.
class UI_ContentsUnit_Research : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Research";
  static constexpr int kMinReaders = 5;
  static constexpr int kStages = 5;
  static constexpr float kHeight = 900;

  struct sProgress {
    platform::Text* txtInfo = nullptr;
    platform::Slider* slider = nullptr;
  };

  platform::Text* txtTitle = nullptr;
  platform::Text* txtAge = nullptr;
  platform::Text* txtGender = nullptr;
  platform::Text* txtTime = nullptr;
  platform::Text* txtViewTitle = nullptr;
  platform::Text* txtViewDesc = nullptr;
  std::array<sProgress, kStages> progress{};

  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}

  void SetTitle(const std::string& title);
  // None: no usable answer came.
  void SetAge(const std::optional<Statistics_Single_Ack>& reply);
  void SetGender(const std::optional<std::vector<StatisticsStructure>>& groups);
  void SetTime(const std::optional<Statistics_Single_Ack>& reply);
  void SetView(const std::optional<std::vector<StatisticsViewStructure>>& entries);
  static void SetGenderText(StatisticsStructure& group);

  // The gender line of these groups; nothing for more than two, which leave the line as it was.
  static std::optional<std::string> GenderLine(std::vector<StatisticsStructure> groups);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // The block's tree under parent, named name.
  static UI_ContentsUnit_Research* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
};

}  // namespace UI
