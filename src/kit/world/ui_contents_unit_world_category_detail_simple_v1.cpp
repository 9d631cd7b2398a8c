/*
 * Shows one entry and fetches its cover lazily. Set stores the entry and marks a cover as due, and
 * Update sends the request on the first frame in which the cover lies over the page panel. Two
 * flags steer this: isUpdatedByForce lets a new entry replace a cover still held, and isAsked_
 * stops a second request for the same entry. Clear, Dispose and OnDestroy lead to the same return
 * of the picture, and BuildTemplate creates the parts the other methods work on.
 */
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"

#include <string>

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kImageSize{300, 300};
constexpr platform::Vector2 kButtonSize{60, 60};
constexpr platform::Vector2 kChoiceSize{50, 50};

}  // namespace

// Without a ui the storage pointer stays null, so this has to run with one before a cover can be
// loaded.
void UI_ContentsUnit_World_CategoryDetail_Simple_V1::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

// Sends nothing itself. Raising isUpdatedByForce gets Update past its check for a held cover, and
// lowering isAsked_ allows one new request.
void UI_ContentsUnit_World_CategoryDetail_Simple_V1::Set(const StudioWorldBuildingData& entry) {
  data = entry;
  if (textTitle) textTitle->text = entry.title;
  isUpdatedByForce = true;
  isAsked_ = false;
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::ShowRemove(bool isShown) {
  if (btnRemove) btnRemove->gameObject().SetActive(isShown);
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::Select(bool isChoice) {
  if (goChoice) goChoice->SetActive(isChoice);
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::Clear() {
  poolUnit.Return();
  if (texCoverImage) texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
  Select(false);
  ShowRemove(false);
  isUpdatedByForce = false;
  isAsked_ = false;
}

// An explicit Dispose is followed by another from OnDestroy; the check makes the second one do
// nothing.
void UI_ContentsUnit_World_CategoryDetail_Simple_V1::Dispose(bool disposing) {
  if (Disposed()) return;
  if (disposing) Clear();
  Base::Dispose(disposing);
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::ScrollToTop() {
  Debug::LogError("UI_ContentsUnit_World_CategoryDetail_Simple_V1.ScrollToTop is not implemented");
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::OnDestroy() { Dispose(true); }

// Measures the cover's rectangle, not the whole unit's, so a unit with just its title over the
// page does not count.
bool UI_ContentsUnit_World_CategoryDetail_Simple_V1::LiesOverPage() const {
  if (!iGameUI || !texCoverImage) return false;
  return RectTransformExtensions::Overlaps(texCoverImage->gameObject().transform(), iGameUI->PageRectTransform());
}

void UI_ContentsUnit_World_CategoryDetail_Simple_V1::Update() {
  if (Disposed() || !data || isAsked_) return;
  // After a cover has arrived the force flag is down and the picture is held, so the frame ends
  // here. After the next Set the flag is up and the held cover no longer stops the request.
  if (!isUpdatedByForce && poolUnit.IsHeld()) return;
  // Returns before isAsked_ is set, so a unit off the page is looked at again each frame and asks
  // as soon as it is scrolled in.
  if (data->img_url.empty() || !LiesOverPage()) return;
  // One request per Set: the one held goes back first, and one that fails waits for the next entry.
  isAsked_ = true;
  // The slot drops an arrival once this unit is gone, so the callback never outlives it.
  poolUnit.Load(iWorldStorage, texCoverImage, data->img_url, kMaxImageSize, false,
                [this, fitter = ratioFitter](platform::RawImage&) {
                  isUpdatedByForce = false;
                  if (fitter) fitter->SetAspectRatioFitter();
                });
}

// Offsets are taken from the middle of the 300 by 360 unit. The cover's y is 180 - 150 = 30, flush
// with the top edge, which leaves the lowest 60 for the title at -150. The remove button sits at
// (120, 150), flush with the top right corner.
std::unique_ptr<GameObject> UI_ContentsUnit_World_CategoryDetail_Simple_V1::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* unit = root->AddComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V1>();
  GameObject* detail = parts::Place("BtnDetail", root.get(), {}, kSize);
  detail->AddComponent<platform::Image>();
  unit->btnDetail = detail->AddComponent<platform::Button>();
  GameObject* cover = parts::Place("TexCoverImage", root.get(), {0, kSize.y / 2 - kImageSize.y / 2}, kImageSize);
  unit->texCoverImage = cover->AddComponent<platform::RawImage>();
  unit->texCoverImage->color = Common::Globals::IMG_LOADING_COLOR;
  unit->ratioFitter = cover->AddComponent<ImageAspectRatioFitter>();
  unit->textTitle = parts::Label("TextTitle", root.get(), {0, -kSize.y / 2 + 30});
  GameObject* remove = parts::Place("BtnRemove", root.get(),
                                    {kSize.x / 2 - kButtonSize.x / 2, kSize.y / 2 - kButtonSize.y / 2}, kButtonSize);
  remove->AddComponent<platform::Image>();
  unit->btnRemove = remove->AddComponent<platform::Button>();
  // The remove button and the marker start hidden, the same state Clear returns them to.
  remove->SetActive(false);
  unit->goChoice = parts::Place("GoChoice", root.get(), {-kSize.x / 2 + 35, kSize.y / 2 - 35}, kChoiceSize);
  unit->goChoice->AddComponent<platform::Image>();
  unit->goChoice->SetActive(false);
  return root;
}

}  // namespace UI
