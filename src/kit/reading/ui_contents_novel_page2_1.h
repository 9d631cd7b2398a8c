#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;

class ManageWorldCategoryDetailStateParam;
struct BookPageStructure;

namespace UI {

// The card of a world shown under one of its pages: the world's picture, its badge (official, contract, or the
// level and grade icon of an ordinary world), its title or the block mark of a blocked world, and a guide text.
// A tap reports the world, or explains why a blocked world does not open.
class UI_Contents_NovelPage2_1 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_NovelPage2_1";
  // The longer side of the rented world picture.
  static constexpr int kPictureMaxSize = 256;
  // The card's width beside the badge of a contract world, and beside the other badges.
  static constexpr float kContractWidth = 25;
  static constexpr float kBadgeWidth = 60;
  // A loaded world picture is dimmed under the texts.
  static constexpr platform::Color COLOR_DEFAULT{1, 1, 1, 76.0f / 255.0f};

  platform::LayoutElement* layoutElement = nullptr;
  platform::Text* txtOriginal = nullptr;
  platform::Text* txtBlock = nullptr;

  platform::RawImage* imgWorld = nullptr;
  ImageAspectRatioFitter* fitterWorld = nullptr;
  platform::GameObject* objOfficial = nullptr;
  platform::GameObject* objContract = nullptr;
  platform::GameObject* objNormal = nullptr;
  platform::Text* txtLevel = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::GameObject* objBlock = nullptr;
  platform::Text* txtGuide = nullptr;
  platform::Button* btnGotoWorld = nullptr;

  // Raised with the shown world's key on a tap.
  std::function<void(int32_t worldKey)> onClickGotoWorld;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const ManageWorldCategoryDetailStateParam& param);
  // The card under a book: the world the book belongs to.
  void SetData(const BookPageStructure& data, IGameUI* ui);
  void ScrollToTop() override {}

  int32_t WorldKey() const { return worldKey_; }
  int32_t WorldBlockType() const { return worldBlockType_; }
  bool HoldsPicture() const { return picture_.Holds(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Shown {
    int32_t worldKey = 0;
    const std::string* imageUrl = nullptr;
    int32_t originalType = 0;
    const std::string* title = nullptr;
    int32_t level = 0;
    int32_t blockType = 0;
    const char* guideKey = "";
  };
  void Show(const Shown& world, IGameUI* ui);
  void OnClickGotoWorld();

  WebPicture picture_;
  int32_t worldKey_ = 0;
  int32_t worldBlockType_ = 0;
};

}  // namespace UI
