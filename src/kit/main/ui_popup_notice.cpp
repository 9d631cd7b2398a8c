/*
 * Shows a titled, scrollable picture with an optional link button once the picture has been
 * downloaded. SetData() hides the view, raises the loading cover, lays out the button and starts
 * the download, whose callback hands either outcome to Shown(). Shown() lowers the cover and,
 * given a texture, sizes and shows the view. Close() may come at any time and lowers the cover
 * itself while a download is still running. BuildTemplate() creates the object tree that the
 * view's pointers refer to.
 */
#include "kit/main/ui_popup_notice.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

using platform::GameObject;

namespace {

// Used both as the bar's height and as the gap above the scroll area, which keeps the two flush.
constexpr float kTopBarHeight = 140;
constexpr platform::Vector2 kCloseSize{120, 120};
constexpr platform::Vector2 kOnImageButtonSize{600, 140};

}  // namespace

// iGame is read after the base call, and without a game iFunction stays null, which makes
// OpenLink() do nothing.
void UI_Popup_Notice::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iFunction = iGame ? iGame->GetWorld<IWorldFunction>() : nullptr;
}

// Unpacks a configured notice into plain values, so both overloads share one path.
void UI_Popup_Notice::SetData(const NoticePopupData& data) {
  const ConfigColor& c = data.color_btnBottom;
  SetData(data.title, data.img_url, data.link_url, data.is_btn_on_img, data.txt_btnBottom, {c.r, c.g, c.b, c.a},
          {data.position_btnOnImg.x, data.position_btnOnImg.y});
}

void UI_Popup_Notice::SetData(const std::string& title, const std::string& img_url, const std::string& link_url,
                              bool is_btn_on_img, const std::string& txt_btnBottom, platform::Color colour,
                              platform::Vector2 position) {
  // Kept because the button handlers are subscribed once in Awake() and read the link only at the
  // time of the tap.
  link_url_ = link_url;
  // Shown once the picture is there; the cover takes no touches, so the promotions underneath stay usable.
  Hide();
  if (iGameUI) iGameUI->ShowLoadingUI(false, true);
  if (txtTitle) txtTitle->text = title;
  if (imgMain) imgMain->color = Common::Globals::IMG_LOADING_COLOR;

  // At most one button shows: without a link both flags are false, and with one is_btn_on_img
  // picks exactly one of them.
  const bool hasLink = !link_url.empty();
  const bool onImage = hasLink && is_btn_on_img;
  const bool below = hasLink && !is_btn_on_img;
  if (btnOnImage) {
    btnOnImage->gameObject().SetActive(onImage);
    if (onImage) btnOnImage->transform().anchoredPosition = position;
  }
  if (btnBottom) btnBottom->gameObject().SetActive(below);
  if (below) {
    if (txtBottomBtn) txtBottomBtn->text = txt_btnBottom;
    if (imgBottomBtn) imgBottomBtn->color = colour;
  }
  if (scrollRect) {
    platform::RectTransform& view = scrollRect->transform();
    // The bottom edge is set in both cases, so a view reused without a bottom button drops from
    // 150 back to 0. The left edge is kept.
    view.SetOffsetMin({view.offsetMin().x, below ? kBottomButtonHeight : 0});
  }

  // A repeated SetData() drops the earlier download first, so that an older picture does not land
  // in the new notice.
  download_.Stop();
  if (!iGame) return;
  const std::string url = Common::Globals::ImageUrl() + img_url;
  // The callback runs after this method has returned, so it holds its own copies of the address
  // and the path.
  download_.Start(iGame->SurrogateMono(), url,
                  [this, url, img_url](std::shared_ptr<platform::Texture> texture, const std::string& failure) {
                    if (!texture)
                      Debug::LogErrorFormat("<color=red>[ERROR - Download Texture] - url:{0} => {1}</color>", url,
                                            failure);
                    Shown(std::move(texture), img_url);
                  });
}

// Runs for success and failure alike, so the cover is lowered before the early return; otherwise a
// failed picture would leave it up.
void UI_Popup_Notice::Shown(std::shared_ptr<platform::Texture> texture, const std::string& path) {
  if (iGameUI) iGameUI->HideLoadingUI();
  if (!texture) {
    Debug::Log("img_url:" + path);
    return;
  }
  // Worked out before the texture is moved away below. The cast avoids integer division: 40 by 60
  // gives about 0.67, not 0. A height of zero falls back to a square.
  const float ratio = texture->height > 0 ? static_cast<float>(texture->width) / texture->height : 1;
  if (imgMain) {
    imgMain->color = platform::Color::White();
    imgMain->texture = std::move(texture);
  }
  Show();
  if (fitter) fitter->SetAspectRatio(ratio);
  // The content takes its height from the picture, so the ratio has to be set first. At a width of
  // 600, a ratio of 2/3 makes both 900 high, which is the distance to scroll.
  if (scrollRect && scrollRect->content() && rtfUnit) {
    platform::RectTransform& content = scrollRect->content()->transform();
    content.sizeDelta = {content.sizeDelta.x, rtfUnit->rect().height};
  }
}

