/*
 * Keeps the state of a cover choice in the scene itself: a tab or the next button is on when its
 * On object is active, and IsMyCover and IsReady read just that. Set fills the strip with tiles
 * that arrive later through a callback. The tab, mark and picture changes do not work out the next
 * button again, so whoever makes one must call Verify afterwards. BuildTemplate makes the whole
 * tree and leaves it with the own-cover tab on and next off.
 */
#include "writing/editor/legacy/ui_contents_upload_cover.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "services/utilities/utilities.h"
#include "writing/editor/legacy/ui_contents_upload_cover_unit.h"

namespace {

constexpr platform::Vector2 kBlockSize{1000, 1100};
constexpr platform::Vector2 kTabSize{300, 90};
constexpr platform::Vector2 kCoverSize{480, 720};
constexpr platform::Vector2 kStripSize{1000, 320};
constexpr platform::Vector2 kNextSize{900, 110};

}  // namespace

namespace UI {

using platform::GameObject;

// The starting state: own cover on, offered covers off, next off. The holder is found as the
// picture's parent, and a fitter already on the picture is used again rather than doubled.
void UI_Contents_Upload_Cover::Awake() {
  Base::Awake();
  ActiveMyCover();
  DeactiveOfficialCover();
  DeactivateNext();
  if (imgMyCover) {
    if (GameObject* parent = imgMyCover->gameObject().parent()) rtMyCover = &parent->transform();
    ratioFitter = imgMyCover->gameObject().GetOrAddComponent<platform::AspectRatioFitter>();
  }
}

// Does nothing without a host or a strip. Tiles are added to those already there, so a second call
// lengthens the strip instead of replacing it.
void UI_Contents_Upload_Cover::Set(const std::vector<IllustUrlStructure>& data) {
  if (!iGameUI || !hScrlRect || !hScrlRect->content()) return;
  platform::RectTransform* strip = &hScrlRect->content()->transform();
  const platform::OwnerRef self = Ref();
  for (const IllustUrlStructure& illust : data) {
    // The callback may run after Set has returned, so it takes its own copy of the illustration,
    // not a reference into data. The strip is a plain pointer into this block, good only while the
    // block lives, hence the check before any use.
    iGameUI->PopUIAsync<UI_Contents_Upload_Cover_Unit>(
        strip, [this, self, strip, illust](UI_Contents_Upload_Cover_Unit* tile) {
          // A tile that arrives for a block that is gone is left alone.
          if (!tile || !self.Alive()) return;
          Units.push_back(tile);
          platform::LayoutRebuilder::MarkLayoutForRebuild(*strip);
          tile->Set(illust);
        });
  }
}

// Next is turned off first, so the early return leaves it off. The own tab needs a picture; the
// offered tab needs a marked tile, even if the own tab is on as well. With both tabs off nothing
// is asked for and next lights.
void UI_Contents_Upload_Cover::Verify() {
  DeactivateNext();
  if (IsMyCover() && (!imgMyCover || !imgMyCover->texture)) return;
  const bool officialOn = goOfficialCoverOn && goOfficialCoverOn->activeSelf();
  const bool marked = std::any_of(Units.begin(), Units.end(),
                                  [](const UI_Contents_Upload_Cover_Unit* tile) { return tile->IsReady(); });
  if (marked || !officialOn) ActivateNext();
}

// Switches only this tab's two markers. It neither turns the other tab off nor shows or hides the
// holder and the strip, so the caller must do those itself.
void UI_Contents_Upload_Cover::ActiveMyCover() {
  if (goMyCoverOn) goMyCoverOn->SetActive(true);
  if (goMyCoverOff) goMyCoverOff->SetActive(false);
}

void UI_Contents_Upload_Cover::DeactiveMyCover() {
  if (goMyCoverOn) goMyCoverOn->SetActive(false);
  if (goMyCoverOff) goMyCoverOff->SetActive(true);
}

void UI_Contents_Upload_Cover::ActiveOfficialCover() {
  if (goOfficialCoverOn) goOfficialCoverOn->SetActive(true);
  if (goOfficialCoverOff) goOfficialCoverOff->SetActive(false);
}

// Turns the offered tab off and leaves the tiles' marks alone; the near namesake
// DeactivateOfficialCover does the reverse.
void UI_Contents_Upload_Cover::DeactiveOfficialCover() {
  if (goOfficialCoverOn) goOfficialCoverOn->SetActive(false);
  if (goOfficialCoverOff) goOfficialCoverOff->SetActive(true);
}

void UI_Contents_Upload_Cover::DeactivateOfficialCover() {
  for (UI_Contents_Upload_Cover_Unit* tile : Units) tile->Deactivate();
}

void UI_Contents_Upload_Cover::ActivateNext() {
  if (goNextOn) goNextOn->SetActive(true);
  if (goNextOff) goNextOff->SetActive(false);
}

void UI_Contents_Upload_Cover::DeactivateNext() {
  if (goNextOn) goNextOn->SetActive(false);
  if (goNextOff) goNextOff->SetActive(true);
}

void UI_Contents_Upload_Cover::ShowUploadImage() {
  if (goUploadImg) goUploadImg->SetActive(true);
}

void UI_Contents_Upload_Cover::HideUploadImage() {
  if (goUploadImg) goUploadImg->SetActive(false);
}

// The caption changes even when there is no picture to fit. The holder's height rules and the
// width follows the picture's shape: in the 720-high holder a 300 × 600 picture shows 360 wide.
void UI_Contents_Upload_Cover::SetAspectRatioFitter() {
  if (txtMyCover) txtMyCover->text = TxtMgr::Get("Change_Photo");
  if (!imgMyCover || !rtMyCover) return;
  Utilities::SetAspectRatioFitter(imgMyCover, platform::AspectRatioFitter::AspectMode::HeightControlsWidth,
                                  rtMyCover->rect().height, ratioFitter);
}

std::unique_ptr<GameObject> UI_Contents_Upload_Cover::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  // Lays two pictures of the tab's full size on one button and hands them back through on and off;
  // the state calls at the end choose which one shows.
  const auto tab = [&](const char* name, float x, GameObject*& on, GameObject*& off) {
    platform::Text* label = nullptr;
    platform::Button* button = parts::TextButton(name, root.get(), {x, 500}, kTabSize, label);
    on = parts::Place("On", &button->gameObject(), {}, kTabSize);
    on->AddComponent<platform::Image>();
    off = parts::Place("Off", &button->gameObject(), {}, kTabSize);
    off->AddComponent<platform::Image>();
    return button;
  };
  GameObject *myOn = nullptr, *myOff = nullptr, *officialOn = nullptr, *officialOff = nullptr;
  platform::Button* my = tab("BtnMyCover", -170, myOn, myOff);
  platform::Button* official = tab("BtnOfficialCover", 170, officialOn, officialOff);

