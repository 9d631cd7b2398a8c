#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

struct Home_LiveStructure;
class ImageAspectRatioFitter;

namespace UI {

// One row of the live chat: the user's own line, another user's line (portrait and a menu button), or the
// guide cell of a row without a line. A blocked line shows the blocked text in grey and no menu. The cell's
// height follows the shown layout's text.
class UI_ContentsUnit_Chat : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Chat";
  static constexpr platform::Color COLOR_BLOCKED{0.8117647f, 0.8117647f, 0.8117647f, 1};
  static constexpr int kPortraitMaxSize = 256;

  // One line layout: own or other.
  struct Layout {
    platform::GameObject* root = nullptr;
    platform::Image* imgGrade = nullptr;
    platform::Text* txtLevel = nullptr;
    platform::Text* txtNickname = nullptr;
    platform::Text* txtDate = nullptr;
    platform::Text* txtContent = nullptr;
    platform::RectTransform* rtfResize = nullptr;
  };

  Layout objOwn;
  Layout objOther;
  platform::RawImage* imgPortrait = nullptr;
  ImageAspectRatioFitter* fitterPortrait = nullptr;
  platform::Button* btnMenu_Other = nullptr;
  platform::RectTransform* rtfResize_Guide = nullptr;
  platform::Text* txtGuide = nullptr;
  std::shared_ptr<platform::Texture> texDefaultPortrait;

  std::function<void(int live_key)> onClickMenu;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override { ReturnPortrait(); }
  void UpdateBlockState(int block_type);

  const Home_LiveStructure* Data() const { return data_.get(); }
  bool IsMyself() const { return isMyself; }
  bool HoldsPortrait() const { return poolUnit.Holds(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ShowLine(Layout& layout, const Home_LiveStructure& line);
  void ShowContent();
  void ReturnPortrait();
  void FitHeight();

  WebPicture poolUnit;
  bool isMyself = false;
  std::shared_ptr<Home_LiveStructure> data_;
};

}  // namespace UI
