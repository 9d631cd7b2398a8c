#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/web_picture_slot.h"
#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

class IWorldStorage;
class ImageAspectRatioFitter;
class ZRVideoPlayer;

namespace UI {

// The picture-or-video part the basic view and the single media view share: the media box, its three pairs of
// block overlays (element 0 for a unit without picture, 1 for one with), their buttons and the tap that opens the
// media player. Stored paths are shown only when they are plain relative paths of the image storage; a device
// path from the server is never read, the category's default picture shows instead.
class UI_ContentsUnit_Character_Media_View : public UI_ContentsUnit_View {
 public:
  static constexpr int kMediaPicture = 1;
  static constexpr int kMediaVideo = 2;
  // The longest side of a rented picture.
  static constexpr int kMaxRentSize = 1024;

  std::array<platform::GameObject*, 2> objBlock{};
  std::array<platform::GameObject*, 2> objBlockReport{};
  std::array<platform::GameObject*, 2> objBlockAdmin{};
  ZRVideoPlayer* videoPlayer = nullptr;
  platform::RawImage* imgMedia = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::RectTransform* rtMedia = nullptr;
  platform::Button* btnView = nullptr;
  std::array<platform::Button*, 2> btnBlockAskReport{};
  std::array<platform::Button*, 2> btnBlockAskAdmin{};
  std::array<platform::Button*, 2> btnBlockDetailAdmin{};

  int32_t CategoryKey() const { return categoryKey; }
  int32_t MediaType() const { return mediaType; }
  int32_t BlockType() const { return blockType; }
  const std::string& VideoUrl() const { return videoUrl; }
  // The address of the rented picture; empty when none was rented.
  const std::string& PicturePath() const { return picturePath; }
  // The asset name of the default picture the unit last put up; empty when it put none up.
  const std::string& DefaultPicture() const { return defaultPicture; }
  bool ShowsDefaultPicture() const { return !defaultPicture.empty(); }
  // The rented picture has arrived and is held.
  bool HoldsPicture() const { return spriteUnit.unit() != nullptr; }

  void InitAfterCreation(IGameUI* ui) override;
  void Unset() override;
  // Of each overlay pair, element 1 serves a unit with a picture and 0 one without; the other is left as it is.
  void SetBlockObj(bool existImage, int32_t blockType);

  // The media box, the overlays and their buttons of a template, under parent.
  static void BuildMediaParts(UI_ContentsUnit_Character_Media_View& view, platform::GameObject* parent,
                              platform::Vector2 pos, platform::Vector2 size);

 protected:
  UI_ContentsUnit_Character_Media_View();
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The media steps of a picture component; pageFallback rents the page's img_url when it has no contents.
  void SetMedia(bool pageFallback);
  // The asset name of the default picture ("world_setup_{0}" or its "_1" form).
  virtual std::string DefaultPictureName() const;
  // The title the media player shows.
  virtual std::string MediaTitle() const = 0;
  // Subscribes the buttons once per binding.
  void BindButtons();

  int32_t categoryKey = 2;
  int32_t mediaType = 0;
  std::string videoUrl;
  int32_t blockType = 0;
  IWorldStorage* iWorldStorage = nullptr;
  WebPictureSlot spriteUnit;
  std::string picturePath;
  std::string defaultPicture;
  // The overlay element the last SetBlockObj chose: that of a unit with a picture.
  bool blockForPicture = false;

 private:
  void RentPicture(const std::string& address, int maxSize, bool overlaysOnArrival);
  void ShowDefaultPicture();
  void OpenMedia();
  void PlayVideo(const std::string& address);

  std::weak_ptr<const int> buttonsBound_;
};

}  // namespace UI
