#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "app/views/web_picture_slot.h"
#include "kit/world/world_category_detail_simple_scroll_data.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;
struct CategoryCreateRequest;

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
  ImageAspectRatioFitter* ratioFitter = nullptr;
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
  bool HoldsPicture() const { return poolUnit.unit() != nullptr; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  void ShowCover(const WorldCategoryDetailSimpleStructure& page);
  void OnClickDetail();
  void OnClickAdd();
  // Not a member yet: the offer to join; on yes, the world-join flow, whose news goes to the screens.
  void OfferJoin(int32_t worldKey, bool isOriginal, const std::string& worldTitle);
  void AskCustomName(const CategoryCreateRequest& request);
  void ConfirmCreate(const CategoryCreateRequest& request);
  platform::Routine OpenPage(std::shared_ptr<WorldCategoryDetailSimpleScrollData> cell);

  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot poolUnit{this};
  bool isButtonSet_ = false;
  bool disposed_ = false;
};

}  // namespace UI
