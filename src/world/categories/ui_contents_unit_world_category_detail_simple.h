#pragma once

#include <memory>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "core/world/pooled_web_image.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "world/categories/world_category_detail_simple_scroll_data.h"

class IWorldStorage;
struct WorldCategoryDetail_Ack;

namespace platform {
class AspectRatioFitter;
}

namespace UI {

// One page cell of a category row: an existing page (its cover and title; a tap opens the page's viewer), a cell
// that adds a page to the category, or one that creates a category the world lacks. The add cells lead through
// sign-in and joining the world first.
class UI_ContentsUnit_World_CategoryDetail_Simple : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryDetail_Simple";
  // The longer side of a rented cover picture.
  static constexpr int kCoverSize = 256;
  // The longest name a custom category may take, in 16-bit units.
  static constexpr int kCustomCategoryNameMax = 15;

  // From the template.
  platform::Button* btnAddContents = nullptr;
  platform::Button* btnDetail = nullptr;
  platform::RawImage* texCoverImage = nullptr;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textAddDesc = nullptr;

  std::shared_ptr<WorldCategoryDetailSimpleScrollData> scrollData;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override { Clear(); }
  // Binds the page and add buttons; once per cell view.
  void SetButton();
  // Gives back the rented picture.
  void Clear();
  void Dispose(bool disposing) override;
  bool HoldsPicture() const { return poolUnit.IsHeld(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  void OnClickDetail();
  void OnClickAdd();
  platform::Routine OpenPage(std::shared_ptr<WorldCategoryDetailSimpleScrollData> cell);

  IWorldStorage* iWorldStorage = nullptr;
  PooledWebImage poolUnit;
  bool isButtonSet_ = false;
  bool disposed_ = false;
};

}  // namespace UI
