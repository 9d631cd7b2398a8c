#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "kit/boards/report_state_param.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {
class ScrollRect;
}

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_Report;

// The report form: a reason from the server's list (and the free-text reason appended last) and a text
// of at least REPORT_MIN_LENGTH characters, sent where the report type routes it. The same view is the
// banish form of the member list (SetData_ForBanish): seven fixed reasons, the banish request instead.
class UI_Popup_Report : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Report";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_Report;
  // Fixed children of the scroll content before the reason rows.
  static constexpr int PRECEDE_UNIT_COUNT = 3;
  static constexpr int REPORT_MIN_LENGTH = 10;
  static constexpr int kBanishReasonCount = 7;
  static constexpr int kBanishInputRow = 6;
  static constexpr int kTermsTypeReportGuide = 3;
  static constexpr float kTweenSeconds = 0.25f;

  // From the template.
  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::ScrollRect* scroll = nullptr;
  platform::GameObject* objTopReport = nullptr;
  platform::Text* textTitle_Report = nullptr;
  platform::Text* textDesc_Report = nullptr;
  platform::Button* btnGuideLink = nullptr;
  platform::GameObject* objTopWithdraw = nullptr;
  platform::Text* textTitle_Withdraw = nullptr;
  platform::Text* textDesc_Withdraw = nullptr;
  platform::Text* textUserName_Withdraw = nullptr;
  platform::Text* textGuide_Title = nullptr;
  platform::Text* textGuide_Desc = nullptr;
  std::vector<UI_ContentsUnit_Report*> unitReport;
  platform::Button* btnAction = nullptr;
  platform::GameObject* objActionBtnOn = nullptr;
  platform::GameObject* objActionBtnOff = nullptr;
  platform::Text* textActionOn = nullptr;
  platform::Text* textActionOff = nullptr;

  std::shared_ptr<ReportStateParam> param;
  std::string strReportResultDesc;
  bool isBanishWorldMember = false;
  int worldKey = 0;
  int worldUserKey = 0;
  std::function<void()> onBanished;
  UI_ContentsUnit_Report* selectedUnit = nullptr;

  UI_Contents_TotalDepthMenu* TopBar() const { return topBar; }
  void SetData(const std::vector<ReportListStructure>& datas, std::shared_ptr<ReportStateParam> param);
  void SetData_User(const std::string& nickName);
  void SetData_World(const std::string& title);
  void SetData_Comment(const std::string& nickName);
  void SetData_WorldDetail(const std::string& title);
  void SetData_Chapter(const std::string& title);
  void SetData_ForBanish(int worldUserKey, const std::string& nickName, int worldKey,
                         std::function<void()> onForceBanish);
  void SetData_ForceBanish(int worldUserKey, const std::string& nickName, int worldKey);
  static bool IsAvailable(const std::string& reason);
  void OnClickReportUnit(UI_ContentsUnit_Report* unit);
  void OnValueChanged(UI_ContentsUnit_Report* unit, const std::string& reason);
  void OnClickReport();
  void OnClickGuideLink();
  void ScrollToTop() override;
  // The rows in use, in order.
  std::vector<UI_ContentsUnit_Report*> ActiveUnits() const;
  bool ActionLookOn() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The row at index, reused or made from the first row.
  UI_ContentsUnit_Report* UnitAt(size_t index);
  void DeactivateFrom(size_t count);
  void RebuildLayout();
  void SetHeader(const std::string& target, const std::string& resultDescKey);
  void SetActionLook(bool on);
  void SetActionLabel(const std::string& label);
  void Submit();
  void OnSubmitted(int err);
  void OnBanishAnswer(int err);
  void ShowReportedNotice();
  void Close();

  TapLatch submitLatch_;
};

}  // namespace UI
