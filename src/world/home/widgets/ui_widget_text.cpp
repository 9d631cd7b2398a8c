/*
 * Keeps a typed text with its colour, alignment and style, and carries them between a table row, a
 * saved record and other text widgets. The colour has no field of its own: it lives in txtMain,
 * where the row's colour replaces the template's and a record's colour replaces the row's, so the
 * row has to be applied before the record. Alignment and style are just stored here as codes.
 */
#include "world/home/widgets/ui_widget_text.h"

#include <algorithm>
#include <cmath>

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/widget_text_style.h"

namespace UI {

void UI_Widget_Text::Awake() {
  AbstractWidget::Awake();
  // Taken before a row recolours the label, because DefaultColor falls back to it when the row
  // names no text colour.
  if (txtMain) templateColor = txtMain->color;
  if (txtPlaceholder) txtPlaceholder->text = TxtMgr::Get("TextWidget_placeholder");
  // Brings the label and the placeholder in line with the text held so far, which is empty unless
  // it was set earlier.
  SetText(text);
}

void UI_Widget_Text::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    if (ETCExtension::HasVaue(row->image_color_1)) imgBg->color = row->color_image_1;
  }
  if (txtMain && ETCExtension::HasVaue(row->text_color_1)) txtMain->color = row->color_text_1;
}

// Copies the text and look as they stand now. A widget of another kind gets the base class's
// treatment alone.
void UI_Widget_Text::SetDataForModify(AbstractWidget& other) {
  AbstractWidget::SetDataForModify(other);
  auto* from = dynamic_cast<UI_Widget_Text*>(&other);
  if (!from) return;
  SetText(from->text);
  SetColor(from->Color());
  alignment = from->alignment;
  fontStyle = from->fontStyle;
}

void UI_Widget_Text::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  // Contents hold the text, then the colour without its "#", in the order ToWidgetSaveData writes
  // them: "FF0000FF" is parsed as "#FF0000FF". With fewer than two entries the text and colour
  // stay as they are.
  if (record.contents.size() >= 2) {
    SetText(record.contents[0]);
    // A colour that does not parse leaves the row's.
    if (auto color = ParseTableColor("#" + record.contents[1])) SetColor(*color);
  }
  if (record.options.size() >= 2) {
    alignment = record.options[0];
    fontStyle = record.options[1];
  }
}

void UI_Widget_Text::MakeCaching() { cachedText = txtMain ? txtMain->text : text; }

// Takes the text the other widget stored in its last MakeCaching, not the one it shows now, so
// that call has to come first.
void UI_Widget_Text::SetCachedInfo(AbstractWidget& other) {
  auto* from = dynamic_cast<UI_Widget_Text*>(&other);
  if (!from) return;
  // Switching templates keeps what was typed and takes this template's look.
  SetText(from->cachedText);
  SetColor(DefaultColor());
  alignment = kAlignCenter;
  fontStyle = kStyleNormal;
}

void UI_Widget_Text::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  // The hit image takes touches outside edit mode; SetPreviewMode switches it on again for the
  // editor.
  if (imgHit) imgHit->raycastTarget = !isEditMode;
}

void UI_Widget_Text::SetPreviewMode() {
  AbstractWidget::SetPreviewMode();
  if (imgHit) imgHit->raycastTarget = true;
}

void UI_Widget_Text::SetToDefault() {
  AbstractWidget::SetToDefault();
  SetText("");
  SetColor(DefaultColor());
  alignment = kAlignCenter;
  fontStyle = kStyleNormal;
}

WidgetSaveData UI_Widget_Text::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  record.contents = {txtMain ? txtMain->text : text, ColorToHex(Color())};
  record.options = {alignment, fontStyle};
  return record;
}

std::optional<WidgetTextStyle> UI_Widget_Text::TextStyle() const { return WidgetTextStyle::Of(*this); }

void UI_Widget_Text::OnClickPreview(UI_Popup_Widget& editor) { editor.ShowKeyboard(); }

// The string is kept even without a label, so saving and caching can fall back on it.
void UI_Widget_Text::SetText(const std::string& value) {
  text = value;
  if (txtMain) txtMain->text = value;
  if (txtPlaceholder) txtPlaceholder->gameObject().SetActive(ETCExtension::IsNullOrWhiteSpace(value));
}

// Without a label SetColor has no effect, and the template's colour is what gets saved.
platform::Color UI_Widget_Text::Color() const { return txtMain ? txtMain->color : templateColor; }

void UI_Widget_Text::SetColor(platform::Color color) {
  if (txtMain) txtMain->color = color;
}

platform::Color UI_Widget_Text::DefaultColor() const {
  if (tableData && ETCExtension::HasVaue(tableData->text_color_1)) return tableData->color_text_1;
  return templateColor;
}

std::string UI_Widget_Text::ColorToHex(platform::Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (float channel : {color.r, color.g, color.b, color.a}) {
    // Clamping keeps the value within 0 to 255, so both digit lookups stay in range. A channel of
    // 0.5 gives 127.5, rounds to 128 and is written "80".
    const int value = static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
    hex += kDigits[value >> 4];
    hex += kDigits[value & 15];
  }
  return hex;
}

// The background and the hit image both fill the whole widget; the labels are added after them.
std::unique_ptr<platform::GameObject> UI_Widget_Text::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Text>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Text>();
  platform::GameObject* content = Content(*root);
  const platform::Vector2 size = root->transform().sizeDelta;
  view.imgBg = parts::Place("ImgBg", content, {}, size)->AddComponent<platform::Image>();
  view.imgHit = parts::Place("ImgHit", content, {}, size)->AddComponent<platform::Image>();
  view.txtMain = parts::Label("TxtMain", content);
  view.txtPlaceholder = parts::Label("TxtPlaceholder", content);
  return root;
}

}  // namespace UI
