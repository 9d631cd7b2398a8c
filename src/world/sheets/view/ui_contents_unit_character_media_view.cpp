/*
 * Shows a unit's picture or video in a shared image, with block overlays above it and a default
 * picture when no media is up. SetMedia reads the component's contents, checks the stored path
 * through WorldImageAddress and hands it to RentPicture or PlayVideo. Those two record picturePath
 * and videoUrl, which OpenMedia, Update and Unset later read to tell what is shown.
 * InitAfterCreation has to bind the picture slot before a picture is rented, and Unset clears the
 * recorded state so that the view can take another component.
 */
#include "world/sheets/view/ui_contents_unit_character_media_view.h"

#include <charconv>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/zr_video_player.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_media_player.h"
#include "app/views/card_parts.h"
#include "content/assets/asset_manager.h"
#include "kit/world/world_image_address.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

// The whole text has to be a number that fits: "2" gives 2, while "", "2x", " 2" and an
// overflowing value give 0.
int32_t DecimalOrZero(const std::string& text) {
  int32_t n = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, n);
  return ec == std::errc() && at == end ? n : 0;
}

// Touching edges count as overlap: a box from x 0 to 100 overlaps one that starts at x 100.
bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

void SetActive(platform::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

// The slot gets the storage, the image and the fitter later, through Bind in InitAfterCreation.
UI_ContentsUnit_Character_Media_View::UI_ContentsUnit_Character_Media_View() : spriteUnit(this) {}

void UI_ContentsUnit_Character_Media_View::Awake() {
  UI_ContentsUnit_View::Awake();
  if (imgMedia) imgMedia->color = Common::Globals::IMG_LOADING_COLOR;
}

// Bind runs even without a ui; iWorldStorage is then still null unless an earlier call set it.
void UI_ContentsUnit_Character_Media_View::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_View::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
  spriteUnit.Bind(iWorldStorage, imgMedia, ratioFitter);
}

void UI_ContentsUnit_Character_Media_View::BindButtons() {
  // Ending the lifetime (unbinding) lapses its token, which lets the next binding subscribe again.
  if (!buttonsBound_.expired()) return;
  // The weak token marks this binding as subscribed. A second call in the same lifetime returns
  // above, so one tap does not push its action twice.
  buttonsBound_ = lifetime().Token();
  const auto on = [this](platform::Button* button, eWorldDetailAction action) {
    if (button) button->onClick().Subscribe(lifetime(), [this, action] { Push(action); });
  };
  // Element 0 and element 1 of a pair push the same action, so the receiver cannot tell from it
  // which overlay was up.
  for (size_t i = 0; i < 2; ++i) {
    on(btnBlockAskAdmin[i], eWorldDetailAction::Ask);
    on(btnBlockAskReport[i], eWorldDetailAction::Ask);
    on(btnBlockDetailAdmin[i], eWorldDetailAction::BlockReson);
  }
  if (btnView) btnView->onClick().Subscribe(lifetime(), [this] { OpenMedia(); });
}

// A block of 0 hides the chosen element, 1 shows its report part and 2 its admin part.
// SetBlockObj(true, 2) turns on objBlock[1] and objBlockAdmin[1] and turns off objBlockReport[1].
void UI_ContentsUnit_Character_Media_View::SetBlockObj(bool existImage, int32_t block) {
  blockForPicture = existImage;
  const size_t i = existImage ? 1 : 0;
  SetActive(objBlock[i], block != 0);
  SetActive(objBlockAdmin[i], block == 2);
  SetActive(objBlockReport[i], block == 1);
}

