/*
 * Adds a caption to the thumbnail cell and a second way to fill it, from one item of a package.
 */
#include "world/home/ui_contents_unit_widget_item_small.h"

#include <string>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace UI {

namespace {

// The cell's lower edge is at -150, so the caption is centred 30 below it.
constexpr platform::Vector2 kCaptionPlace{0, -180};

}  // namespace

void UI_ContentsUnit_WidgetItem_Small::SetData(std::shared_ptr<WorldWidgetData> row) {
  // The base stores the row, which is why the caption can be read from widgetData; after a null
  // row the caption stays as it was.
  UI_ContentsUnit_WidgetItem::SetData(row);
  if (txtInfo && widgetData) txtInfo->text = TxtMgr::Get(std::string(widgetData->name));
}

void UI_ContentsUnit_WidgetItem_Small::SetData(const SubItemStructure& sub) {
  // Badge and caption are cleared before the lookup, so an item missing from the catalogue does
  // not keep those of earlier content.
  if (objPrice) objPrice->SetActive(false);
  if (txtInfo) txtInfo->text.clear();
  WorldWidgetCatalogue::Row row = WorldWidgetCatalogue::Loaded().Find(sub.table_key_Mod);
  if (!row) {
    Debug::Log(platform::text::Format("[{0}] - cannot find item!", sub.item_key));
    return;
  }
  // Falls back to image for any category, unlike the base, which does so only for image rows.
  if (iUI) SetMainSprite(iUI->GetSprite(std::string(row->ui_image.empty() ? row->image : row->ui_image)));
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WidgetItem_Small::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  auto* cell = root->AddComponent<UI_ContentsUnit_WidgetItem_Small>();
  AddCellParts(*root, *cell);
  cell->txtInfo = parts::Label("TxtInfo", root.get(), kCaptionPlace);
  return root;
}

}  // namespace UI
