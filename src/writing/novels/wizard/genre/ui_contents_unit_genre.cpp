/*
 * Builds the template of a genre cell and fills it through Init, which keeps the key, title and
 * state and writes the title to the label.
 */
#include "writing/novels/wizard/genre/ui_contents_unit_genre.h"

#include "app/views/template_parts.h"

namespace {

constexpr platform::Vector2 kUnitSize{180, 64};

}  // namespace

namespace UI {

void UI_ContentsUnit_Genre::Init(int32_t idx, const std::string& title, IGameState* state) {
  genreIdx = idx;
  genreTitle = title;
  iGameState = state;
  // textGenre is null until BuildTemplate has set it; Init then still stores the title.
  if (textGenre) textGenre->text = genreTitle;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Genre::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kUnitSize;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_Genre>();
  view->btn = root->AddComponent<platform::Button>();
  view->textGenre = parts::Label("TextGenre", root.get());
  return root;
}

}  // namespace UI
