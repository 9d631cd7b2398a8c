#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/picture_download.h"
#include "app/views/ui_base.h"
#include "content/config/contents_config.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class IWorldFunction;

namespace UI {

// A promotion's notice: a titled, scrollable picture with an optional link button, on the picture or below it.
// It shows once its picture is there; a picture that does not come leaves it unshown.
class UI_Popup_Notice : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Notice";
  // The bottom button's height, by which the scroll view's bottom edge rises when it shows.
  static constexpr float kBottomButtonHeight = 150;

  platform::GameObject* topBar = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Button* btnTopBar = nullptr;
  platform::Button* btnTopClose = nullptr;
  platform::ScrollRect* scrollRect = nullptr;
  platform::RectTransform* rtfUnit = nullptr;
  platform::RawImage* imgMain = nullptr;
  platform::AspectRatioFitter* fitter = nullptr;
  platform::Button* btnOnImage = nullptr;
  platform::Button* btnBottom = nullptr;
  platform::Image* imgBottomBtn = nullptr;
  platform::Text* txtBottomBtn = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void SetData(const NoticePopupData& data);
  void SetData(const std::string& title, const std::string& img_url, const std::string& link_url, bool is_btn_on_img,
               const std::string& txt_btnBottom, platform::Color colour, platform::Vector2 position);
  const std::string& linkUrl() const { return link_url_; }
  bool IsDownloading() const { return download_.IsRunning(); }
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void Shown(std::shared_ptr<platform::Texture> texture, const std::string& path);
  void OpenLink();
  void Close();

  std::string link_url_;
  IWorldFunction* iFunction = nullptr;
  PictureDownload download_;
};

}  // namespace UI
