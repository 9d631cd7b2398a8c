#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/host/i_world.h"
#include "app/popups/ui_popup_image_select.h"
#include "platform/device/gallery.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

class ImageAspectRatioFitter;
class IWorldUser;
class ZRVideoPlayer;

namespace platform {
class GameObject;
class RawImage;
class RectTransform;
class Text;
struct Texture;
}  // namespace platform

namespace UI {

// The edit unit of the page's main picture or video ("mediaType" "1" or "2" in pair 0; in pair 1 "local" = a file
// picked in this visit, or "s3" = the stored path). The user picks a source; a picked picture shows at once and is
// recorded as a local pair, which the editor state uploads at save. Only files picked in this visit are read from
// the device: a local pair that came from the server shows the default picture, and stored paths are fetched only
// when they are plain relative paths.
class UI_ContentsUnit_Character_Image_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Image_Edit";
  static constexpr int kStoredMaxSize = 1024;
  static constexpr int kLocalMaxSize = 256;
  static constexpr int kPickMaxSize = 2048;
  static constexpr int32_t kImage = 1;
  static constexpr int32_t kVideo = 2;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  platform::Text* txtImg = nullptr;
  platform::Text* txtSubTitle = nullptr;
  platform::Text* txtSubSub = nullptr;
  platform::Button* btnOpen = nullptr;
  platform::Button* btnPlay = nullptr;
  ZRVideoPlayer* videoPlayer = nullptr;
  platform::RawImage* imgMedia = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::GameObject* goBasic = nullptr;
  platform::RectTransform* rtMedia = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  bool IsDataExisted() const override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;

  // Shows a picked file (path on the device, its bytes) of the kind and records it as the local pair.
  void Apply(platform::MediaKind kind, const std::string& path, const std::optional<std::string>& bytes);
  // Shows a texture and fits it.
  void Apply(std::shared_ptr<platform::Texture> texture);
  // Plays a video from the address with its bytes.
  void Apply(const std::string& path, std::string bytes);
  // Gives back or drops what is shown.
  void ReleaseMedia();

  // The shown texture when it is a plain picture.
  std::shared_ptr<platform::Texture> Texture() const;
  std::string ImagePath() const { return GetValue(1); }
  int32_t MediaType() const { return mediaType; }
  ZRVideoPlayer* VideoPlayer() const { return videoPlayer; }
  platform::RectTransform* RtMedia() const { return rtMedia; }
  // The asset name of the default picture when it is what the unit shows; empty otherwise.
  const std::string& ShownDefault() const { return shownDefault_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Update() override;
  // The default picture's asset name for the sheet's category.
  virtual std::string DefaultPictureName() const;
  // The sub line's key when the view is created.
  virtual const char* FirstSubKey() const { return "Component_Media_Text_01"; }
  static void BuildParts(platform::GameObject& root, UI_ContentsUnit_Character_Image_Edit& unit);

 private:
  void OnOpen();
  void OnSource(UI_Popup_ImageSelect::eType source);
  void OnPicked(const std::string& path, const std::optional<std::string>& bytes, platform::MediaKind kind);
  void ShowDefault();
  void ShowRented(const IWorldStorage::SpriteUnit& unit);
  // Rents the stored picture at the address from the image pool.
  void RentStored(const std::string& address);

  int32_t mediaType = 0;
  IWorldStorage* iWorldStorage = nullptr;
  IWorldUser* iUser = nullptr;
  IWorldStorage::SpriteUnit spriteUnit;
  bool pausedForPick_ = false;
  // The default picture's name while it is shown: it is not the sheet's picture.
  std::string shownDefault_;
  // The device path of the file picked in this visit; no other device path is read.
  std::string pickedPath_;
  // The rental on its way; a newer binding or a release lets it lapse.
  std::shared_ptr<int> pendingRent_;
};

}  // namespace UI
