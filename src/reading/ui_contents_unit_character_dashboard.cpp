/*
 * Fills one ranked character unit and swaps its portrait through poolUnit. Initialize gives the
 * pool its storage, SetData returns the old picture and asks for the new one, and OnDestroy
 * returns the last.
 */
#include "reading/ui_contents_unit_character_dashboard.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "services/world/globals.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{180, 320};
constexpr platform::Vector2 kPortraitSize{160, 200};
}  // namespace

void UI_ContentsUnit_Character_Dashboard::Initialize(IGameUI* ui) {
  // Without a UI the pool's storage is set to null.
  poolUnit.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_Character_Dashboard::SetData(int rank, const std::optional<PopularCharacterStructure>& entry) {
  gameObject().SetActive(entry.has_value());
  // Hiding the unit does not return its portrait; the next entry or OnDestroy does that.
  if (!entry) return;
  if (txtNumber) txtNumber->text = std::to_string(rank);
  if (txtWorldTitle) txtWorldTitle->text = entry->world_nm;
  if (txtName) txtName->text = entry->title;
  // The old picture goes back before the new one is asked for, so imgMain is free for the next
  // load, and the loading colour is set in between.
  poolUnit.Return(imgMain);
  if (imgMain) imgMain->color = Common::Globals::IMG_LOADING_COLOR;
  poolUnit.Load(imgMain, entry->img_url, Ref(), kPortraitMaxSize, [this] {
    // The height test keeps the division away from zero, and the casts keep the fraction: a
    // picture 300 wide and 400 high gives 0.75.
    if (imageFitter && imgMain && imgMain->texture && imgMain->texture->height > 0)
      imageFitter->SetAspectRatio(static_cast<float>(imgMain->texture->width) /
                                  static_cast<float>(imgMain->texture->height));
  });
}

void UI_ContentsUnit_Character_Dashboard::OnDestroy() { poolUnit.Return(imgMain); }

platform::GameObject* UI_ContentsUnit_Character_Dashboard::BuildUnder(platform::GameObject* parent, const char* name,
                                                                      platform::Vector2 pos) {
  platform::GameObject* unit = parts::Place(name, parent, pos, kSize);
  auto* view = unit->AddComponent<UI_ContentsUnit_Character_Dashboard>();
  platform::GameObject* portrait = parts::Place("ImgMain", unit, {0, 40}, kPortraitSize);
  view->imgMain = portrait->AddComponent<platform::RawImage>();
  view->imageFitter = portrait->AddComponent<platform::AspectRatioFitter>();
  view->txtNumber = parts::Label("TxtNumber", unit, {-60, 130});
  view->txtWorldTitle = parts::Label("TxtWorldTitle", unit, {0, -90});
  view->txtName = parts::Label("TxtName", unit, {0, -130});
  return unit;
}

}  // namespace UI
