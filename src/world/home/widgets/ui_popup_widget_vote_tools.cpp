#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_input_field_bottom.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/pickers/date_time_scroller.h"
#include "app/pickers/date_time_scroller_unit.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/vote_item_info.h"
#include "net/messages/vote_property.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/snap_wheel.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "world/home/i_world_home.h"
#include "world/home/widgets/ui_contents_edit_dday.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_vote.h"

// The widget editor's vote and D-day tools: the vote's options and end time, the vote's creation on the backend
// before its widget is placed, and the D-day sheet.

namespace UI {
namespace {

using platform::Routine;
using platform::text::LocalDateTime;
using Option = UI_Widget_Vote::eOption;

// An end time that does not read is this many days from now.
constexpr int kFallbackVoteDays = 10;
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
constexpr std::string_view kTimePattern = "hh:mm tt";
// Seconds are always sent as "00".
constexpr std::string_view kEndPattern = "yyyy-MM-dd HH:mm:00";

constexpr platform::Vector2 kToolsPos{0, -420};
constexpr platform::Vector2 kToolsSize{1080, 300};
constexpr platform::Vector2 kToggleSize{480, 90};
constexpr platform::Vector2 kToggleEndTimePos{-270, 90};
constexpr platform::Vector2 kToggleMultiplePos{270, 90};
constexpr platform::Vector2 kDateRowPos{0, -40};
constexpr platform::Vector2 kDateRowSize{1000, 100};
constexpr platform::Vector2 kDateButtonSize{460, 90};
constexpr platform::Vector2 kDateButtonPos{-250, 0};
constexpr platform::Vector2 kTimeButtonPos{250, 0};
constexpr platform::Vector2 kCheckSize{60, 60};
// The date and time wheels.
constexpr float kWheelStep = 300;
constexpr platform::Vector2 kWheelSize{260, 600};
constexpr platform::Vector2 kWheelEntrySize{260, 100};
constexpr platform::Vector2 kWheelConfirmPos{0, -560};
constexpr platform::Vector2 kWheelConfirmSize{900, 120};
constexpr platform::Color kWheelShade{0, 0, 0, 0.6f};
// A D-day date may lie this many years before or after this year.
constexpr int kDdayYears = 100;

platform::Toggle* MakeToggle(const char* name, platform::GameObject* parent, platform::Vector2 pos,
                             platform::Text*& label) {
  platform::GameObject* go = parts::Place(name, parent, pos, kToggleSize);
  go->AddComponent<platform::Image>();
  auto* toggle = go->AddComponent<platform::Toggle>();
  toggle->graphic = parts::Place("Checkmark", go, {-kToggleSize.x / 2 + 40, 0}, kCheckSize);
  toggle->graphic->AddComponent<platform::Image>()->raycastTarget = false;
  toggle->SetIsOnWithoutNotify(false);
  label = parts::Label("Label", go);
  return toggle;
}

// One wheel entry: its plain and its highlighted text over each other.
std::unique_ptr<platform::GameObject> WheelEntry() {
  auto entry = std::make_unique<platform::GameObject>("Unit");
  entry->transform().sizeDelta = kWheelEntrySize;
  auto* unit = entry->AddComponent<DateTimeScrollerUnit>();
  unit->txtNormal = parts::Label("Normal", entry.get());
  unit->txtSelected = parts::Label("Selected", entry.get());
  return entry;
}

DateTimeScroller* BuildWheels(platform::GameObject& root) {
  platform::GameObject* go = platform::GameObject::Create("DateTimeScroller", &root);
  go->transform().Stretch();
  go->AddComponent<platform::Image>()->color = kWheelShade;
  auto* wheels = go->AddComponent<DateTimeScroller>();
  platform::SnapWheel** slots[] = {&wheels->scrollSnapYear, &wheels->scrollSnapMonth, &wheels->scrollSnapDay};
  const char* names[] = {"Wheel1", "Wheel2", "Wheel3"};
  for (int i = 0; i < 3; ++i) {
    *slots[i] = parts::Place(names[i], go, {kWheelStep * static_cast<float>(i - 1), 0}, kWheelSize)
                    ->AddComponent<platform::SnapWheel>();
  }
  wheels->objUnitYear = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{"Unit", WheelEntry});
  wheels->objUnitMonthDay = wheels->objUnitYear;
  wheels->btnConfirm =
      parts::TextButton("BtnConfirm", go, kWheelConfirmPos, kWheelConfirmSize, wheels->txtConfirmOnBtn);
  go->SetActive(false);
  return wheels;
}

LocalDateTime Now() { return platform::Runtime::Instance().LocalNow(); }

int ErrOf(int err, const std::optional<Http_Ack_Error>& error) { return error ? error->result_code : err; }

}  // namespace