// Pair 0 holds the media type as its value; pair 1 holds the kind of path as its key and the path
// as its value. An empty key in pair 1 means a unit without media, which takes overlay element 0.
// With no pairs at all the unit counts as a picture, and the page's image may stand in. A path
// that WorldImageAddress::Of turns down rents and plays nothing, so the last step falls back to
// the default picture.
void UI_ContentsUnit_Character_Media_View::SetMedia(bool pageFallback) {
  if (!data.contentList.empty()) {
    mediaType = DecimalOrZero(GetValue(0));
    const std::string k = GetKey(1);
    const std::string path = GetValue(1);
    if (k.empty()) {
      SetBlockObj(false, blockType);
    } else if (mediaType == kMediaPicture) {
      // A "local" pair names a file on the writer's device: nothing this device may read.
      if (k == "s3")
        if (auto address = WorldImageAddress::Of(path)) RentPicture(*address, kMaxRentSize, false);
      SetBlockObj(true, blockType);
    } else {
      // A type that is neither picture nor video, such as the 0 of an unreadable number, also
      // lands in this branch: it loads nothing but still takes overlay element 1.
      if (mediaType == kMediaVideo && !path.empty())
        if (auto address = WorldImageAddress::Of(path)) PlayVideo(*address);
      SetBlockObj(true, blockType);
    }
  } else {
    mediaType = kMediaPicture;
    const std::string& pageImage = param.data.img_url;
    if (pageFallback && !pageImage.empty()) {
      if (auto address = WorldImageAddress::Of(pageImage)) RentPicture(*address, kMaxRentSize, true);
      SetBlockObj(true, blockType);
    } else {
      SetBlockObj(false, blockType);
    }
  }
  // The test looks at the texture and not at picturePath, so a rented picture that has not arrived
  // yet also gets the default one underneath. A video sets videoUrl beforehand and is left alone.
  if (imgMedia && !imgMedia->texture && videoUrl.empty()) ShowDefaultPicture();
}

// The address is kept from the request on, before the picture arrives. OpenMedia therefore asks
// the slot as well before it opens the player.
void UI_ContentsUnit_Character_Media_View::RentPicture(const std::string& address, int maxSize, bool) {
  picturePath = address;
  spriteUnit.Show(address, maxSize, Common::Globals::IMG_LOADING_COLOR);
}

// The number comes from the param of the current Set: a categoryKey of 2 gives "world_setup_2".
std::string UI_ContentsUnit_Character_Media_View::DefaultPictureName() const {
  return platform::text::Format("world_setup_{0}", param.categoryKey);
}

void UI_ContentsUnit_Character_Media_View::ShowDefaultPicture() {
  // The name is recorded before the image is tested, so ShowsDefaultPicture answers true even for
  // a view without an image.
  defaultPicture = DefaultPictureName();
  if (!imgMedia) return;
  imgMedia->texture = AssetManager::Instance().LoadTexture(defaultPicture);
  // White replaces the loading colour once there is a texture; when the load yields none, the
  // colour stays.
  if (imgMedia->texture) imgMedia->color = platform::Color::White();
}

void UI_ContentsUnit_Character_Media_View::PlayVideo(const std::string& address) {
  // Set before the player is tested: a view without its own player can still open the video in the
  // popup, and SetMedia puts up no default picture.
  videoUrl = address;
  if (!videoPlayer) return;
  videoPlayer->Load(address, std::string(), false);
  videoPlayer->Play(true, nullptr);
}

// A video goes before a picture. The view's own player stops before the popup opens and starts
// again from the popup's callback.
void UI_ContentsUnit_Character_Media_View::OpenMedia() {
  if (!iGameUI) return;
  if (!videoUrl.empty()) {
    if (videoPlayer) videoPlayer->Stop();
    auto* player = iGameUI->ShowUI<UI_Popup_MediaPlayer>();
    if (!player) return;
    // The callback may run after this view's object is gone, so it tests the reference before it
    // touches a member. The videoUrl test covers an Unset that came in between.
    platform::ObjectRef self(&gameObject());
    player->Show(MediaTitle(), videoUrl, [this, self] {
      if (self && videoPlayer && !videoUrl.empty()) videoPlayer->Play(true, nullptr);
    });
    return;
  }
  // The address alone is not enough: the picture must have arrived in the slot. A default picture
  // sets no picturePath, so a tap on it opens nothing.
  if (picturePath.empty() || !spriteUnit.unit()) return;
  if (auto* player = iGameUI->ShowUI<UI_Popup_MediaPlayer>())
    player->Show(MediaTitle(), picturePath, std::shared_ptr<platform::Texture>());
}

