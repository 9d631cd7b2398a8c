/*
 * Shows a title above a scrolling strip of genre chips. SetData takes the genres from the world
 * data and routes chip taps to OnClickGenre, which marks the chip and then tells the listener.
 * Selecting from code marks the chip without a report.
 */
#include "home/story/ui_contents_unit_title_with_genre.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "net/messages/book_writing_messages.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kCellHeight = 180;
constexpr float kTitleHeight = 80;
constexpr float kStripHeight = 80;
constexpr int kTitleFontSize = 36;

}  // namespace

int UI_ContentsUnit_TitleWithGenre::SetData(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
  auto* data = iGame ? iGame->GetWorld<IWorldData>() : nullptr;
  // Held in a local so that the list outlives the SetGenres call, which gets only a raw pointer,
  // null when there is no world data.
  auto genres = data ? data->StoryGenre() : nullptr;
  return UI_ContentsUnit_Tag::SetGenres(unitGenre, genres.get(), [this](int key) { OnClickGenre(key); });
}

void UI_ContentsUnit_TitleWithGenre::SetSelectGenre(int genre_key) {
  UI_ContentsUnit_Tag::Select(unitGenre, genre_key);
}

void UI_ContentsUnit_TitleWithGenre::OnClickGenre(int genre_key) {
  SetSelectGenre(genre_key);
  // Calls a copy, so the listener may replace onClickGenre while it is running.
  if (auto click = onClickGenre) click(genre_key);
}

std::unique_ptr<GameObject> UI_ContentsUnit_TitleWithGenre::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {0, kCellHeight};
  auto* cell = root->AddComponent<UI_ContentsUnit_TitleWithGenre>();
  cell->isLoopCell = false;

  GameObject* title = GameObject::Create("TxtTitle", root.get());
  platform::RectTransform& titleRt = title->transform();
  // Both anchors sit on the top edge, so the title stretches with the cell's width and keeps its
  // fixed height.
  titleRt.anchorMin = {0, 1};
  titleRt.anchorMax = {1, 1};
  titleRt.pivot = {0.5f, 1};
  titleRt.sizeDelta = {0, kTitleHeight};
  cell->txtTitle = title->AddComponent<platform::Text>();
  cell->txtTitle->fontSize = kTitleFontSize;

  UI_ContentsUnit_Tag::Strip strip =
      UI_ContentsUnit_Tag::BuildStrip(root.get(), "ScrollGenre", kChipSlotCount, kStripHeight);
  cell->scrollGenre = strip.scroll;
  cell->unitGenre = std::move(strip.chips);
  return root;
}

UI_ContentsUnit_TitleWithGenre* UI_ContentsUnit_TitleWithGenre::BuildUnder(GameObject* parent, std::string name) {
  // Checked before building, since the finished tree needs a parent to take ownership of it.
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_TitleWithGenre>();
}

}  // namespace UI
