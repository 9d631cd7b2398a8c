#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/web_picture_slot.h"
#include "kit/world/e_world_detail_category.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;
class ImageAspectRatioFitter;

namespace UI {

// One numbered item of the category add-selection list: an existing category with its kind's icon and its own
// cover, or a kind the world lacks. A tap raises the item action; the owner also changes an existing category's
// cover from the gallery.
class UI_ContentsUnit_World_Add_Category_Item : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_Add_Category_Item";
  static constexpr int kCoverMaxSize = 256;
  static constexpr int kGalleryMaxSize = 1024;
  static constexpr int kUploadType = 2;

  // category, world_list_key (-1 without a record), whether the item has no record.
  using OnClickItem = std::function<void(eWorldDetailCategory, int32_t, bool)>;
  using OnClickCover = std::function<void()>;

  // From the template.
  platform::Text* txtNumber = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::GameObject* objOn = nullptr;
  platform::Image* imgOnBg = nullptr;
  platform::GameObject* objOnCustom = nullptr;
  platform::RawImage* rawCustomCover = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnCoverChange = nullptr;
  platform::GameObject* objOff = nullptr;
  platform::Button* btnItem = nullptr;

  const std::optional<WorldCategoryStructure>& CategoryData() const { return categoryData; }
  eWorldDetailCategory Category() const { return category; }

  // A kind the world lacks.
  void InitItem(IGameUI* iUI, eWorldRole role, int32_t index, eWorldDetailCategory kind, OnClickItem onClickItem,
                OnClickCover onClickCover);
  // An existing category.
  void InitItem(IGameUI* iUI, eWorldRole role, const WorldCategoryStructure& data, OnClickItem onClickItem,
                OnClickCover onClickCover);
  void SetButtonAction(eWorldRole role, OnClickItem onClickItem, OnClickCover onClickCover);
  void SetData(int32_t index, const std::string& title, bool isEmpty);
  // The owner's cover button: picks a picture and makes it the category's cover.
  void OnClickCoverChange();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  // A cover change out at a time: a second one would race the first to the server.
  TapLatch coverLatch_;
  void TakeServices(IGameUI* iUI);
  platform::Routine SaveCover(std::shared_ptr<platform::Texture> picked, std::string path);
  platform::Routine ClearCover();
  void AnnounceCoverChange();

  std::optional<WorldCategoryStructure> categoryData;
  eWorldDetailCategory category = eWorldDetailCategory::Max;
  IGameUI* iUI = nullptr;
  WebPictureSlot poolUnit{this};
  bool isInitButtonActions = false;
  OnClickItem onClickItem_;
  OnClickCover onClickCover_;
};

}  // namespace UI
