#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/scene/widgets.h"

namespace platform {
class AspectRatioFitter;
class ScrollRect;
}  // namespace platform

namespace UI {

class UI_Contents_Upload_Cover_Unit;

// A choice of cover: the writer's own picture or one of a strip of offered illustrations, with a next button
// that lights once the choice is complete. The embedding screen wires the buttons.
class UI_Contents_Upload_Cover : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Upload_Cover";

  platform::Button* btnMyCover = nullptr;
  platform::Button* btnOfficialCover = nullptr;
  platform::Button* btnUploadCover = nullptr;
  platform::Button* btnNext = nullptr;
  platform::GameObject* goMyCoverOn = nullptr;
  platform::GameObject* goMyCoverOff = nullptr;
  platform::GameObject* goOfficialCoverOn = nullptr;
  platform::GameObject* goOfficialCoverOff = nullptr;
  platform::GameObject* goUploadImg = nullptr;
  platform::GameObject* goNextOn = nullptr;
  platform::GameObject* goNextOff = nullptr;
  platform::ScrollRect* hScrlRect = nullptr;
  platform::RawImage* imgMyCover = nullptr;
  platform::Text* txtMyCover = nullptr;
  platform::AspectRatioFitter* ratioFitter = nullptr;
  platform::RectTransform* rtMyCover = nullptr;
  std::vector<UI_Contents_Upload_Cover_Unit*> Units;

  platform::Button* BtnMyCover() const { return btnMyCover; }
  platform::Button* BtnOfficialCover() const { return btnOfficialCover; }
  platform::Button* BtnUploadCover() const { return btnUploadCover; }
  platform::Button* BtnNext() const { return btnNext; }
  platform::RawImage* ImgMyCover() const { return imgMyCover; }
  bool IsReady() const { return goNextOn && goNextOn->activeSelf(); }
  bool IsMyCover() const { return goMyCoverOn && goMyCoverOn->activeSelf(); }

  // Rents a tile for each illustration, in order, into the strip.
  void Set(const std::vector<IllustUrlStructure>& data);
  void Verify();
  void ActiveMyCover();
  void DeactiveMyCover();
  void ActiveOfficialCover();
  void DeactiveOfficialCover();
  // Clears every tile's mark.
  void DeactivateOfficialCover();
  void ActivateNext();
  void DeactivateNext();
  void ShowUploadImage();
  void HideUploadImage();
  void SetAspectRatioFitter();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
