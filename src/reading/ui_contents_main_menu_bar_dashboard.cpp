/*
 * Builds a dashboard's top bar, with a back button and a title image. BuildUnder creates it under
 * a parent, Initialize then supplies the title sprite, and a back tap goes to whatever onClickBack
 * holds at that moment, or does nothing if it is empty.
 */
#include "reading/ui_contents_main_menu_bar_dashboard.h"

#include <memory>
#include <utility>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {
constexpr platform::Vector2 kBackPos{-470, 0};
constexpr platform::Vector2 kBackSize{100, 100};
constexpr platform::Vector2 kTitleSize{360, 60};
}  // namespace

void UI_Contents_MainMenuBar_Dashboard::Awake() {
  if (btnBack)
    btnBack->onClick().Subscribe(lifetime(), [this] {
      // A copy: the call may take this bar down.
      if (std::function<void()> back = onClickBack) back();
    });
}

void UI_Contents_MainMenuBar_Dashboard::Initialize(IGameUI* ui) {
  if (imgTitle && ui) imgTitle->sprite = ui->GetSprite(kTitleSprite);
}

UI_Contents_MainMenuBar_Dashboard* UI_Contents_MainMenuBar_Dashboard::BuildUnder(platform::GameObject* parent,
                                                                                 std::string name) {
  if (!parent) return nullptr;
  // Built apart and then adopted, so that the bar wakes with its fields set.
  auto tree = std::make_unique<platform::GameObject>(std::move(name));
  platform::GameObject* bar = tree.get();
  platform::RectTransform& rt = bar->transform();
  // Pins the bar to the parent's top edge at full width: a zero width delta adds nothing to the
  // stretched anchors, and the top pivot makes kHeight extend downwards.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5f, 1};
  rt.sizeDelta = {0, kHeight};
  platform::GameObject* back = parts::Place("BtnBack", bar, kBackPos, kBackSize);
  back->AddComponent<platform::Image>();
  platform::Button* btnBack = back->AddComponent<platform::Button>();
  platform::Image* imgTitle = parts::Place("ImgTitle", bar, {}, kTitleSize)->AddComponent<platform::Image>();
  auto* view = bar->AddComponent<UI_Contents_MainMenuBar_Dashboard>();
  view->btnBack = btnBack;
  view->imgTitle = imgTitle;
  // Ownership moves to the parent here; the returned view is a plain pointer into that tree.
  parent->Adopt(std::move(tree));
  return view;
}

}  // namespace UI
