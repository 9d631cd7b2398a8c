#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;
class ZRVideoPlayer;

namespace platform {
class PinchDetector;
class PinchZoomArea;
class TweenPosition;
}  // namespace platform

namespace UI {

class UI_Contents_TotalDepthMenu;

// The full-screen viewer that slides up from the bottom and shows one picture, zoomable with two fingers,
// or plays one video, under a title bar whose close button slides it out again. It lives from its Show to
// the end of its Hide and is destroyed then, never kept for another use.
class UI_Popup_MediaPlayer : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_MediaPlayer";
  // A picture that takes longer than this to arrive is given up.
  static constexpr double kDownloadTimeoutSeconds = 30;

  UI_Contents_TotalDepthMenu* uiTop = nullptr;
  platform::RawImage* imgWorldBg = nullptr;
  ImageAspectRatioFitter* ratioFitterWorldBg = nullptr;
  ZRVideoPlayer* videoPlayer = nullptr;
  platform::PinchZoomArea* scrl = nullptr;
  platform::PinchDetector* detector = nullptr;
  platform::RawImage* imgMedia = nullptr;
  platform::RectTransform* rtMedia = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  // Seconds of the entry slide.
  float duration = 0.5f;
  // The media box's share of the screen.
  float reducedSize = 0.5f;
  platform::TweenPosition* tp = nullptr;
  // Raised once the video viewer has closed.
  std::function<void()> onClose;
  bool isVideoMode = false;
  // The picture was downloaded by the viewer itself, so it goes with the viewer.
  bool isNotPoolUsed = false;

  using Base::Show;
  // Downloads the picture at url and shows it; a picture that cannot be fetched closes the viewer silently.
  void Show(const std::string& name, const std::string& url, std::shared_ptr<platform::Texture> worldBg);
  // Shows a picture the caller holds; the caller keeps it.
  void Show(const std::string& name, std::shared_ptr<platform::Texture> texture,
            std::shared_ptr<platform::Texture> worldBg);
  // Plays the video at url; onClose is raised after the viewer has closed.
  void Show(const std::string& name, const std::string& url, std::function<void()> onClose);
  // Slides out, releases the media and destroys the viewer.
  void Hide() override;
  void Destroy();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void PrepareSlide();
  void ShowTitle(const std::string& name);
  void PlaySlideIn();
  void FitMedia();
  void UpdatePinchContent();
  platform::Routine JobShowDownloaded(std::string name, std::string url, std::shared_ptr<platform::Texture> worldBg);
  platform::Routine JobHide();

  platform::RoutineHandle hiding_;
};

}  // namespace UI
