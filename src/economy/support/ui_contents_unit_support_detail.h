#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/views/ui_base.h"
#include "economy/support/support_preview_image.h"
#include "net/messages/support_messages.h"

class IWorldStorage;

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
class RectTransform;
class Sprite;
}  // namespace platform

namespace UI {

// One heart support in full: to and from whom (the other party's name underlined and tappable, the user's own
// not), the picture, the coins, the message and whether it was answered.
class UI_ContentsUnit_Support_Detail : public Base {
 public:
  platform::RawImage* imgItem = nullptr;
  platform::Text* txtTo = nullptr;
  platform::Button* btnTo = nullptr;
  platform::Text* txtFrom = nullptr;
  platform::Button* btnFrom = nullptr;
  platform::GameObject* objAnswered = nullptr;
  platform::GameObject* objNotAnswered = nullptr;
  platform::Image* imgEmoticon = nullptr;
  platform::Text* txtMessage = nullptr;
  platform::Text* txtPrice = nullptr;
  platform::RectTransform* alignment = nullptr;
  std::function<void()> OnClickFrom;

  virtual void SetData(const HeartListStructure& data, bool isSent, const std::string& myNickName,
                       IWorldStorage* iWorldStorage);
  void SetReadSatus(bool isRead, std::shared_ptr<platform::Sprite> emoji);
  void ScrollToTop() override {}

  static platform::GameObject* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
  void OnDestroy() override;
  // The parts both kinds of block have, on a root made by the caller.
  static void BuildParts(UI_ContentsUnit_Support_Detail* view, platform::GameObject* root);

 private:
  SupportPreviewImage image_;
};

}  // namespace UI
