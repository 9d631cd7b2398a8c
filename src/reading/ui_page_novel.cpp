#include "reading/ui_page_novel.h"

#include <string>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/e_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

constexpr platform::Vector2 kEditButtonPosition{400, 800};
constexpr platform::Vector2 kEditButtonSize{220, 100};

}  // namespace

void UI_Page_Novel::Awake() {
  Base::Awake();
  if (btnEditNovel) btnEditNovel->onClick().Subscribe(lifetime(), [this] { EditNovel(); });
}

void UI_Page_Novel::EditNovel() {
  IWorldRouting* routing = iGame ? iGame->GetWorld<IWorldRouting>() : nullptr;
  if (!routing || data_.book.book_key == 0) return;
  routing->Routes().OpenRoute(EGameState::NovelEdit, *routing, {data_.book.book_key});
}

std::unique_ptr<platform::GameObject> UI_Page_Novel::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Novel>();
  platform::Text* label = nullptr;
  page->btnEditNovel = parts::TextButton("BtnEditNovel", root.get(), kEditButtonPosition, kEditButtonSize, label);
  label->text = TxtMgr::Get("Btn_Story_Edit");
  return root;
}

}  // namespace UI
