/*
 * Shows the picture or video of a record's two pairs and lets the user replace it. Set loads a
 * stored video or rents a stored picture, and falls back to the category's default. A tap goes
 * through OnOpen, OnSource and OnPicked to Apply, which shows the file and writes the pairs.
 * Pictures and video share one RawImage, and mediaType tells which of them is current.
 * ReleaseMedia therefore has to run before mediaType changes, as it stops the player by the old
 * kind.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"

#include <utility>
#include <vector>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/zr_video_player.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/pools/pool_units.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_image_address.h"
#include "platform/device/analytics.h"
#include "platform/device/device.h"
#include "platform/image/image_decoder.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/units/component_number.h"
#include "world/sheets/edit/units/edit_unit_frame.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 760};
constexpr platform::Vector2 kMediaPos{0, -60};
constexpr platform::Vector2 kMediaSize{920, 520};
constexpr const char* kStored = "s3";
constexpr const char* kLocal = "local";
constexpr const char* kLinkKey = "cm_dynamic_link";

using Source = UI_Popup_ImageSelect::eType;

// The comparisons are strict, so rectangles that only touch do not overlap: one from 0 to 10 and
// one starting at 10 count as apart.
bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Only web addresses leave the app for the outside character maker.
bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

void UI_ContentsUnit_Character_Image_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  // Both stay null without a game, and the code that uses them checks for that.
  iWorldStorage = iGame ? iGame->GetWorld<IWorldStorage>() : nullptr;
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
  if (txtSub) txtSub->text = TxtMgr::Get(FirstSubKey());
  if (txtImg) txtImg->text = TxtMgr::Get("Component_Media_Text_02");
  if (txtSubTitle) txtSubTitle->text = TxtMgr::Get("Component_Media_Text_03");
  if (txtSubSub) txtSubSub->text = TxtMgr::Get("Component_Media_Text_04");
  if (btnPlay) btnPlay->gameObject().SetActive(false);
  if (btnOpen) btnOpen->onClick().Subscribe(Wiring(), [this] { OnOpen(); });
}

// Exactly two pairs count as data; with one or three, Set treats the record as having no media.
bool UI_ContentsUnit_Character_Image_Edit::IsDataExisted() const { return data && data->contentList.size() == 2; }

std::string UI_ContentsUnit_Character_Image_Edit::Title() const { return txtTitle ? txtTitle->text : std::string(); }

void UI_ContentsUnit_Character_Image_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                               const std::string& title) {
  // Has to be worked out before SetDefault, which takes the record by move and rebinds data.
  const bool sameRecord = record && record == data;
  SetDefault(std::move(record), categoryKey, title);
  SetSubLine(txtSub, "Component_Media_Text_05", true);
  if (txtTitle) txtTitle->text = RecordTitle();
  if (IsDataExisted()) {
    const std::string key = GetKey(1);
    const std::string value = GetValue(1);
    // A kind that is not a whole number becomes 0, which is neither picture nor video, so nothing
    // is loaded and the default shows.
    const int32_t kind = ComponentNumber::ReadWhole(GetValue(0)).value_or(0);
    if (key == kStored) {
      // Something else is shown no longer; what this unit showed goes back first.
      ReleaseMedia();
      mediaType = kind;
      // A value that yields no address leaves the media empty, and the default picture is shown at
      // the end.
      std::optional<std::string> address = WorldImageAddress::Of(value);
      if (address && kind == kVideo && videoPlayer) {
        videoPlayer->Load(*address, std::string(), false);
        videoPlayer->Play(false, nullptr);
      } else if (address && kind == kImage) {
        RentStored(*address);
      }
    } else if (key == kLocal && sameRecord && value == pickedPath_) {
      // The file this unit picked in this visit is still shown.
    } else {
      // A device path that did not come from a pick in this visit is never read.
      ReleaseMedia();
      mediaType = kind;
    }
  } else {
    ReleaseMedia();
    mediaType = 0;
  }
  // Also covers a rental still on its way: the default stands in until ShowRented replaces it. A
  // default already showing is set again, since its name depends on the category.
  if (!imgMedia || !imgMedia->texture || !shownDefault_.empty()) ShowDefault();
}

void UI_ContentsUnit_Character_Image_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  ReleaseMedia();
  // Ends the visit for the picked file: the same local path bound later no longer matches and
  // shows the default.
  pickedPath_.clear();
}

void UI_ContentsUnit_Character_Image_Edit::RentStored(const std::string& address) {
  if (!iWorldStorage || !imgMedia) return;
  // The callback keeps its own pointer to the storage, so it can give a rental back without
  // touching this unit, which may be gone by then.
  IWorldStorage* storage = iWorldStorage;
  platform::ObjectRef self(&gameObject());
  auto expected = std::make_shared<int>(0);
  std::weak_ptr<int> alive = expected;
  // pendingRent_ is the token's only owner once this method returns, so replacing or resetting it
  // expires the callback's weak pointer. If picture A is requested and the unit is then bound to
  // B, A arrives with an expired token and is returned instead of covering B.
  pendingRent_ = expected;
  storage->RentAsync(
      address, lifetime().Ref(),
      [this, self, alive, storage](IWorldStorage::SpriteUnit unit) {
        // A rental that arrives after the unit moved on, or that brings nothing, goes straight back.
        if (!self || alive.expired() || !unit || !unit->texture) {
          if (unit) storage->Return(unit);
          return;
        }
        ShowRented(unit);
      },
      kStoredMaxSize);
}

void UI_ContentsUnit_Character_Image_Edit::ShowRented(const IWorldStorage::SpriteUnit& unit) {
  // The earlier rental has to go back before its handle is overwritten, or it would never be
  // returned.
  if (spriteUnit && iWorldStorage) iWorldStorage->Return(spriteUnit);
  spriteUnit = unit;
  Apply(unit->texture);
}

std::string UI_ContentsUnit_Character_Image_Edit::DefaultPictureName() const {
  return platform::text::Format("world_setup_{0}", category);
}

void UI_ContentsUnit_Character_Image_Edit::ShowDefault() {
  if (!imgMedia) return;
  auto* host = dynamic_cast<GameManager*>(iGame);
  // The name is recorded even if no texture is found; while it is set, Texture() does not pass the
  // default off as the record's picture.
  shownDefault_ = DefaultPictureName();
  imgMedia->texture = host ? host->GetTexture(shownDefault_) : nullptr;
  if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
}

// Leaves the pairs, mediaType and pickedPath_ alone, so callers set those themselves. Calling it
// again with nothing shown does no harm to the rental count, as spriteUnit is empty after the
// first return.
void UI_ContentsUnit_Character_Image_Edit::ReleaseMedia() {
  // Lets a rental on its way lapse, so that it cannot appear after the release.
  pendingRent_.reset();
  if (mediaType == kVideo && videoPlayer) {
    videoPlayer->Stop();
    videoPlayer->Unload();
  }
  if (spriteUnit) {
    if (iWorldStorage) iWorldStorage->Return(spriteUnit);
    spriteUnit.reset();
  }
  shownDefault_.clear();
  if (imgMedia) imgMedia->texture.reset();
}

void UI_ContentsUnit_Character_Image_Edit::OnOpen() {
  if (!iGameUI) return;
  // The popup arrives later and its result later still; both callbacks test this reference before
  // they use the unit.
  platform::ObjectRef self(&gameObject());
  iGameUI->GetUIAsyc<UI_Popup_ImageSelect>([this, self](UI_Popup_ImageSelect* popup) {
    if (!popup || !self) return;
    popup->Show();
    popup->SetData(Source::Type_WorldCategory);
    popup->onResult = [this, self](Source source) {
      if (self) OnSource(source);
    };
  });
}

void UI_ContentsUnit_Character_Image_Edit::OnSource(Source source) {
  if (mediaType == kVideo && videoPlayer && videoPlayer->IsPlaying()) {
    videoPlayer->Pause();
    // While this is set, Update does not resume a visible video behind the picker; OnPicked clears
    // it.
    pausedForPick_ = true;
  }
  switch (source) {
    case Source::FromQZ_Wide:
    case Source::FromQZ_BL: {
      const std::string link = TxtMgr::Get(kLinkKey);
      if (IsWebAddress(link))
        platform::Runtime::Instance().device().OpenURL(link);
      else
        Debug::LogError("The character maker's link is not a web address: " + link);
      auto* app = dynamic_cast<IGameApplication*>(iGame);
      FirebaseAgent::Instance().LogEvent(
          "goto_tavik_link",
          std::vector<platform::AnalyticsParameter>{{"user", iUser ? iUser->NickNameForTracking() : std::string()},
                                                    {"fm_from", app ? app->InflowRoute() : std::string()}});
      return;
    }
    case Source::FromAIimage_Wide:
      if (auto* world = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr) world->GoToAIimage();
      return;
    case Source::FromAlbum_BL:
    case Source::FromAlbum_BR:
    case Source::FromAlbum_Wide: {
      IGameUI* ui = iGameUI;
      Utilities::ShowGallery_V2(
          ui,
          [ui] {
            if (ui)
              ui->OpenPopupNormal(TxtMgr::Get("Alert_Image_Select_Fail"), TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
          },
          [this](const std::string& path, const std::optional<std::string>& bytes, platform::MediaKind kind) {
            OnPicked(path, bytes, kind);
          },
          nullptr, kPickMaxSize);
      return;
    }
    default:
      return;
  }
}

void UI_ContentsUnit_Character_Image_Edit::OnPicked(const std::string& path, const std::optional<std::string>& bytes,
                                                    platform::MediaKind kind) {
  // An empty path means that no file was chosen: the pairs stay as they are and a video paused for
  // the pick goes on.
  if (path.empty()) {
    if (pausedForPick_ && videoPlayer) videoPlayer->Resume();
    pausedForPick_ = false;
    return;
  }
  pausedForPick_ = false;
  Apply(kind, path, bytes);
}

void UI_ContentsUnit_Character_Image_Edit::Apply(platform::MediaKind kind, const std::string& path,
                                                 const std::optional<std::string>& bytes) {
  // Comes before the new kind is set: when a picture replaces a video, the old kind still says
  // that the player has to be stopped.
  ReleaseMedia();
  // The enum's number is stored as it is, so it has to agree with kImage (1) and kVideo (2). A
  // picked video writes "2" in pair 0 and its device path under "local" in pair 1.
  mediaType = static_cast<int32_t>(kind);
  AddValue(0, "mediaType", std::to_string(mediaType));
  AddValue(1, kLocal, path);
  // Lets Set recognise this file when the same record is bound again, and keep it on screen
  // instead of releasing it.
  pickedPath_ = path;
  if (mediaType == kVideo) {
    Apply(path, bytes.value_or(std::string()));
    return;
  }
  std::optional<platform::Texture> decoded;
  if (bytes) decoded = platform::DecodeImage(*bytes);
  // Missing bytes and bytes that do not decode both end here.
  if (!decoded) {
    // The pairs stay written; no picture shows until the next pick or binding.
    Debug::LogError("The picked picture does not decode: " + path);
    return;
  }
  Apply(std::make_shared<platform::Texture>(std::move(*decoded)));
}

void UI_ContentsUnit_Character_Image_Edit::Apply(std::shared_ptr<platform::Texture> texture) {
  if (!imgMedia) return;
  imgMedia->texture = std::move(texture);
  imgMedia->color = platform::Color::White();
  // From here on the texture counts as the record's own picture, and Texture() may return it.
  shownDefault_.clear();
  if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
}

void UI_ContentsUnit_Character_Image_Edit::Apply(const std::string& path, std::string bytes) {
  if (!videoPlayer) return;
  videoPlayer->Load(path, std::move(bytes), false);
  if (ratioFitter) ratioFitter->SetAspectRatioFitter_FitInParent();
  videoPlayer->Play(false, nullptr);
}

std::shared_ptr<platform::Texture> UI_ContentsUnit_Character_Image_Edit::Texture() const {
  // For a video the RawImage is the player's surface, so its texture is not handed out as a
  // picture.
  if (!imgMedia || mediaType != kImage || !shownDefault_.empty()) return nullptr;
  return imgMedia->texture;
}

void UI_ContentsUnit_Character_Image_Edit::Update() {
  UI_Page_WorldCategory_Edit_V2* page = UiEdit();
  if (!page || mediaType != kVideo || !videoPlayer || !rtMedia) return;
  // Compares the media with the page's area, so a video scrolled out of view pauses and one
  // scrolled back in resumes.
  const bool visible = Overlaps(rtMedia->worldRect(), page->transform().worldRect());
  // A visible video that was paused for a pick matches neither branch and stays as it is.
  if (visible && !pausedForPick_)
    videoPlayer->Resume();
  else if (!visible)
    videoPlayer->Pause();
}

void UI_ContentsUnit_Character_Image_Edit::BuildParts(platform::GameObject& root,
                                                      UI_ContentsUnit_Character_Image_Edit& unit) {
  using platform::GameObject;
  EditUnitFrame f = EditUnitFrame::Build(root, unit, kSize);
  unit.txtTitle = f.txtTitle;
  unit.txtSub = f.txtSub;
  GameObject* media = parts::Place("RtMedia", f.move, kMediaPos, kMediaSize);
  unit.rtMedia = &media->transform();
  GameObject* picture = parts::Place("ImgMedia", media, {0, 0}, kMediaSize);
  unit.imgMedia = picture->AddComponent<platform::RawImage>();
  unit.ratioFitter = picture->AddComponent<ImageAspectRatioFitter>();
  unit.videoPlayer = picture->AddComponent<ZRVideoPlayer>();
  // The player draws into the same RawImage that shows pictures, so only one of the two can be on
  // screen.
  unit.videoPlayer->rawImage = unit.imgMedia;
  unit.goBasic = parts::Place("GoBasic", media, {0, 0}, kMediaSize);
  unit.goBasic->SetActive(false);
  unit.btnOpen = parts::TextButton("BtnOpen", f.move, {0, -60}, kMediaSize, unit.txtImg);
  // The button covers the whole media area; its image is almost transparent so that the media
  // shows through.
  unit.btnOpen->gameObject().GetComponent<platform::Image>()->color = {1, 1, 1, 0.01f};
  unit.txtSubTitle = parts::Label("TxtSubTitle", f.move, {0, -350});
  unit.txtSubSub = parts::Label("TxtSubSub", f.move, {0, -390});
  platform::Text* playLabel = nullptr;
  unit.btnPlay = parts::TextButton("BtnPlay", media, {0, 0}, {120, 120}, playLabel);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Image_Edit::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_Character_Image_Edit>());
  return root;
}

}  // namespace UI
