/*
 * Counts the days to or since a chosen date and shows them as "D-5" or "D+3" with a title. Row
 * data sets the look and empties the title, so it has to come before the saved record, which
 * brings the title, the date and the include-today flag. Records, cached values and copies from
 * another widget pass through SetTitle and SetDate, and SetDate works out the counter. Between
 * widgets and records the date travels as text in DATE_SAVE_FORMAT.
 */
#include "world/home/widgets/ui_widget_dday.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "world/home/widgets/ui_popup_widget.h"

namespace UI {

namespace {

platform::text::LocalDateTime Now() { return platform::Runtime::Instance().LocalNow(); }

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

void UI_Widget_Dday::Awake() {
  AbstractWidget::Awake();
  if (txtEmptyTitle) txtEmptyTitle->text = TxtMgr::Get("DdayWidget_Title");
  // A new widget counts to the moment it was made.
  dday = Now();
}

void UI_Widget_Dday::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg) {
    if (uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
    if (ETCExtension::HasVaue(row->image_color_1)) imgBg->color = row->color_image_1;
  }
  SetTitle("");
  if (ETCExtension::HasVaue(row->text_color_1)) {
    if (txtTitle) txtTitle->color = row->color_text_1;
    if (txtCounter) txtCounter->color = row->color_text_1;
  }
}

void UI_Widget_Dday::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  // A record needs both title and date to be used; without options the title is still taken, but
  // the date and counter stay as they were.
  if (record.contents.size() < 2) return;
  SetTitle(record.contents[0]);
  if (!record.options.empty()) SetDate(record.contents[1], record.options[0] != 0);
}

void UI_Widget_Dday::MakeCaching() {
  cachedTitle = Title();
  cachedDate = DateText();
  cachedIsIncludeToday = isIncludeToday;
}

// Takes the cached values of other, not its live ones, so other needs a MakeCaching call first;
// passing the widget itself brings back its own cached state. A widget of another kind changes
// nothing.
void UI_Widget_Dday::SetCachedInfo(AbstractWidget& other) {
  auto* from = dynamic_cast<UI_Widget_Dday*>(&other);
  if (!from) return;
  SetTitle(from->cachedTitle);
  SetDate(from->cachedDate, from->cachedIsIncludeToday);
}

void UI_Widget_Dday::SetInfos(AbstractWidget& other) {
  auto* from = dynamic_cast<UI_Widget_Dday*>(&other);
  if (!from) return;
  SetTitle(from->Title());
  SetDate(from->DateText(), from->isIncludeToday);
}

void UI_Widget_Dday::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
}

void UI_Widget_Dday::SetToDefault() {
  AbstractWidget::SetToDefault();
  cachedTitle.clear();
  cachedDate.clear();
  cachedIsIncludeToday = false;
  // dday keeps a real day even while the counter is blank, so DateText gives today until a date is
  // set.
  dday = Now();
  SetTitle("");
  if (txtCounter) txtCounter->text.clear();
  if (txtEmptyDate) txtEmptyDate->gameObject().SetActive(true);
}

// The date is not asked for, since dday holds one from Awake on.
bool UI_Widget_Dday::HasAllInputValue() const { return !IsBlank(Title()); }

void UI_Widget_Dday::OnClickPreview(UI_Popup_Widget& editor) { editor.ShowDdayEditor(*this); }

WidgetSaveData UI_Widget_Dday::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  record.contents = {Title(), DateText()};
  record.options = {isIncludeToday ? 1 : 0};
  return record;
}

// The label is the title's only store: without txtTitle a title set is lost and this returns an
// empty string.
std::string UI_Widget_Dday::Title() const { return txtTitle ? txtTitle->text : std::string(); }

void UI_Widget_Dday::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
  if (txtEmptyTitle) txtEmptyTitle->gameObject().SetActive(title.empty());
}

std::string UI_Widget_Dday::DateText() const { return platform::text::FormatDate(dday, DATE_SAVE_FORMAT); }

void UI_Widget_Dday::SetDate(const std::string& date, bool includeToday) {
  isIncludeToday = includeToday;
  if (txtEmptyDate) txtEmptyDate->gameObject().SetActive(date.empty());
  const platform::Result<platform::text::LocalDateTime> target = platform::text::ReadDate(date);
  // An unreadable date blanks the counter and leaves dday as it was.
  if (!target.ok()) {
    if (txtCounter) txtCounter->text.clear();
    return;
  }
  // The target date at the current hour and minute; the count is whole calendar days, so the kept date never moves
  // to the next day however late it is set.
  const platform::text::LocalDateTime now = Now();
  dday = *target;
  dday.hour = now.hour;
  dday.minute = now.minute;
  dday.second = 0;
  dday.millisecond = 0;
  dday.dayOfWeek = -1;
  const int64_t days = platform::text::DaysBetweenDates(now, dday);
  std::string counter;
  // days is negative once the date has passed. At -3 the text is "D+3", or "D+4" when the day
  // itself counts; at 0 it is "D-0" or "D+1"; at 5 it is "D-5" either way.
  if (days < 0) {
    counter = platform::text::Format("D+{0}", (isIncludeToday ? 1 : 0) - days);
  } else if (days == 0 && isIncludeToday) {
    counter = "D+1";
  } else {
    counter = platform::text::Format("D-{0}", days);
  }
  if (txtCounter) txtCounter->text = counter;
}

std::unique_ptr<platform::GameObject> UI_Widget_Dday::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Dday>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Dday>();
  const platform::Vector2 size = root->transform().sizeDelta;
  // The visible parts hang under HitSwitch, so its one CanvasGroup can switch touches for them all
  // in edit mode. The empty labels share the places of the labels they stand in for.
  platform::GameObject* hits = parts::Place("HitSwitch", Content(*root), {}, size);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  view.imgBg = parts::Place("ImgBg", hits, {}, size)->AddComponent<platform::Image>();
  view.txtTitle = parts::Label("TxtTitle", hits, {0, 16});
  view.txtEmptyTitle = parts::Label("TxtEmptyTitle", hits, {0, 16});
  view.txtCounter = parts::Label("TxtCounter", hits, {0, -14});
  view.txtEmptyDate = parts::Label("TxtEmptyDate", hits, {0, -14});
  return root;
}

}  // namespace UI
