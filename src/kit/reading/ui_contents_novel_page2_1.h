#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "services/world/web_picture.h"

class ImageAspectRatioFitter;

class ManageWorldCategoryDetailStateParam;

namespace UI {

// The card of a world shown under one of its pages: the world's picture, its badge (official, contract, or the
// level and grade icon of an ordinary world), its title or the block mark of a blocked world, and a guide text.
// A tap reports the world.
class UI_Contents_NovelPage2_1 : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_NovelPage2_1";
  // The longer side of the rented world picture.
  static constexpr int kPictureMaxSize = 256;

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
  void ScrollToTop() override {}

  int32_t WorldKey() const { return worldKey_; }
  bool HoldsPicture() const { return picture_.Holds(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  WebPicture picture_;
  int32_t worldKey_ = 0;
};

}  // namespace UI
