/*
 * Slides up a full-screen viewer with one picture or one video and takes it down again. A picture
 * comes from the caller or is first downloaded and decoded, and both ways end in the Show that
 * takes a texture; a video is drawn by the video player into the same image box. Hide starts a
 * routine that slides out, unloads the video, lets go of the texture and destroys the viewer
 * before it raises onClose. The mode flags set by the Show overloads tell that routine whether to
 * destroy the pixels or only drop the reference.
 */
#include "app/popups/ui_popup_media_player.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_video_player.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "net/web_request.h"
#include "platform/device/device.h"
#include "platform/http/document_limits.h"
#include "platform/image/image_decoder.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input/pinch_detector.h"
#include "platform/scene/input/pinch_zoom_area.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/tween/tween.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Routine;

// The media box before the fitter scales it: the reference screen.
constexpr platform::Vector2 kMediaBox{1080, 1920};
// Halfway between the pinch area's smallest and largest zoom: the half-size box shows at full size.
constexpr float kStartScale = 0.5f;

// The host keeps multi-touch off; only the viewer's pinch needs it.
void SetMultiTouch(bool on) {
  if (platform::Runtime* rt = platform::Runtime::TryInstance()) rt->device().SetMultiTouch(on);
}

// Gives up a texture's pixels now, whoever else still points at it.
void DestroyTexture(const std::shared_ptr<platform::Texture>& texture) {
  if (!texture) return;
  // Swapping with an empty temporary frees the buffer at once, whereas clear() would keep its
  // capacity. Other holders keep a valid texture object, now 0 x 0 and without pixels.
  std::vector<unsigned char>().swap(texture->pixels);
  texture->width = 0;
  texture->height = 0;
}

GameObject* CentredBox(const char* name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = kMediaBox;
  return go;
}

}  // namespace

void UI_Popup_MediaPlayer::Awake() {
  Base::Awake();
  // Destroy does nothing without iGameUI, so a viewer that woke up without one takes it from the
  // running game manager.
  if (!iGameUI)
    if (GameManager* host = GameManager::Instance()) Base::InitAfterCreation(host);
  if (uiTop) uiTop->onClose = [this] { Hide(); };
}

// Covers the ways out that do not pass through JobHide, such as deactivating the object directly.
void UI_Popup_MediaPlayer::OnDisable() { SetMultiTouch(false); }

void UI_Popup_MediaPlayer::Show(const std::string& name, const std::string& url,
                                std::shared_ptr<platform::Texture> worldBg) {
  Base::Show();
  isVideoMode = false;
  PrepareSlide();
  // The texture overload that follows the download leaves this flag alone, so JobHide still finds
  // it set and destroys the downloaded pixels. Title, slide and picture wait for that overload
  // too.
  isNotPoolUsed = true;
  StartRoutine(JobShowDownloaded(name, url, std::move(worldBg)));
}

// The arguments are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first co_await.
Routine UI_Popup_MediaPlayer::JobShowDownloaded(std::string name, std::string url,
                                                std::shared_ptr<platform::Texture> worldBg) {
  platform::Task<WireResponse> request = WebRequest::Get(url, kDownloadTimeoutSeconds);
  const WireResponse response = co_await request;
  std::optional<platform::Texture> picture;
  if (!WebRequest::Failed(response, platform::kMaxPictureBytes)) picture = platform::DecodeImage(response.body);
  // A failed request and a body that does not decode both leave picture empty. Nothing has slid in
  // yet, so the viewer is destroyed directly, without a slide-out.
  if (!picture) {
    Destroy();
    co_return;
  }
  picture->name = std::filesystem::path(url).stem().string();
  Show(name, std::make_shared<platform::Texture>(std::move(*picture)), std::move(worldBg));
}

void UI_Popup_MediaPlayer::Show(const std::string& name, std::shared_ptr<platform::Texture> texture,
                                std::shared_ptr<platform::Texture> worldBg) {
  Base::Show();
  isVideoMode = false;
  PrepareSlide();
  ShowTitle(name);
  PlaySlideIn();
  if (imgMedia) imgMedia->texture = std::move(texture);
  FitMedia();
  if (scrl) scrl->SetNormalizedScale(kStartScale);
  if (imgWorldBg) {
    imgWorldBg->texture = worldBg;
    // Showing again without a background clears the old texture and hides its object, so nothing
    // is left over from the picture before.
    imgWorldBg->gameObject().SetActive(worldBg != nullptr);
    if (worldBg && ratioFitterWorldBg) ratioFitterWorldBg->SetAspectRatioFitter();
  }
  UpdatePinchContent();
  SetMultiTouch(true);
}

void UI_Popup_MediaPlayer::Show(const std::string& name, const std::string& url, std::function<void()> onClosed) {
  Base::Show();
  isVideoMode = true;
  onClose = std::move(onClosed);
  PrepareSlide();
  ShowTitle(name);
  PlaySlideIn();
  if (videoPlayer) videoPlayer->Load(url, {}, false);
  FitMedia();
  UpdatePinchContent();
  if (videoPlayer) videoPlayer->Play(false, nullptr);
}

