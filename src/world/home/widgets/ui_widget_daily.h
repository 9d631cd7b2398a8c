#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/runtime/routine.h"
#include "world/home/widgets/abstract_widget.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace UI {

// A world home's attendance widget: whether the user attended today and how many did. It asks the backend itself
// once per placement; it stores nothing in the page record.
class UI_Widget_Daily : public AbstractWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Daily";
  static constexpr platform::Vector2Int kSize{1, 1};
  // An attend answered with this code was counted already today: it counts as attended.
  static constexpr int kAttendedAlready = 2;

  platform::Image* imgBg = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textCount = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  // Starts the attendance check.
  void SetData(const WidgetSaveData& record) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  bool OnClickAttendance() override;
  // As the editor's preview a tap does nothing.
  void OnClickPreview(UI_Popup_Widget&) override {}

  bool IsAttend() const { return isAttend; }
  void SetIsAttend(bool value) { isAttend = value; }
  int32_t Count() const { return count; }
  bool IsWorking() const { return isWorking; }
  // Asks whether the user attended today and how many did; nothing while a request is out.
  void CheckAttend();
  // Attends today, under the loading cover; nothing once attended or while a check is out.
  void Attend();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine CheckAttendImpl();
  platform::Routine AttendImpl();
  void ShowAttended(bool attended);
  void ShowCount();

  bool isAttend = false;
  int32_t count = 0;
  bool isWorking = false;
};

}  // namespace UI
