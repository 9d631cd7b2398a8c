#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/service_messages.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_Support_Preview_Textbox;
class UI_ContentsUnit_Support_Preview_Fmeticon;

// Spending one support item on a writer: the preview of the heart (with its message) or the emoticon, and the send
// button. A support the server takes is confirmed and closes the popup; one it refuses leaves the popup as it was.
class UI_Popup_Use_SupportItem : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Use_SupportItem";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_Use_SupportItem;
  static constexpr float kTweenSeconds = 0.25f;
  static constexpr int32_t kHeart = 3;
  static constexpr int32_t kFmaticon = 4;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  UI_ContentsUnit_Support_Preview_Textbox* heartUnit = nullptr;
  UI_ContentsUnit_Support_Preview_Fmeticon* fmeticonUnit = nullptr;
  platform::Button* btnSend = nullptr;
  platform::GameObject* objSendBgOn = nullptr;
  platform::GameObject* objSendBgOff = nullptr;
  platform::Text* textSend = nullptr;
  BuyItemStructure data;
  int32_t writerUserKey = 0;

  UI_Contents_TotalDepthMenu* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const BuyItemStructure& item, int32_t writerUserKey, const std::string& writerName);
  void SetActiveSendButton(bool active);
  void OnButtonClickAction(const std::string& message);
  void ScrollToTop() override {}
  bool IsSending() const { return sendLatch_.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Routine JobSend(std::string message);
  void Close();

  TapLatch sendLatch_;
};

}  // namespace UI
