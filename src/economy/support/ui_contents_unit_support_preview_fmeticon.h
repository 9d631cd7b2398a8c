#pragma once

#include <functional>
#include <string>

#include "app/views/ui_base.h"
#include "economy/support/support_preview_image.h"
#include "net/messages/service_messages.h"

class IWorldUser;
class IWorldStorage;

namespace platform {
class RawImage;
class Text;
class RectTransform;
}  // namespace platform

namespace UI {

// The emoticon preview: the item, to whom, the price, from whom and the item's description; sent without a message.
class UI_ContentsUnit_Support_Preview_Fmeticon : public Base {
 public:
  platform::RawImage* imgIcon = nullptr;
  platform::Text* textItemName = nullptr;
  platform::Text* textTo = nullptr;
  platform::Text* textPrice = nullptr;
  platform::Text* textFrom = nullptr;
  platform::Text* textDesc = nullptr;
  platform::RectTransform* alignment = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iUser = nullptr;
  std::function<void(bool)> SetActiveSendButton;
  std::function<void(const std::string&)> OnClickSendButton;

  void SetWorld(IWorldStorage* storage, IWorldUser* user);
  void SetData(const BuyItemStructure& item, const std::string& writerName);
  void OnClickSend();
  void ScrollToTop() override {}

  // The "desc" entry of an item's property object; empty when there is none or the text is no such object.
  static std::string DescriptionOf(const std::string& property);

  static platform::GameObject* BuildUnder(platform::GameObject* parent);

 protected:
  void OnDestroy() override;

 private:
  SupportPreviewImage image_;
};

}  // namespace UI
