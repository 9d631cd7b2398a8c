#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "app/views/ui_header.h"
#include "net/messages/support_messages.h"

namespace platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_Support_Detail;
class UI_ContentsUnit_Support_Fmeticon_Detail;

// One support of the history in full. The writer answers a received one with an emoticon, once; a tap on the other
// party's name opens their profile, and the popup goes once the profile has loaded.
class UI_Popup_Support_Detail : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Support_Detail";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Popup_Support_Detail;
  static constexpr int kEmoticonCount = 8;
  static constexpr int32_t kHeart = 3;
  static constexpr int32_t kFmaticon = 4;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  UI_ContentsUnit_Support_Detail* heartBlock = nullptr;
  UI_ContentsUnit_Support_Fmeticon_Detail* fmeticonBlock = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::Button* btnReply = nullptr;
  platform::Text* txtReply = nullptr;
  platform::GameObject* objReplyOn = nullptr;
  platform::GameObject* objReplyOff = nullptr;
  platform::Image* imgEmoticon = nullptr;
  platform::GameObject* objSelector = nullptr;
  std::vector<platform::Button*> btnEmoticons;
  platform::Button* btnSelectorClose = nullptr;
  platform::Text* txtSelectorClose = nullptr;
  HeartListStructure data;
  bool isSent = false;

  UI_Contents_TotalDepthMenu* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const HeartListStructure& data, bool isSent);
  void SetReadStatus(bool isRead);
  void OnClickEmoji(int index);
  void OnClickFrom();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The shown block: by the item's kind; none for another kind.
  UI_ContentsUnit_Support_Detail* Block() const;
  std::shared_ptr<platform::Sprite> EmoticonSprite(int emoticon) const;
  platform::Routine JobAnswer(int index);
  platform::Routine JobOpenProfile();

  TapLatch answerLatch_;
  bool opening_ = false;
  bool coverUp_ = false;
};

}  // namespace UI