// Keeps a video running while its box overlaps the host popup's rectangle and pauses it once it
// has scrolled out. Both rectangles are in world space, so the two objects need not share a
// parent.
void UI_ContentsUnit_Character_Media_View::Update() {
  if (videoUrl.empty() || !videoPlayer || !videoPlayer->IsReady() || !rtMedia) return;
  Base* popup = HostPopup();
  if (!popup) return;
  if (Overlaps(rtMedia->worldRect(), popup->CachedRectTransform().worldRect()))
    videoPlayer->Resume();
  else
    videoPlayer->Pause();
}

void UI_ContentsUnit_Character_Media_View::Unset() {
  spriteUnit.Return();
  picturePath.clear();
  defaultPicture.clear();
  // videoUrl tells whether this view loaded a video, so it must not be cleared before this test.
  if (!videoUrl.empty() && videoPlayer) {
    videoPlayer->Stop();
    videoPlayer->Unload();
  }
  // SetMedia looks for an empty texture to decide on the default picture; a texture left here
  // would show up under the next component.
  if (imgMedia) imgMedia->texture.reset();
  videoUrl.clear();
  blockForPicture = false;
}

void UI_ContentsUnit_Character_Media_View::BuildMediaParts(UI_ContentsUnit_Character_Media_View& view,
                                                           platform::GameObject* parent, platform::Vector2 pos,
                                                           platform::Vector2 size) {
  using parts::Place;
  platform::GameObject* media = Place("RtMedia", parent, pos, size);
  view.rtMedia = &media->transform();
  view.imgMedia = parts::WebPicture("ImgMedia", media, {}, size, view.ratioFitter);
  view.videoPlayer = media->AddComponent<ZRVideoPlayer>();
  // The player draws into the same image that pictures use, so a view has a single media surface
  // for both.
  view.videoPlayer->rawImage = view.imgMedia;
  view.btnView = Place("BtnView", media, {}, size)->AddComponent<platform::Button>();
  static constexpr platform::Vector2 kButton{200, 60};
  // The overlays take the place and size of the media box and are created after it, under the same
  // parent. They start inactive until SetBlockObj turns them on, and the index ends their name, as
  // in "ObjBlock0" and "ObjBlock1".
  for (size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    const auto overlay = [&](const char* name) {
      platform::GameObject* go = Place(name, parent, pos, size);
      go->SetName(name + n);
      go->SetActive(false);
      return go;
    };
    view.objBlock[i] = overlay("ObjBlock");
    view.objBlockReport[i] = overlay("ObjBlockReport");
    view.objBlockAdmin[i] = overlay("ObjBlockAdmin");
    const auto button = [&](const char* name, platform::GameObject* under, float x) {
      platform::GameObject* go = Place(name, under, {x, 0}, kButton);
      go->SetName(name + n);
      return go->AddComponent<platform::Button>();
    };
    view.btnBlockAskReport[i] = button("BtnBlockAskReport", view.objBlockReport[i], 0);
    // The two admin buttons stand at x -100 and 100. With a width of 200 they lie side by side
    // around the middle, while the single report button sits in the centre.
    view.btnBlockAskAdmin[i] = button("BtnBlockAskAdmin", view.objBlockAdmin[i], -kButton.x / 2);
    view.btnBlockDetailAdmin[i] = button("BtnBlockDetailAdmin", view.objBlockAdmin[i], kButton.x / 2);
  }
}

// A view destroyed without an Unset still gives its rented picture back, before the base class
// tears down.
void UI_ContentsUnit_Character_Media_View::OnDestroy() {
  spriteUnit.Return();
  UI_ContentsUnit_View::OnDestroy();
}

}  // namespace UI
