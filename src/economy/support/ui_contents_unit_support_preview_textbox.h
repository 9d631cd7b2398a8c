#pragma once

#include <functional>
#include <string>

#include "app/views/ui_base.h"
#include "economy/support/support_preview_image.h"
#include "net/messages/service_messages.h"

class ZRInputField;
class IWorldUser;
class IWorldStorage;

namespace platform {
class RawImage;
class Text;
class RectTransform;
}  // namespace platform

namespace UI {

// The heart preview: to whom, the price, the message whose length the price buys (a tenth of it), and from whom.
class UI_ContentsUnit_Support_Preview_Textbox : public Base {
 public:
  // Coins per character of the message.
  static constexpr int kCoinsPerCharacter = 10;
  static constexpr int kTemplateCharacterLimit = 10;

  platform::RawImage* imgIcon = nullptr;
  platform::Text* textTo = nullptr;
  platform::Text* textPrice = nullptr;
  ZRInputField* inputMessage = nullptr;
  platform::Text* textMessageLength = nullptr;
  platform::Text* textFrom = nullptr;
  platform::RectTransform* alignment = nullptr;
  int CharacterLimit = kTemplateCharacterLimit;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iUser = nullptr;
  std::function<void(bool)> SetActiveSendButton;
  std::function<void(const std::string&)> OnClickSendButton;

  void SetWorld(IWorldStorage* storage, IWorldUser* user);
  void SetData(const BuyItemStructure& item, const std::string& writerName);
  void OnClickSend();
  void ScrollToTop() override {}

  static platform::GameObject* BuildUnder(platform::GameObject* parent);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMessageChanged(const std::string& text);

  SupportPreviewImage image_;
};

}  // namespace UI
