/*
 * Builds genre chips and keeps their widths in step with their text. A chip holds two looks, of
 * which SetSelected activates one; that active flag is the only record of the selection. SetGenres
 * fills a row of chips and selects the first through Select, while BuildStrip creates the
 * scrolling row with its chips still hidden. Widths are refitted after each change and again in
 * every LateUpdate.
 */
#include "home/ui_contents_unit_tag.h"

#include <algorithm>

#include "app/lists/custom_scroll_rect.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kChipHeight = 64;
// Room left and right of the name inside a look.
constexpr float kTextPadding = 24;
constexpr int kFontSize = 26;
constexpr float kChipSpacing = 12;

// A look: a background as wide as its label, anchored at the chip's left edge.
GameObject* Look(const char* name, GameObject* parent, platform::Text** label) {
  GameObject* look = GameObject::Create(name, parent);
  platform::RectTransform& rt = look->transform();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {0, 1};
  rt.pivot = {0, 0.5f};
  // Stretched to the chip's height with the pivot on the left, so a wider look grows to the right.
  // The width is padding only until Fit measures the text.
  rt.sizeDelta = {2 * kTextPadding, 0};
  // The background takes no part in hit tests; the button sits on the chip's root.
  look->AddComponent<platform::Image>()->raycastTarget = false;
  GameObject* text = GameObject::Create("Txt", look);
  text->transform().Stretch();
  *label = text->AddComponent<platform::Text>();
  (*label)->fontSize = kFontSize;
  return look;
}

// A text 100 wide gives 100 + 2 * 24 = 148; a missing label leaves the 48 of padding.
float LookWidth(const platform::Text* text) { return (text ? text->preferredWidth() : 0) + 2 * kTextPadding; }

}  // namespace

void UI_ContentsUnit_Tag::Awake() {
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // Works on a copy, so the handler may replace onClick while it runs.
      if (auto click = onClick) click(genreKey_);
    });
}

void UI_ContentsUnit_Tag::SetData(int genre_key, const std::string& genre_name) {
  genreKey_ = genre_key;
  // Both looks get the name, so a later change of selection needs no new text.
  if (txtOn) txtOn->text = genre_name;
  if (txtOff) txtOff->text = genre_name;
  Fit();
}

// The looks must be switched before Fit, which asks IsSelected which of them sets the chip's
// width.
void UI_ContentsUnit_Tag::SetSelected(bool isSelected) {
  if (rtfResizableOn) rtfResizableOn->gameObject().SetActive(isSelected);
  if (rtfResizableOff) rtfResizableOff->gameObject().SetActive(!isSelected);
  Fit();
}

void UI_ContentsUnit_Tag::Fit() {
  if (rtfResizableOn) rtfResizableOn->sizeDelta.x = LookWidth(txtOn);
  if (rtfResizableOff) rtfResizableOff->sizeDelta.x = LookWidth(txtOff);
  platform::RectTransform* shown = IsSelected() ? rtfResizableOn : rtfResizableOff;
  // The exact comparison is enough because the next line copies this very value: while the width
  // holds, the LateUpdate calls leave the root untouched.
  if (!rtfRoot || !shown || rtfRoot->sizeDelta.x == shown->sizeDelta.x) return;
  rtfRoot->sizeDelta.x = shown->sizeDelta.x;
}

int UI_ContentsUnit_Tag::SetGenres(const std::vector<UI_ContentsUnit_Tag*>& chips, const std::vector<GenreInfo>* genres,
                                   const std::function<void(int)>& onClick) {
  if (!genres || genres->empty()) return 0;
  const size_t shown = std::min(genres->size(), chips.size());
  for (size_t i = 0; i < chips.size(); ++i) {
    UI_ContentsUnit_Tag* chip = chips[i];
    // A null chip still uses up its index, so the genre at that place is not shown and the later
    // ones do not move up.
    if (!chip) continue;
    chip->gameObject().SetActive(i < shown);
    // Hidden chips keep their old key and handler; they get new ones when a later call shows them.
    if (i >= shown) continue;
    chip->SetData((*genres)[i].tag_genre_key, (*genres)[i].genre_nm);
    chip->onClick = onClick;
  }
  const int first = genres->front().tag_genre_key;
  // Has to follow the loop, because Select skips chips that are not active yet.
  Select(chips, first);
  // Chips shown now take their places in the row at once.
  if (!chips.empty() && chips.front() && chips.front()->transform().parent())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*chips.front()->transform().parent());
  return first;
}

// Chips are matched by key, so two shown chips with the same key are both selected, and a key that
// no chip has leaves all shown chips unselected.
void UI_ContentsUnit_Tag::Select(const std::vector<UI_ContentsUnit_Tag*>& chips, int genre_key) {
  for (UI_ContentsUnit_Tag* chip : chips)
    if (chip && chip->gameObject().activeSelf()) chip->SetSelected(chip->GenreKey() == genre_key);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Tag::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {2 * kTextPadding, kChipHeight};
  auto* chip = root->AddComponent<UI_ContentsUnit_Tag>();
  chip->rtfRoot = &root->transform();
  chip->btnAction = root->AddComponent<platform::Button>();
  chip->rtfResizableOn = &Look("On", root.get(), &chip->txtOn)->transform();
  chip->rtfResizableOff = &Look("Off", root.get(), &chip->txtOff)->transform();
  // Leaves only the Off look active, so IsSelected is false from the start, and gives the chip its
  // first fitted width.
  chip->SetSelected(false);
  return root;
}

UI_ContentsUnit_Tag::Strip UI_ContentsUnit_Tag::BuildStrip(GameObject* parent, std::string name, int chipCount,
                                                           float height) {
  Strip strip;
  GameObject* area = GameObject::Create(std::move(name), parent);
  platform::RectTransform& areaRt = area->transform();
  areaRt.anchorMin = {0, 0};
  areaRt.anchorMax = {1, 0};
  areaRt.pivot = {0.5f, 0};
  areaRt.sizeDelta = {0, height};
  strip.scroll = area->AddComponent<CustomScrollRect>();
  strip.scroll->horizontal = true;
  strip.scroll->vertical = false;
  GameObject* content = GameObject::Create("Content", area);
  platform::RectTransform& contentRt = content->transform();
  contentRt.anchorMin = {0, 0};
  contentRt.anchorMax = {0, 1};
  contentRt.pivot = {0, 0.5f};
  auto* row = content->AddComponent<platform::HorizontalLayoutGroup>();
  row->spacing = kChipSpacing;
  row->childAlignment = platform::TextAnchor::MiddleLeft;
  // The content takes its width from the row of chips, so the scroll range follows the genres
  // shown.
  content->AddComponent<platform::ContentSizeFitter>()->horizontalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  strip.scroll->SetContent(content);
  for (int i = 0; i < chipCount; ++i) {
    UI_ContentsUnit_Tag* chip = BuildUnder(content, "UnitGenre" + std::to_string(i));
    // Chips stay hidden until SetGenres has a genre for them.
    chip->gameObject().SetActive(false);
    strip.chips.push_back(chip);
  }
  return strip;
}

// The parent takes ownership of the new chip, so the returned pointer is only borrowed. Without a
// parent nothing is built.
UI_ContentsUnit_Tag* UI_ContentsUnit_Tag::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Tag>();
}

}  // namespace UI
