#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/pickers/date_time_scroller_unit.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/snap_wheel.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// Three snapping wheels that pick a date (year, month, day) or a time (AM/PM, hour, minute) and hand it back as
// text. It only reports; saving the value is the owner's business.
class DateTimeScroller : public platform::Component {
 public:
  enum class eDateRage { Past = 0, Future = 1, Range = 2 };
  enum class eType { None = 0, Date = 1, Time = 2 };

  // Templates of the wheel entries (first wheel; second and third wheels): each entry is an instance.
  std::shared_ptr<const platform::ViewTemplate> objUnitYear;
  std::shared_ptr<const platform::ViewTemplate> objUnitMonthDay;
  platform::SnapWheel* scrollSnapYear = nullptr;
  platform::SnapWheel* scrollSnapMonth = nullptr;
  platform::SnapWheel* scrollSnapDay = nullptr;
  platform::Button* btnConfirm = nullptr;
  platform::GameObject* objConfirm_Disable = nullptr;
  platform::Text* txtConfirmOnBtn = nullptr;
  platform::Text* txtConfirmOffBtn = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Button* btnClose = nullptr;
  bool useCloseButton = false;
  IGameUI* iGameUi = nullptr;
  std::string STRING_AM;
  eDateRage dateRage = eDateRage::Past;
  bool isSkipValidate = false;
  eType Type = eType::None;
  std::function<void(const std::string&, bool)> onSelectDate;

  void Init(IGameUI* ui) { iGameUi = ui; }
  void SetTitle(const std::string& title);
  void SetupDate(eDateRage range);
  void SetupDate(int fromYear, int toYear, eDateRage range);
  void SetupTime();
  bool IsAvaliableDate() const;
  // Bound to the confirm button.
  void OnConfirm();

  // A full-screen picker of three date wheels over a dimmed screen, named "DateTimeScroller" under parent.
  static DateTimeScroller* BuildUnder(platform::GameObject* parent);

 protected:
  void Awake() override;

 private:
  void ClearWheels();
  void Fill(platform::SnapWheel* wheel, const std::shared_ptr<const platform::ViewTemplate>& unitTemplate,
            const std::string& text);
  void CentreAt(platform::SnapWheel* wheel, int index);
  void OnCentred(platform::SnapWheel* wheel, int index, int previous);
  void RefitDays();
  void RefreshConfirm();
  static DateTimeScrollerUnit* Unit(platform::SnapWheel* wheel, int index);
  static std::string CentredText(platform::SnapWheel* wheel);
};

}  // namespace UI
