#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "account/setting_push_noti_cell_data.h"
#include "app/controls/tap_latch.h"
#include "app/lists/loop_cell_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// One push category: a top-level row or a sub row with its description, and an on/off switch. Every draw applies
// the category's topic subscription again; a switch signed in changes only once the backend accepts it.
class UI_ContentsUnit_PushAlarmSetting : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_PushAlarmSetting";
  static constexpr float kRowHeight = 150;

  platform::GameObject* objCategoryRoot = nullptr;
  platform::Text* txtTitleRoot = nullptr;
  platform::Button* btnOnOffRoot = nullptr;
  platform::GameObject* objOnRoot = nullptr;
  platform::GameObject* objOffRoot = nullptr;
  platform::GameObject* objCategorySub = nullptr;
  platform::Text* txtTitleSub = nullptr;
  platform::Text* txtTitleDescSub = nullptr;
  platform::Button* btnOnOffSub = nullptr;
  platform::GameObject* objOnSub = nullptr;
  platform::GameObject* objOffSub = nullptr;
  platform::Text* txtAlarmAllowTitle = nullptr;
  int categoryKey = -1;
  bool isInitialized = false;
  std::shared_ptr<SettingPushNotiCellData> data;
  IGameUI* iUI = nullptr;

  void OnUpdateScroll(int idx, const CellRow& container, IGameUI* ui) override;
  void SetContentsUnit(const std::shared_ptr<SettingPushNotiCellData>& cellData);
  void OnClickButton();

  // The device's topic for a category's topic base on the current server target.
  static std::string TopicOf(const std::string& topics);
  // The preference that marks a category switched off on this device while signed out.
  static std::string MarkerOf(const std::string& topics);
  static void ApplySubscription(const std::string& topics, bool on);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool IsRoot() const;
  bool ShownOn() const;
  void Apply(int status);

  TapLatch switchLatch_;
};

}  // namespace UI
