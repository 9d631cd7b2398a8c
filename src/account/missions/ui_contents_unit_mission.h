#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "content/tables/data_rows.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One weekly mission: its title, reward, progress bar and count, and the completed look.
class UI_ContentsUnit_Mission : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Mission";
  static constexpr platform::Color COLOR_DEFAULT{241 / 255.f, 242 / 255.f, 246 / 255.f, 1};
  static constexpr platform::Color COLOR_COMPLETE{225 / 255.f, 223 / 255.f, 243 / 255.f, 1};

  // From the template.
  platform::Image* imgBg = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtReward = nullptr;
  platform::Slider* sldProgress = nullptr;
  platform::Text* txtProgress = nullptr;
  platform::GameObject* objComplete = nullptr;
  platform::Text* txtComplete = nullptr;

  // The server's count of this week.
  void SetData(const MissionStructure& data);
  // No count yet: the table's target and reward.
  void SetData(const MISSION_DATA& data);
  void SetCompleted(bool isCompleted);
  bool IsCompleted() const { return isCompleted_; }

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  bool isCompleted_ = false;
};

}  // namespace UI
