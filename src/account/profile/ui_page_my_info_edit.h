#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/views/ui_base.h"
#include "app/views/web_picture_slot.h"
#include "platform/image/texture.h"
#include "platform/scene/widgets.h"

class ImageAspectRatioFitter;
class IWorldUser;
class ZRInputField;
struct IllustList_Ack;

namespace UI {

class UI_Contents_TotalDepthMenu;

// Editing my profile: the picture (gallery, presets or the character maker's link) and the introduction; the
// nickname is only shown. A save stores the picture first, then the introduction; only the server's acceptance of
// each step changes the session, and a refused step leaves the choice and the typed text as they were.
class UI_Page_My_InfoEdit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_My_InfoEdit";
  // The introduction's length, in UTF-16 units.
  static constexpr int kMaxDescription = 50;
  static constexpr int kPortraitMaxSize = 256;
  static constexpr int kGalleryMaxSize = 1024;
  // "imgstore" type of a profile picture.
  static constexpr int kUploadType = 0;
  // The presets' illustration set.
  static constexpr int kPresetIllustType = 0;
  static constexpr int kPresetIllustSubtype = 0;
  static constexpr const char* kMakerLinkKey = "tavik_dynamic_link";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::Text* textDescCount = nullptr;
  platform::RawImage* texPortrait = nullptr;
  ImageAspectRatioFitter* ratioFitter = nullptr;
  platform::Button* btnAlbum = nullptr;
  platform::Text* textNickName = nullptr;
  ZRInputField* inputDescription = nullptr;
  platform::RectTransform* rtfInput = nullptr;
  platform::Button* btnSave = nullptr;
  platform::GameObject* objEnableSave = nullptr;
  platform::GameObject* objDisableSave = nullptr;
  platform::Text* textSaveBtnOn = nullptr;
  platform::Text* textSaveBtnOff = nullptr;
  platform::Text* textImageNoticeTitle = nullptr;
  platform::Text* textImageNoticeDesc = nullptr;

  // Something was changed (a picture chosen or a step saved); reported on close.
  bool isChangedInfo = false;
  bool isCompletedTween = false;
  // The chosen picture: a gallery file's path or a preset's relative path; empty when none.
  std::string saveImageFullPath;
  // The chosen gallery picture; none for a preset.
  std::shared_ptr<platform::Texture> saveImage;
  // Set by the state; run on close with isChangedInfo.
  std::function<void(bool)> onClickClose;

  void InitAfterCreation(IGameUI* ui) override;
  // Fills the page from the session.
  void SetData(IWorldUser& user);
  // The session's introduction as the input shows it.
  static std::string StoredDescription(const IWorldUser& user);
  // The entry slide has ended: from now on the save button stays enabled.
  void CompleteTween();
  void SetEnableSave(bool enable);
  bool IsSaveEnabled() const { return saveEnabled_; }
  // A save tap: ignored while a save is out.
  void OnClickSave();
  platform::Routine SaveInfos();
  void OnClickAlbum();
  void OnSelectSource(UI_Popup_ImageSelect::eType source);
  void OnPresetChosen(const std::string& url, std::shared_ptr<platform::Texture> texture);
  void OnGalleryPicked(const std::string& path, std::shared_ptr<platform::Texture> texture);
  void Close(bool isUpdated);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void OnDestroy() override;

 private:
  void ShowCount(const std::string& text);
  void ShowPortrait(std::shared_ptr<platform::Texture> texture);
  void OpenPresets(const IllustList_Ack& reply);
  void OpenMakerLink();
  platform::Routine JobPresets();

  IWorldUser* iUser = nullptr;
  WebPictureSlot poolUnit{this};
  bool saveEnabled_ = false;
  TapLatch saveLatch_;
  TapLatch presetLatch_;
};

}  // namespace UI