// ---- the template -------------------------------------------------------------------------------------------

void UI_Popup_Widget::AddVoteToolParts(platform::GameObject& root, UI_Popup_Widget& view) {
  platform::GameObject* tools = parts::Place("VoteTools", &root, kToolsPos, kToolsSize);
  view.objVoteTools = tools;
  view.toggleEndTime = MakeToggle("ToggleEndTime", tools, kToggleEndTimePos, view.txtToggleEndTime);
  view.toggleMultiple = MakeToggle("ToggleMultiple", tools, kToggleMultiplePos, view.txtToggleMultiple);
  platform::GameObject* row = parts::Place("DateRow", tools, kDateRowPos, kDateRowSize);
  view.objDateRow = row;
  view.btnVoteDate = parts::TextButton("BtnDate", row, kDateButtonPos, kDateButtonSize, view.txtVoteDate);
  view.btnVoteTime = parts::TextButton("BtnTime", row, kTimeButtonPos, kDateButtonSize, view.txtVoteTime);
  tools->SetActive(false);
  view.uiEditDday = UI_Contents_Edit_Dday::BuildUnder(&root, "EditDday");
  view.uiEditDday->gameObject().SetActive(false);
  view.dateTimeScroller = BuildWheels(root);
}

// ---- the vote tools -----------------------------------------------------------------------------------------

void UI_Popup_Widget::InitVoteTools() {
  if (txtToggleEndTime) txtToggleEndTime->text = TxtMgr::Get("End_Time");
  if (txtToggleMultiple) txtToggleMultiple->text = TxtMgr::Get("Multiple_Select");
  if (toggleEndTime) toggleEndTime->onValueChanged().Subscribe(lifetime(), [this](bool on) { OnToggleEndTime(on); });
  if (toggleMultiple) toggleMultiple->onValueChanged().Subscribe(lifetime(), [this](bool on) { OnToggleMultiple(on); });
  if (btnVoteDate) btnVoteDate->onClick().Subscribe(lifetime(), [this] { OnClickVoteDate(); });
  if (btnVoteTime) btnVoteTime->onClick().Subscribe(lifetime(), [this] { OnClickVoteTime(); });
  if (dateTimeScroller) {
    dateTimeScroller->Init(iGameUI);
    // The wheels report a time with true.
    dateTimeScroller->onSelectDate = [this](const std::string& picked, bool isTime) {
      OnPickVoteDateTime(picked, !isTime);
    };
    dateTimeScroller->gameObject().SetActive(false);
  }
  if (uiEditDday) {
    uiEditDday->InitAfterCreation(iGameUI);
    uiEditDday->onShow = [this](bool shown) { OnShowDdayEditor(shown); };
    uiEditDday->onToggleOption1 = [this](bool on) { OnToggleDdayOption(on); };
    if (ZRInputField* input = uiEditDday->InputField())
      input->OnValueChanged().Subscribe(lifetime(), [this](const std::string& title) { OnDdayTitleChanged(title); });
    if (platform::Button* date = uiEditDday->BtnDate())
      date->onClick().Subscribe(lifetime(), [this] { OnClickDdayDate(); });
    uiEditDday->gameObject().SetActive(false);
  }
}

void UI_Popup_Widget::PrepareVoteTools() {
  if (txtGuide) txtGuide->text = TxtMgr::Get("Vote_Guide");
  const LocalDateTime tomorrow = platform::text::AddDays(Now(), 1);
  if (txtVoteDate) txtVoteDate->text = platform::text::FormatDate(tomorrow, kDatePattern);
  if (txtVoteTime)
    txtVoteTime->text = platform::text::FormatDate(tomorrow, kTimePattern, platform::text::DateCulture::Invariant);
  ResetVoteToggles();
  if (objDateRow) objDateRow->SetActive(false);
  if (objVoteTools) objVoteTools->SetActive(true);
  if (inputFieldBottom) inputFieldBottom->SetLineLimit(1);
  voteFocus = eVoteFocus::None;
  voteFocusIndex = 0;
}

void UI_Popup_Widget::ResetVoteToggles() {
  if (toggleEndTime) toggleEndTime->SetIsOnWithoutNotify(false);
  if (toggleMultiple) toggleMultiple->SetIsOnWithoutNotify(false);
}

bool UI_Popup_Widget::IsVoteEndTimeOn() const { return toggleEndTime && toggleEndTime->isOn(); }
bool UI_Popup_Widget::IsVoteMultipleOn() const { return toggleMultiple && toggleMultiple->isOn(); }

LocalDateTime UI_Popup_Widget::GetVoteEndTime() const {
  const std::string text =
      (txtVoteDate ? txtVoteDate->text : std::string()) + " " + (txtVoteTime ? txtVoteTime->text : std::string());
  platform::Result<LocalDateTime> read = platform::text::ReadDateTime12(text);
  if (read) return *read;
  Debug::Log("invalid dateTime! - [" + text + "]");
  return platform::text::AddDays(Now(), kFallbackVoteDays);
}

