#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Support_List;
class UI_Popup_Support_Detail;

// The supports the user received (writers only, with their count) and sent; a tap opens one in the detail popup.
class UI_Page_Support_History : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Support_History";
  static constexpr int kReceivedTab = 0;
  static constexpr int kSentTab = 1;
  static constexpr float kPopupTweenSeconds = 0.25f;

  UI_Contents_MainMenuBar* mainTopBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::GameObject* objReceived = nullptr;
  platform::Text* txtCountTitle = nullptr;
  platform::Text* txtCount = nullptr;
  platform::Text* txtGuide = nullptr;
  InfinityScrollView* scrollReceived = nullptr;
  ScrollTopChecker* topCheckerReceived = nullptr;
  platform::GameObject* objEmptyReceived = nullptr;
  platform::Text* txtEmptyReceived = nullptr;
  platform::GameObject* objSent = nullptr;
  platform::Text* txtSentTitle = nullptr;
  InfinityScrollView* scrollSent = nullptr;
  ScrollTopChecker* topCheckerSent = nullptr;
  platform::GameObject* objEmptySent = nullptr;
  platform::Text* txtEmptySent = nullptr;
  UI_Popup_Support_Detail* uiPopupDetail = nullptr;
  // Each list's pull asks the screen to reload.
  std::function<void()> onPull;

  UI_Contents_MainMenuBar* TopBar() const { return mainTopBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void Initialize(bool isWriter);
  bool IsInitialized() const { return isInitialized; }
  bool IsWriter() const { return isWriter; }
  void SetReceivedCount(int count);
  void SetReceivedSupportList(const std::vector<HeartListStructure>& list);
  void SetSentSupportList(const std::vector<HeartListStructure>& list);
  void Focuse1stTab();
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  // The received tab for a writer as the tab bar says; the sent tab for anyone else.
  int TabIndex() const;
  void ScrollToTop() override;
  void CompleteReload();
  // The records each list shows, in order.
  std::vector<HeartListStructure> Rows(int tab) const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillList(InfinityScrollView* list, platform::GameObject* empty, const std::vector<HeartListStructure>& records,
                bool sent);
  void OnClickRow(UI_ContentsUnit_Support_List* row, bool sent);
  platform::Routine ShowDetailPopup(HeartListStructure record, bool sent);
  platform::Routine HideDetailPopup();

  bool isInitialized = false;
  bool isWriter = false;
  int tabIndex_ = kReceivedTab;
  bool popupBusy_ = false;
};

}  // namespace UI