  GameObject* holder = parts::Place("MyCover", root.get(), {0, 80}, kCoverSize);
  GameObject* picture = parts::Place("ImgMyCover", holder, {}, kCoverSize);
  auto* image = picture->AddComponent<platform::RawImage>();
  platform::Text* caption = nullptr;
  platform::Button* upload =
      parts::TextButton("BtnUploadCover", holder, {0, -kCoverSize.y / 2 + 40}, kTabSize, caption);
  GameObject* hint = parts::Place("GoUploadImg", holder, {}, {120, 120});
  hint->AddComponent<platform::Image>();

  GameObject* stripView = parts::Place("HScrlRect", root.get(), {0, 80}, kStripSize);
  auto* strip = stripView->AddComponent<platform::ScrollRect>();
  strip->horizontal = true;
  GameObject* content = GameObject::Create("Content", stripView);
  // The content hangs on the strip's left edge at its full height. Its width starts at 0 and comes
  // from the fitter, which follows the row of tiles, so it grows to the right as tiles arrive.
  content->transform().anchorMin = {0, 0};
  content->transform().anchorMax = {0, 1};
  content->transform().pivot = {0, 0.5f};
  content->transform().sizeDelta = {0, 0};
  auto* row = content->AddComponent<platform::HorizontalLayoutGroup>();
  row->spacing = 20;
  content->AddComponent<platform::ContentSizeFitter>()->horizontalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  strip->SetContent(content);

  platform::Text* nextLabel = nullptr;
  platform::Button* next = parts::TextButton("BtnNext", root.get(), {0, -480}, kNextSize, nextLabel);
  GameObject* nextOn = parts::Place("On", &next->gameObject(), {}, kNextSize);
  nextOn->AddComponent<platform::Image>();
  GameObject* nextOff = parts::Place("Off", &next->gameObject(), {}, kNextSize);
  nextOff->AddComponent<platform::Image>();

  auto* view = root->AddComponent<UI_Contents_Upload_Cover>();
  view->btnMyCover = my;
  view->btnOfficialCover = official;
  view->btnUploadCover = upload;
  view->btnNext = next;
  view->goMyCoverOn = myOn;
  view->goMyCoverOff = myOff;
  view->goOfficialCoverOn = officialOn;
  view->goOfficialCoverOff = officialOff;
  view->goUploadImg = hint;
  view->goNextOn = nextOn;
  view->goNextOff = nextOff;
  view->hScrlRect = strip;
  view->imgMyCover = image;
  view->txtMyCover = caption;
  // The component was added before its parts were set: the state it starts in is set again here.
  view->ActiveMyCover();
  view->DeactiveOfficialCover();
  view->DeactivateNext();
  // Awake finds these two only through imgMyCover, which was still null when the component was
  // added, so they are set by hand.
  view->rtMyCover = &holder->transform();
  view->ratioFitter = picture->AddComponent<platform::AspectRatioFitter>();
  return root;
}

}  // namespace UI