UI_Widget_Vote* UI_Popup_Widget::CurrentVote() const { return dynamic_cast<UI_Widget_Vote*>(CurrentWidget()); }

UI_Widget_Dday* UI_Popup_Widget::CurrentDday() const { return dynamic_cast<UI_Widget_Dday*>(CurrentWidget()); }

bool UI_Popup_Widget::CheckValidVoteData() {
  UI_Widget_Vote* vote = CurrentVote();
  if (!vote) return false;
  if (!vote->HasAllInputValue()) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Invalid_Input_Detail"));
    return false;
  }
  // The wheels take any time; a past end is refused here.
  if (UI_Widget_Vote::HasOption(vote->Option(), Option::EndTime) &&
      platform::text::CompareDateTime(GetVoteEndTime(), Now()) < 0) {
    if (iGameUI) iGameUI->OpenPopupNormal(TxtMgr::Get("Vote_Time_Error"), TxtMgr::Get("Vote_Time_Error_Desc"));
    return false;
  }
  return true;
}

void UI_Popup_Widget::ApplyVoteToolsToPreview(UI_Widget_Vote& preview) {
  preview.SetOption(Option::EndTime, IsVoteEndTimeOn());
  preview.SetOption(Option::MultipleVote, IsVoteMultipleOn());
  preview.SetEndTime(GetVoteEndTime());
}

void UI_Popup_Widget::HookVotePreview(UI_Widget_Vote& preview) {
  preview.onClickTitle.Subscribe(lifetime(), [this](UI_Widget_Vote* vote) {
    vote->SetFocusType(UI_Widget_Vote::eFocusType::Title, 0);
    FocusVoteText(eVoteFocus::Title, 0, vote->TxtTitle() ? vote->TxtTitle()->text : std::string());
  });
  preview.onClickVoteItem.Subscribe(lifetime(), [this](UI_Widget_Vote* vote, int index) {
    UI_Widget_Vote::VoteItem* item = vote->GetVoteItem(index);
    if (!item) return;
    vote->SetFocusType(UI_Widget_Vote::eFocusType::VoteItem, index);
    FocusVoteText(eVoteFocus::VoteItem, index, item->txtTitle ? item->txtTitle->text : std::string());
  });
}

void UI_Popup_Widget::FocusVoteText(eVoteFocus focus, int index, const std::string& text) {
  voteFocus = focus;
  voteFocusIndex = index;
  ZRInputField* field = inputFieldBottom ? inputFieldBottom->InputField() : nullptr;
  if (!field) return;
  // The bottom input takes the focused text and the keyboard comes up.
  field->SetText(text, false);
  inputFieldBottom->gameObject().SetActive(true);
  field->Select();
}

void UI_Popup_Widget::WriteVoteText(const std::string& text) {
  UI_Widget_Vote* vote = CurrentVote();
  if (!vote || voteFocus == eVoteFocus::None) return;
  vote->SetText_ByFocusType(text);
}

void UI_Popup_Widget::OnToggleEndTime(bool isOn) {
  if (objDateRow) objDateRow->SetActive(isOn);
  UI_Widget_Vote* vote = CurrentVote();
  if (!vote) return;
  vote->SetOption(Option::EndTime, isOn);
  if (isOn)
    vote->SetEndTime(GetVoteEndTime());
  else
    vote->SetActiveTimeText(false);
}

void UI_Popup_Widget::OnToggleMultiple(bool isOn) {
  UI_Widget_Vote* vote = CurrentVote();
  if (!vote) return;
  vote->SetOption(Option::MultipleVote, isOn);
  vote->SetEndTime(GetVoteEndTime());
  vote->SetActiveTimeText(UI_Widget_Vote::HasOption(vote->Option(), Option::EndTime));
}

void UI_Popup_Widget::OnClickVoteDate() {
  if (!dateTimeScroller) return;
  // A past end time is refused at confirm, not by the wheels.
  dateTimeScroller->isSkipValidate = true;
  dateTimeScroller->SetupDate(DateTimeScroller::eDateRage::Future);
  dateTimeScroller->gameObject().SetActive(true);
}

void UI_Popup_Widget::OnClickVoteTime() {
  if (!dateTimeScroller) return;
  dateTimeScroller->isSkipValidate = true;
  dateTimeScroller->SetupTime();
  dateTimeScroller->gameObject().SetActive(true);
}