void UI_Popup_MediaPlayer::PrepareSlide() {
  // Warp fills in the starting point below the screen, and the tween leads from there to the
  // origin. An existing tween is reused when the viewer is shown again.
  platform::Vector3 from;
  Warp(ETweenDirection::Bottom_Top, from);
  tp = Extensions::GetOrAddTweenPosition(gameObject(), from, {0, 0, 0}, duration);
}

void UI_Popup_MediaPlayer::ShowTitle(const std::string& name) {
  if (!uiTop) return;
  uiTop->Initialize(iGameUI);
  uiTop->SetData_LeftTextTitleOnly(name, true);
}

void UI_Popup_MediaPlayer::PlaySlideIn() {
  if (!tp) return;
  tp->duration = duration;
  // Rewinds first, so a viewer that is shown again enters from the start of the slide.
  tp->SetFactor(0);
  tp->PlayForward();
}

void UI_Popup_MediaPlayer::FitMedia() {
  if (!ratioFitter) return;
  // With reducedSize 0.5 the 1080 x 1920 box becomes 540 x 960. A 200 x 100 picture has to cover
  // it, so it is scaled to 960 high and thus 1920 wide.
  ratioFitter->Initialize(reducedSize);
  ratioFitter->SetAspectRatioFitter();
}

void UI_Popup_MediaPlayer::UpdatePinchContent() {
  // The rebuild has to come before the rect is read, and FitMedia before both; otherwise the pinch
  // area would get the size of an earlier layout.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(CachedRectTransform());
  if (scrl && rtMedia) scrl->SetContentSize(rtMedia->rect().size());
}

void UI_Popup_MediaPlayer::Hide() {
  // A second close while sliding out would close (and report) twice.
  if (hiding_.IsRunning()) return;
  // The slide-out outlives the viewer's own activity, so it runs on the host.
  platform::Component& runner = iGame ? iGame->SurrogateMono() : static_cast<platform::Component&>(*this);
  hiding_ = runner.StartRoutine(JobHide());
}

Routine UI_Popup_MediaPlayer::JobHide() {
  SetMultiTouch(false);
  // An inactive viewer's tween never runs, so there is nothing to wait for.
  if (tp && gameObject().activeInHierarchy()) {
    Routine slideOut = PlayReverse_TP(true);
    co_await slideOut;
  }
  if (videoPlayer) {
    videoPlayer->Stop();
    videoPlayer->Unload();
  }
  if (imgMedia) {
    // When neither flag is set the texture is the caller's, and only the viewer's reference is
    // dropped, with the pixels left as they are.
    if (isVideoMode || isNotPoolUsed) DestroyTexture(imgMedia->texture);
    imgMedia->texture.reset();
  }
  Base::Hide();
  // The callback moves into a local so that it can run after Destroy without touching the viewer.
  // Running last, it finds the viewer already handed over for destruction and may open the next
  // one.
  std::function<void()> closed = std::move(onClose);
  onClose = nullptr;
  Destroy();
  if (closed) closed();
}

void UI_Popup_MediaPlayer::Destroy() {
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<GameObject> UI_Popup_MediaPlayer::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 1};
  auto* view = root->AddComponent<UI_Popup_MediaPlayer>();

  GameObject* bg = CentredBox("ImgWorldBg", root.get());
  view->imgWorldBg = bg->AddComponent<platform::RawImage>();
  view->ratioFitterWorldBg = bg->AddComponent<ImageAspectRatioFitter>();
  view->ratioFitterWorldBg->img = view->imgWorldBg;
  bg->SetActive(false);

  GameObject* scroll = GameObject::Create("Scrl", root.get());
  scroll->transform().Stretch();
  view->detector = scroll->AddComponent<platform::PinchDetector>();
  view->scrl = scroll->AddComponent<platform::PinchZoomArea>();
  view->scrl->detector = view->detector;
  GameObject* content = GameObject::Create("Content", scroll);
  view->scrl->content = &content->transform();
  view->scrl->SetNormalizedScale(kStartScale);

  GameObject* media = CentredBox("ImgMedia", content);
  view->imgMedia = media->AddComponent<platform::RawImage>();
  view->rtMedia = &media->transform();
  view->ratioFitter = media->AddComponent<ImageAspectRatioFitter>();
  view->ratioFitter->img = view->imgMedia;

  GameObject* video = GameObject::Create("VideoPlayer", root.get());
  view->videoPlayer = video->AddComponent<ZRVideoPlayer>();
  // The video draws into the picture's own image, which is why fitting and release work on
  // imgMedia in both modes.
  view->videoPlayer->rawImage = view->imgMedia;

  view->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "UiTop");
  return root;
}

}  // namespace UI
