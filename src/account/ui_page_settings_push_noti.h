#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The push categories with their switches. While the device's permission is off a notice row leads and every
// switch is shown off and takes no tap. A parent's switch turns its children on or off together with one request;
// a child switched on turns its parent on. Changes apply only when the backend accepts them.
class UI_Page_Settings_PushNoti : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_PushNoti";

  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objDeviceNoti = nullptr;
  platform::Text* txtPushGuide = nullptr;
  std::vector<CellRow> settingList;
  bool enablePushNotification = false;

  void SetData(const std::vector<NotiSettingStructure>& list, IGameUI* ui);
  bool CheckDeviceNotificationStatus();
  void DrawScroll(IGameUI* ui);
  void RefreshUI(IGameUI* ui);
  void SetOthers(int categoryKey, bool isParent, int status, int parentKey);
  void SetChildrenOn(int parentKey);
  void SetChildrenOff(int parentKey);
  platform::Routine SetParentOn(int categoryKey);
  void ScrollToTop() override;
  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  // The records of the rows, in order (the notice row has none).
  std::vector<std::shared_ptr<NotiSettingStructure>> Records() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focus) override;

 private:
  bool SignedIn() const;
  // The children of parentKey.
  std::vector<std::shared_ptr<NotiSettingStructure>> ChildrenOf(int parentKey) const;
  void SetChildren(int parentKey, int status);

  IGameUI* ui_ = nullptr;
};

}  // namespace UI