void UI_Popup_Widget::OnPickVoteDateTime(const std::string& picked, bool isDate) {
  if (dateTimeScroller) dateTimeScroller->gameObject().SetActive(false);
  if (IsDdayEditorShown()) {
    if (!isDate || !uiEditDday) return;
    uiEditDday->SetDate(picked);
    OnToggleDdayOption(uiEditDday->IsOnOption1());
    return;
  }
  if (isDate && txtVoteDate) txtVoteDate->text = picked;
  if (!isDate && txtVoteTime) txtVoteTime->text = picked;
  if (UI_Widget_Vote* vote = CurrentVote()) vote->SetEndTime(GetVoteEndTime());
}

platform::RoutineOf<bool> UI_Popup_Widget::SaveVoteWidgetImpl(UI_Widget_Vote* widget) {
  const int32_t worldKey = iHome ? iHome->WorldKey() : 0;
  platform::ObjectRef widgetObject(widget ? &widget->gameObject() : nullptr);
  auto fail = [this](int err) {
    if (iGameUI) iGameUI->HideLoadingUI();
    if (iGame) iGame->HandleCommonError(err);
  };
  if (!widget) co_return false;
  VoteProperty property;
  property.type = widget->Option();
  const LocalDateTime end =
      UI_Widget_Vote::HasOption(widget->Option(), Option::EndTime) ? widget->EndTime() : platform::text::kMaxDateTime;
  const std::string title = widget->TxtTitle() ? widget->TxtTitle()->text : std::string();
  const RequestAnswer<WorldVoteSubjectAdd_Ack> subject =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVoteSubjectAdd, worldKey, title,
                                               property.Write(), platform::text::FormatDate(end, kEndPattern));
  const int subjectErr = subject.ok() ? subject.reply->result.err : ErrOf(-1, subject.error);
  if (subjectErr != 0 || !widgetObject) {
    fail(subjectErr);
    co_return false;
  }
  const int32_t voteKey = subject.reply->world_vote.world_vote_key;
  widget->SetVoteKey(voteKey);
  widget->SetWorldKey(worldKey);

  std::vector<VoteItemInfo> items;
  for (const UI_Widget_Vote::VoteItem& item : widget->VoteItems()) {
    items.push_back({item.txtTitle ? item.txtTitle->text : std::string(), static_cast<int32_t>(items.size())});
  }
  const RequestAnswer<WorldVoteItemAdd_Ack> choices = co_await HttpConnector::Instance().Await(
      &WorldManageRequests::ReqWorldVoteItemAdd, worldKey, voteKey, VoteItemInfo::WriteList(items));
  const int choicesErr = choices.ok() ? choices.reply->result.err : ErrOf(-1, choices.error);
  if (choicesErr != 0 || !widgetObject) {
    fail(choicesErr);
    co_return false;
  }
  widget->SetData(choices.reply->world_vote_list);
  co_return true;
}

// ---- the D-day sheet ----------------------------------------------------------------------------------------

// The D-day keeps its title and date ("yyyy-MM-dd") as its record's two texts and whether the day itself counts as
// its option.
void UI_Popup_Widget::ShowDdayEditor(UI_Widget_Dday& preview) {
  if (!uiEditDday) return;
  const WidgetSaveData record = preview.ToWidgetSaveData();
  uiEditDday->Show(record.contents.size() > 0 ? record.contents[0] : std::string(),
                   record.contents.size() > 1 ? record.contents[1] : std::string());
}

void UI_Popup_Widget::OnDdayTitleChanged(const std::string& title) {
  UI_Widget_Dday* dday = CurrentDday();
  if (!dday) return;
  WidgetSaveData record = dday->ToWidgetSaveData();
  record.contents.resize(std::max<size_t>(record.contents.size(), 2));
  record.contents[0] = title;
  dday->SetData(record);
}

void UI_Popup_Widget::OnClickDdayDate() {
  if (!dateTimeScroller) return;
  const int year = Now().year;
  dateTimeScroller->isSkipValidate = true;
  dateTimeScroller->SetupDate(year - kDdayYears, year + kDdayYears, DateTimeScroller::eDateRage::Range);
  dateTimeScroller->gameObject().SetActive(true);
}

void UI_Popup_Widget::OnToggleDdayOption(bool isOn) {
  UI_Widget_Dday* dday = CurrentDday();
  if (!dday || !uiEditDday) return;
  WidgetSaveData record = dday->ToWidgetSaveData();
  record.contents.resize(std::max<size_t>(record.contents.size(), 2));
  record.contents[1] = uiEditDday->TextDate();
  record.options = {isOn ? 1 : 0};
  dday->SetData(record);
}

void UI_Popup_Widget::OnShowDdayEditor(bool isShown) {
  if (objListSheet) objListSheet->SetActive(!isShown);
}

bool UI_Popup_Widget::IsDdayEditorShown() const { return uiEditDday && uiEditDday->gameObject().activeSelf(); }

}  // namespace UI
