#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/pickers/calendar_message.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"

class CalendarDateItem;

// A month calendar of six weeks with year and month stepping; a chosen day is reported as "yyyy-MM-dd".
class CalendarController : public platform::Component {
 public:
  static constexpr int totalDateNum = 42;
  static constexpr float kCellStepX = 45.42f;
  static constexpr float kCellStepY = 30.0f;

  platform::Text* yearNumText = nullptr;
  platform::Text* monthNumText = nullptr;
  platform::Button* btnClose = nullptr;
  platform::GameObject* trSelected = nullptr;
  CalendarDateItem* item = nullptr;
  // The template the cell `item` was made from; every other cell is a fresh instance of it.
  std::shared_ptr<const platform::ViewTemplate> itemTemplate;
  std::vector<CalendarDateItem*> dateItems;

  platform::text::LocalDateTime dateTime;
  std::string preDay;
  int today = 0;
  std::function<void(const std::string&)> onResult;
  std::string SelectedFullDay;
  std::string SelectedDay;
  // Year 1, January 1 (the default) means nothing is selected.
  platform::text::LocalDateTime SelectedDate;

  void ShowCalendar(std::function<void(const std::string&)> result);
  void Hide();
  void YearPrev() { StepMonths(-12); }
  void YearNext() { StepMonths(12); }
  void MonthPrev() { StepMonths(-1); }
  void MonthNext() { StepMonths(1); }
  void SetDefaultDay();
  void SetDay(const std::string& text);
  void OnReceiveMessage(const CalendarMessage& message) { SelectDay(message.date); }
  // 0 (Sunday) to 6 (Saturday).
  static int GetDays(int dayOfWeek) { return ((dayOfWeek % 7) + 7) % 7; }

 protected:
  void Awake() override;

 private:
  void BuildCells();
  void Rebuild();
  void StepMonths(int months);
  void SelectDay(const std::string& dayText);
  CalendarDateItem* ShownCell(int day) const;
  void MoveMarker(CalendarDateItem* cell);
  bool HasSelection() const;
};
