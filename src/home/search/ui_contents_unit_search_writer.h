#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/widgets.h"
#include "services/world/pooled_web_image.h"

class IWorldStorage;
class ImageAspectRatioFitter;

namespace UI {

// A writer found by the search: profile picture, level and nickname. A writer without a picture of their own, or
// whose picture cannot be had, shows the default one. The picture is held only for the row shown.
class UI_ContentsUnit_Search_Writer : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Search_Writer";
  static constexpr int kMaxImageSize = 256;
  static constexpr const char* kDefaultProfile = "image_nonprofile1";

  platform::RawImage* texProfile = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textLevel = nullptr;
  platform::Text* textName = nullptr;
  platform::Image* imgLevel = nullptr;
  platform::Button* btnCell = nullptr;

  std::function<void(const std::string& nickName)> onClick;
  std::string nickName;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override;
  // Shows the picture at the image storage address url (relative to its base), the default one until it comes.
  void JobLoad(const std::string& url);
  bool HoldsImage() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void ShowDefaultProfile();

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
};

}  // namespace UI
