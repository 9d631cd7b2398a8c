/*
 * Shows an image, a title, a description and a button that runs a home-module action, in a module
 * as tall as its content. SetData stores the action, starts the image load and fills the texts;
 * FitHeightAfterLayout corrects the height a frame later. OnEnable repeats that fit, which covers
 * data set while the module was inactive.
 */
#include "home/feed/explore/ui_contents_image_button.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "home/home_module_layout.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

namespace {

using platform::GameObject;

// Holds only until the first fit; from then on the content decides the height.
constexpr float kStartHeight = 600;
constexpr platform::Vector2 kImageSize{1000, 400};
constexpr platform::Vector2 kLabelSize{1000, 60};
constexpr platform::Vector2 kButtonSize{600, 100};
constexpr float kSpacing = 20;

}  // namespace

void UI_Contents_ImageButton::Awake() {
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      if (iWorldFunction) iWorldFunction->ExcuteHomeModuleAction(actionType, link, path_key, world_key, "");
    });
}

void UI_Contents_ImageButton::SetData(const ImageButtonStructure& data) {
  link = data.link_url;
  world_key = data.world_key;
  path_key = data.path_key;
  actionType = static_cast<eHomeModuleActionType>(data.hometablist_type);
  // The ratio goes back to its default before the load, so the shape of the former picture does
  // not stay. The callback fits it again once the new image is there.
  if (ratioFitter) ratioFitter->SetDefaultRatio();
  poolUnit.Load(iWorldStorage, imgMain, data.img_url, kMaxImageSize, true, [fitter = ratioFitter](platform::RawImage&) {
    if (fitter) fitter->SetAspectRatioFitter();
  });
  if (textTitle) textTitle->text = data.title;
  if (textDesc) textDesc->text = data.content;
  if (textBtnAction) textBtnAction->text = data.button_content;
  IsActive = true;
  // An inactive module leaves the fit to OnEnable, which checks IsActive, so the flag is set in
  // either case.
  if (isActiveAndEnabled()) StartRoutine(FitHeightAfterLayout());
}

platform::Routine UI_Contents_ImageButton::FitHeightAfterLayout() {
  co_await platform::NextFrame();
  if (!rtfBg) co_return;
  // The rebuild brings the background's size up to date; without it the next line could read the
  // height from before the new texts.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rtfBg);
  const float height = rtfBg->sizeDelta.y;
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  if (layoutRoot) layoutRoot->preferredHeight = height;
}

void UI_Contents_ImageButton::OnEnable() {
  if (IsActive) StartRoutine(FitHeightAfterLayout());
}

void UI_Contents_ImageButton::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_Contents_ImageButton::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kStartHeight);
  auto* view = root->AddComponent<UI_Contents_ImageButton>();
  view->rtfRoot = &root->transform();
  view->layoutRoot = root->AddComponent<platform::LayoutElement>();
  view->layoutRoot->preferredHeight = kStartHeight;

  GameObject* bg = parts::Place("Bg", root.get(), {}, {kImageSize.x, kStartHeight});
  // Anchor and pivot both lie at the top edge, so the background grows downwards.
  bg->transform().anchorMin = bg->transform().anchorMax = {0.5f, 1};
  bg->transform().pivot = {0.5f, 1};
  bg->AddComponent<platform::Image>();
  auto* column = bg->AddComponent<platform::VerticalLayoutGroup>();
  column->spacing = kSpacing;
  // Sets the background to the column's preferred height, the value that FitHeightAfterLayout
  // passes on to the root.
  bg->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  view->rtfBg = &bg->transform();

  GameObject* image = parts::Place("ImgMain", bg, {}, kImageSize);
  view->imgMain = image->AddComponent<platform::RawImage>();
  view->ratioFitter = image->AddComponent<ImageAspectRatioFitter>();
  view->textTitle = parts::Label("TextTitle", bg);
  view->textTitle->transform().sizeDelta = kLabelSize;
  view->textDesc = parts::Label("TextDesc", bg);
  view->textDesc->transform().sizeDelta = kLabelSize;
  view->btnAction = parts::TextButton("BtnAction", bg, {}, kButtonSize, view->textBtnAction);
  return root;
}

}  // namespace UI
