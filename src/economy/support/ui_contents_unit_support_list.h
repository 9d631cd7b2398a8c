#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "economy/support/support_preview_image.h"
#include "net/messages/support_messages.h"

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace UI {

// One support of the history: the item's picture, to or from whom, the coins, whether the writer answered (with
// the emoticon), and the day.
class UI_ContentsUnit_Support_List : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Support_List";
  static constexpr float kBlockedAlpha = 0.3f;

  platform::Button* btnMain = nullptr;
  platform::RawImage* imgItem = nullptr;
  platform::Text* txtName = nullptr;
  platform::Text* txtPrice = nullptr;
  platform::Text* txtStatus = nullptr;
  platform::GameObject* objRead = nullptr;
  platform::GameObject* objNotRead = nullptr;
  platform::Image* imgEmoticon = nullptr;
  platform::Text* txtDate = nullptr;
  std::shared_ptr<HeartListStructure> Data;
  std::function<void(UI_ContentsUnit_Support_List*)> onClick;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  SupportPreviewImage image_;
};

}  // namespace UI
