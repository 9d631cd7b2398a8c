/*
 * Lays category records out as tiles, four to a row, and sizes the module to fit them. SetTitle
 * comes before SetData, because the title decides whether tiles are filled as tags. SetData
 * reuses, adds or hides tiles, places them and sets the grid's height; DelayAdjustSizeImpl then
 * carries that height to the root and the layout element a frame later. A tap comes back through
 * OnClickUnit and goes on to the world interface.
 */
#include "home/feed/explore/ui_contents_hm_category.h"

#include <algorithm>
#include <string>

#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "home/feed/explore/ui_contents_unit_hm_category.h"
#include "home/home_module_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr int kColumns = 4;
constexpr float kTileSpacing = 20;
constexpr int kTitleFontSize = 36;

// Matches a substring, so "Hot Tags" and "TAG" count, and so does "Vintage". The Korean word is
// searched for in the untouched title.
bool TitleMeansTags(const std::string& title) {
  if (title.find("태그") != std::string::npos) return true;
  std::string lower = title;
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // and the bytes of Korean text can be negative as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("tag") != std::string::npos;
}

}  // namespace

void UI_Contents_HM_Category::SetTitle(const std::string& title) {
  if (textTitle) textTitle->text = title;
  // Read only while tiles are filled, so a title set after SetData does not alter the tiles
  // already shown.
  isTag = TitleMeansTags(title);
}

void UI_Contents_HM_Category::SetData(const std::vector<HomeModuleCategoryStucture>& datas) {
  const platform::OwnerRef self = Ref();
  for (size_t i = 0; i < datas.size(); ++i) {
    // An index within units reuses that tile and shows it again in case a shorter fill hid it; an
    // index past the end appends a new one. With one tile at hand, six records add five.
    if (i < units.size()) {
      if (units[i]) units[i]->gameObject().SetActive(true);
    } else if (rtfGrid) {
      auto* copy = UI_ContentsUnit_HM_Category::BuildUnder(&rtfGrid->gameObject(),
                                                           std::string(UI_ContentsUnit_HM_Category::kTypeName));
      copy->gameObject().SetAsLastSibling();
      units.push_back(copy);
    }
    UI_ContentsUnit_HM_Category* tile = i < units.size() ? units[i] : nullptr;
    // Null when the slot is empty or there is no grid to build in; that record is then passed
    // over.
    if (!tile) continue;
    tile->Init(iGame);
    tile->SetData(datas[i], isTag);
    tile->onClick = platform::BindToOwner<UI_ContentsUnit_HM_Category*>(
        self, [this](UI_ContentsUnit_HM_Category* unit) { OnClickUnit(unit); });
  }
  // Leftover tiles are hidden and stay in units, ready for a longer fill.
  for (size_t i = datas.size(); i < units.size(); ++i)
    if (units[i]) units[i]->gameObject().SetActive(false);
  // The grid's rows: tiles fill the columns left to right, top down.
  if (rtfGrid) {
    const platform::Vector2 tile = UI_ContentsUnit_HM_Category::kSize;
    const float width = rtfGrid->sizeDelta.x;
    for (size_t i = 0; i < datas.size() && i < units.size(); ++i) {
      if (!units[i]) continue;
      // Index 5 lands in column 1 of row 1, the second tile of the second row.
      const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
      units[i]->transform().anchorMin = units[i]->transform().anchorMax = {0.5f, 1};
      units[i]->transform().anchoredPosition = {-width / 2 + tile.x / 2 + column * (tile.x + kTileSpacing),
                                                -tile.y / 2 - row * (tile.y + kTileSpacing)};
    }
    // Rounds up to whole rows: 6 records give (6 + 3) / 4 = 2. The last row has no gap after it,
    // so with tiles 240 high the grid is 2 * 260 - 20 = 500, and no records give 0 instead of a
    // negative height.
    const size_t rows = (datas.size() + kColumns - 1) / kColumns;
    rtfGrid->sizeDelta.y = rows == 0 ? 0 : static_cast<float>(rows) * (tile.y + kTileSpacing) - kTileSpacing;
  }
  // A hidden module starts no routine here; IsActive, set next, makes OnEnable start it later.
  if (isActiveAndEnabled()) StartRoutine(DelayAdjustSizeImpl());
  IsActive = true;
}

// Reads the grid's height after the wait, so if several fills fall in one frame the last one
// counts. A grid of 500 makes the module 500 + 90 + 10 = 600.
platform::Routine UI_Contents_HM_Category::DelayAdjustSizeImpl() {
  co_await platform::NextFrame();
  if (!rtfGrid) co_return;
  const float height = rtfGrid->sizeDelta.y + kTitleHeight + kBottomMargin;
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  if (layout) layout->preferredHeight = height;
}

void UI_Contents_HM_Category::OnEnable() {
  if (IsActive) StartRoutine(DelayAdjustSizeImpl());
}

// Passes on the record's own title, not the text shown on the tile, which may carry a hash.
void UI_Contents_HM_Category::OnClickUnit(UI_ContentsUnit_HM_Category* unit) {
  if (!unit || !unit->Data || !iWorldFunction) return;
  const HomeModuleCategoryStucture& data = *unit->Data;
  iWorldFunction->ExcuteHomeModuleAction(static_cast<eHomeModuleActionType>(data.hometablist_type), data.link_url,
                                         data.path_key, 0, data.title);
}

std::unique_ptr<GameObject> UI_Contents_HM_Category::BuildTemplate() {
  // Four tiles and the three gaps between them. SetData reads this width back to place the columns
  // and changes only the height.
  const float width = kColumns * UI_ContentsUnit_HM_Category::kSize.x + (kColumns - 1) * kTileSpacing;
  const float gridHeight = UI_ContentsUnit_HM_Category::kSize.y;
  auto root = HomeModuleLayout::Root(std::string(kTypeName), gridHeight + kTitleHeight + kBottomMargin);
  auto* view = root->AddComponent<UI_Contents_HM_Category>();
  view->rtfRoot = &root->transform();
  view->layout = root->AddComponent<platform::LayoutElement>();
  view->layout->preferredHeight = root->transform().sizeDelta.y;
  view->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  GameObject* grid = parts::Place("Grid", root.get(), {0, -kTitleHeight}, {width, gridHeight});
  grid->transform().anchorMin = grid->transform().anchorMax = {0.5f, 1};
  // With the pivot on the top edge, a taller grid grows downwards and its top stays right under
  // the title band.
  grid->transform().pivot = {0.5f, 1};
  view->rtfGrid = &grid->transform();
  view->units.push_back(UI_ContentsUnit_HM_Category::BuildUnder(grid));
  return root;
}

}  // namespace UI