void UI_Popup_Notice::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Popup_Notice::OpenLink() {
  // A link from the configuration leaves the app only as a web address, as any external link does.
  if (iFunction) iFunction->ExcuteHomeModuleAction(eHomeModuleActionType::ExternalLink, link_url_, 0, 0, "");
}

void UI_Popup_Notice::Close() {
  // Asked before Stop(), which ends the running state. Once the picture has come or failed,
  // Shown() has already lowered the cover, so it is not lowered a second time.
  if (download_.IsRunning() && iGameUI) iGameUI->HideLoadingUI();
  download_.Stop();
  if (iGameUI)
    iGameUI->DestroyUI(this);
  else
    GameObject::Destroy(&gameObject());
}

void UI_Popup_Notice::Awake() {
  Base::Awake();
  // Both link buttons share one handler, since no more than one of them is active. The
  // subscriptions are tied to lifetime() and end with the view.
  if (btnOnImage) btnOnImage->onClick().Subscribe(lifetime(), [this] { OpenLink(); });
  if (btnBottom) btnBottom->onClick().Subscribe(lifetime(), [this] { OpenLink(); });
  if (btnTopClose) btnTopClose->onClick().Subscribe(lifetime(), [this] { Close(); });
  if (btnTopBar) btnTopBar->onClick().Subscribe(lifetime(), [this] { ScrollToTop(); });
}

// The caller owns the returned root; the view's members are plain pointers into that same tree.
std::unique_ptr<GameObject> UI_Popup_Notice::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* view = root->AddComponent<UI_Popup_Notice>();

  GameObject* bar = GameObject::Create("TopBar", root.get());
  platform::RectTransform& barRt = bar->transform();
  barRt.anchorMin = {0, 1};
  barRt.anchorMax = {1, 1};
  barRt.pivot = {0.5f, 1};
  barRt.sizeDelta = {0, kTopBarHeight};
  bar->AddComponent<platform::Image>();
  view->topBar = bar;
  view->btnTopBar = bar->AddComponent<platform::Button>();
  view->txtTitle = parts::Label("TxtTitle", bar);
  GameObject* close = parts::Place("BtnClose", bar, {0, 0}, kCloseSize);
  close->transform().anchorMin = close->transform().anchorMax = {1, 0.5f};
  close->transform().pivot = {1, 0.5f};
  view->btnTopClose = close->AddComponent<platform::Button>();

  GameObject* scroll = GameObject::Create("ScrollView", root.get());
  platform::RectTransform& scrollRt = scroll->transform();
  scrollRt.Stretch();
  scrollRt.SetOffsetMax({0, -kTopBarHeight});
  auto* scrollRect = scroll->AddComponent<platform::ScrollRect>();
  scrollRect->horizontal = false;
  GameObject* content = GameObject::Create("Content", scroll);
  platform::RectTransform& contentRt = content->transform();
  // Anchored to the top at full width with no height of its own until Shown() copies the
  // picture's.
  contentRt.anchorMin = {0, 1};
  contentRt.anchorMax = {1, 1};
  contentRt.pivot = {0.5f, 1};
  contentRt.sizeDelta = {0, 0};
  scrollRect->SetContent(content);
  scrollRect->SetViewport(scroll);
  view->scrollRect = scrollRect;

  GameObject* unit = GameObject::Create("ContentsUnit", content);
  platform::RectTransform& unitRt = unit->transform();
  unitRt.anchorMin = {0, 1};
  unitRt.anchorMax = {1, 1};
  unitRt.pivot = {0.5f, 1};
  unitRt.sizeDelta = {0, 0};
  view->rtfUnit = &unitRt;
  auto* image = unit->AddComponent<platform::RawImage>();
  image->color = Common::Globals::IMG_LOADING_COLOR;
  view->imgMain = image;
  auto* fitter = unit->AddComponent<platform::AspectRatioFitter>();
  // The anchors fix the width, and the fitter derives the height from the ratio.
  fitter->SetAspectMode(platform::AspectRatioFitter::AspectMode::WidthControlsHeight);
  view->fitter = fitter;
  // A child of the picture, so it scrolls along with it, whereas the bottom button hangs on the
  // root and stays in place.
  GameObject* onImage = parts::Place("BtnOnImage", unit, {0, 0}, kOnImageButtonSize);
  view->btnOnImage = onImage->AddComponent<platform::Button>();
  onImage->SetActive(false);

  GameObject* bottom = GameObject::Create("BtnBottom", root.get());
  platform::RectTransform& bottomRt = bottom->transform();
  bottomRt.anchorMin = {0, 0};
  bottomRt.anchorMax = {1, 0};
  bottomRt.pivot = {0.5f, 0};
  bottomRt.sizeDelta = {0, kBottomButtonHeight};
  view->imgBottomBtn = bottom->AddComponent<platform::Image>();
  view->btnBottom = bottom->AddComponent<platform::Button>();
  view->txtBottomBtn = parts::Label("Text", bottom);
  bottom->SetActive(false);
  return root;
}

}  // namespace UI
