/*
 * Shows a vote with its title, end time and choices, and turns the choices into percentage bars
 * once the user has voted or the vote has ended. A saved record holds just the two keys; setting
 * it starts Load, which fetches the vote, fills the fields and finishes with SetState, which picks
 * the open or the result look. In the editor, typed text goes to the focused field, and the
 * contents move between widgets through MakeCaching with SetCachedInfo, or through SetInfos. The
 * option flags have to be set before SetEndTime, which reads them.
 */
#include "world/home/widgets/ui_widget_vote.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"
#include "net/world_manage_requests.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"
#include "platform/text/half_even_rounding.h"
#include "world/home/i_world_home.h"

namespace UI {

namespace {

using platform::text::LocalDateTime;

// Room kept right of a choice title for its percentage, and the voted mark's width.
constexpr float kPercentRoom = 60;
constexpr float kVotedMarkRoom = 11;
constexpr float kItemHeight = 26;
// Awake reads this width back from the first choice as the title width of an open vote.
constexpr float kItemTitleWidth = 80;

// The vote's settings as the backend keeps them.
struct VotePropertyRecord : msg::Record {
  // A set of eOption flags, which becomes the widget's option mask.
  int32_t type = 0;
  std::string data;
  LD_FIELDS(msg::Record, type, data)
};

// Tests for emptiness alone, so a title of one blank still hides its placeholder.
bool HasText(std::string_view text) { return !text.empty(); }

// The share of the bar value in whole percent, halves to the even neighbour.
std::string PercentText(float barValue) {
  // A bar at 0.125 is 12.5 percent and reads "12%", one at 0.375 is 37.5 and reads "38%". Each
  // share is rounded by itself, so the labels need not add up to 100: three equal choices read 33%
  // each.
  const double percent = platform::text::RoundHalfToEven(static_cast<double>(barValue) * 100.0);
  return platform::text::Format("{0}%", static_cast<int>(percent));
}

// One vote of three gives 0.333 and "33%". A total of zero gives an empty bar instead of a
// division by zero.
void ShowBar(UI_Widget_Vote::VoteItem& item, int32_t count, int64_t total) {
  const float value = total > 0 ? static_cast<float>(static_cast<double>(count) / static_cast<double>(total)) : 0.f;
  // Bars never react to touch: enabled only while their value is set.
  if (item.slider) {
    item.slider->SetEnabled(true);
    item.slider->SetValue(value);
    item.slider->SetEnabled(false);
  }
  // Reads the value back from the slider, so the label agrees with what the bar shows.
  if (item.txtPercent) item.txtPercent->text = PercentText(item.slider ? item.slider->value() : value);
}

}  // namespace

// A property that cannot be read counts as having no options set.
int32_t UI_Widget_Vote::OptionOfProperty(std::string_view property) {
  VotePropertyRecord record;
  if (!msg::ReadJson(property, record).ok()) return static_cast<int32_t>(eOption::None);
  return record.type;
}

void UI_Widget_Vote::Awake() {
  AbstractWidget::Awake();
  if (!voteItems.empty()) {
    const VoteItem& first = voteItems.front();
    // The first choice is measured for all of them. A bar 200 wide would leave 140 for the title
    // beside the percentage, and 129 when the voted mark is shown too.
    if (first.txtTitle) ITEM_TEXT_DEFAULT_WIDTH = first.txtTitle->transform().sizeDelta.x;
    if (first.slider) ITEM_TEXT_MAX_WIDTH = first.slider->transform().sizeDelta.x - kPercentRoom;
    ITEM_TEXT_MAX_WIDTH_WITH_ICON = ITEM_TEXT_MAX_WIDTH - kVotedMarkRoom;
  }
  for (size_t i = 0; i < voteItems.size(); ++i) {
    VoteItem& item = voteItems[i];
    // The handler captures the index by value, as the loop variable is gone by the time of a tap.
    const int index = static_cast<int>(i);
    if (item.btnVote)
      item.btnVote->onClick().Subscribe(lifetime(), [this, index] { onClickVoteItem.OnNext(this, index); });
    if (item.txtTitlePlaceholder) item.txtTitlePlaceholder->text = TxtMgr::Get("Vote_Item_Title");
  }
  if (btnEnd) btnEnd->onClick().Subscribe(lifetime(), [this] { onClickForceExpire.OnNext(this); });
  if (btnTitle) btnTitle->onClick().Subscribe(lifetime(), [this] { onClickTitle.OnNext(this); });
  cachedItemTitles.assign(voteItems.size(), std::string());
  if (txtTitlePlaceholder) txtTitlePlaceholder->text = TxtMgr::Get("Vote_Title");
  if (txtExpired) txtExpired->text = TxtMgr::Get("Expired_Vote");
  if (txtEnd) txtEnd->text = TxtMgr::Get("End_Vote");
}

void UI_Widget_Vote::SetData(std::shared_ptr<const WorldWidgetData> row) {
  AbstractWidget::SetData(row);
  if (!row) return;
  if (imgBg && uiService) imgBg->sprite = uiService->GetSprite(std::string(row->image));
  // Applying a row empties the title and the choice titles and brings their placeholders back, so
  // it has to happen before a loaded vote or the editor's contents are filled in.
  SetTitle("");
  // A colour applies only when its text in the row has a value.
  if (ETCExtension::HasVaue(row->text_color_1)) {
    for (platform::Text* text : {txtEndTime, txtTitle, txtExpired, txtEnd})
      if (text) text->color = row->color_text_1;
  }
  for (size_t i = 0; i < voteItems.size(); ++i) SetItemTitle(static_cast<int>(i), "");
  const bool itemColour = ETCExtension::HasVaue(row->text_color_2);
  const bool fillColour = ETCExtension::HasVaue(row->image_color_2);
  for (VoteItem& item : voteItems) {
    if (itemColour) {
      if (item.txtTitle) item.txtTitle->color = row->color_text_2;
      if (item.txtPercent) item.txtPercent->color = row->color_text_2;
    }
    if (fillColour && item.imgFill) item.imgFill->color = row->color_image_2;
  }
}

// The options hold the world key, then the vote key, as ToWidgetSaveData writes them. With fewer
// than two the keys stay as they are, and a zero in either one means no load.
void UI_Widget_Vote::SetData(const WidgetSaveData& record) {
  AbstractWidget::SetData(record);
  if (record.options.size() < 2) return;
  worldKey = record.options[0];
  voteKey = record.options[1];
  // The load needs the home the widget stands on (its role decides the owner's end button).
  if (worldKey != 0 && voteKey != 0 && iWorldHome) StartRoutine(Load());
}

platform::Routine UI_Widget_Vote::Load() {
  // The widget can be destroyed while the request is under way, so this reference is checked after
  // the wait, before a member is touched.
  const platform::ObjectRef self(&gameObject());
  const RequestAnswer<WorldVoteInfo_Ack> answer =
      co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVoteInfo, worldKey, voteKey);
  if (!self) co_return;
  // A failed or refused load leaves the widget empty; it is not asked again while the home stays open.
  if (!answer.ok()) {
    Debug::LogError(platform::text::Format("ERROR: {0}", answer.error ? answer.error->result_code : 0));
    co_return;
  }
  const WorldVoteInfo_Ack& info = *answer.reply;
  if (info.result.err != 0) co_return;
  SetTitle(info.world_vote.title);
  // Set before the end time, because SetEndTime shows or hides its label by the EndTime flag.
  option = OptionOfProperty(info.world_vote.property);
  platform::Result<LocalDateTime> end = platform::text::ReadDateTime(info.world_vote.end_dt);
  if (end.ok()) {
    SetEndTime(*end);
  } else {
    // With the latest possible time the vote counts as still open.
    SetEndTime(platform::text::kMaxDateTime);
    Debug::Log("invalid date time:" + info.world_vote.end_dt);
  }
  // A different count is logged and the load goes on; SetData fills the choices that have a
  // record.
  if (info.world_vote_list.size() != voteItems.size()) {
    Debug::Log(
        platform::text::Format("invalid vote item's count!! [{0}x{1}]", info.world_vote_list.size(), voteItems.size()));
  }
  // This draws the bars and percentages for everyone, and SetState clears them again while the
  // vote is open and the user has not voted. The two calls cannot be swapped.
  const bool isVoted = SetData(info.world_vote_list);
  const bool isOwner = iWorldHome && iWorldHome->Role() == eWorldRole::Owner;
  SetState(isOwner, IsExpired(), isVoted);
}

// Stores what the labels show at this moment, including text typed in the editor, for another vote
// widget to pick up through SetCachedInfo.
void UI_Widget_Vote::MakeCaching() {
  cachedEndTime = endTime;
  cachedTitle = txtTitle ? txtTitle->text : std::string();
  cachedOption = option;
  cachedItemTitles.assign(voteItems.size(), std::string());
  for (size_t i = 0; i < voteItems.size(); ++i)
    if (voteItems[i].txtTitle) cachedItemTitles[i] = voteItems[i].txtTitle->text;
}

// Needs an earlier MakeCaching on the other widget. The option comes before the end time, whose
// label depends on it. The world and vote keys are not taken over, unlike in SetInfos, and a
// choice without a cached title is emptied.
void UI_Widget_Vote::SetCachedInfo(AbstractWidget& other) {
  auto* vote = dynamic_cast<UI_Widget_Vote*>(&other);
  if (!vote) return;
  option = vote->cachedOption;
  SetEndTime(vote->cachedEndTime);
  SetTitle(vote->cachedTitle);
  for (size_t i = 0; i < voteItems.size(); ++i)
    SetItemTitle(static_cast<int>(i), i < vote->cachedItemTitles.size() ? vote->cachedItemTitles[i] : std::string());
}

// Takes over the other vote with its keys and records. The end time's label is copied as it looks
// there, text and visibility, rather than worked out again from the flags. The voted marks and
// counts held in this widget's choices are left alone.
void UI_Widget_Vote::SetInfos(AbstractWidget& other) {
  auto* vote = dynamic_cast<UI_Widget_Vote*>(&other);
  if (!vote) return;
  endTime = vote->endTime;
  option = vote->option;
  if (txtEndTime && vote->txtEndTime) {
    txtEndTime->text = vote->txtEndTime->text;
    txtEndTime->gameObject().SetActive(vote->txtEndTime->gameObject().activeSelf());
  }
  voteKey = vote->voteKey;
  worldKey = vote->worldKey;
  SetTitle(vote->txtTitle ? vote->txtTitle->text : std::string());
  datas = vote->datas;
  for (size_t i = 0; i < voteItems.size(); ++i) {
    const VoteItem* from = i < vote->voteItems.size() ? &vote->voteItems[i] : nullptr;
    const std::string title = from && from->txtTitle ? from->txtTitle->text : std::string();
    SetItemTitle(static_cast<int>(i), title);
    voteItems[i].world_vote_list_key = from ? from->world_vote_list_key : 0;
    // A choice without a backend record yet gets one made from what the editor gave it.
    if (i >= datas.size()) {
      // Records are added in the order of the choices, so datas[i] keeps belonging to choice i.
      // With two records and three choices, the third choice gets a new record with sort 2.
      WorldVoteItemStructure made;
      made.world_vote_key = voteKey;
      made.world_vote_list_key = voteItems[i].world_vote_list_key;
      made.content = title;
      made.sort = static_cast<int32_t>(i);
      datas.push_back(made);
    }
  }
}

// In edit mode the group and the background let touches through, and the title button is
// interactable there only.
void UI_Widget_Vote::SetEditMode(bool isEditMode, bool isResetPosition) {
  AbstractWidget::SetEditMode(isEditMode, isResetPosition);
  if (hitSwitch) hitSwitch->blocksRaycasts = !isEditMode;
  if (imgBg) imgBg->raycastTarget = !isEditMode;
  if (btnTitle) btnTitle->interactable = isEditMode;
}

// Shows the vote as a blank form: the end time appears whatever the flags say, the ended notice
// and the end button are hidden, and the bars and percentages are emptied. SetActiveTimeText can
// hide the time again afterwards.
void UI_Widget_Vote::SetPreviewMode() {
  AbstractWidget::SetPreviewMode();
  if (hitSwitch) hitSwitch->blocksRaycasts = true;
  if (btnMain) btnMain->interactable = false;
  if (txtEndTime) txtEndTime->gameObject().SetActive(true);
  if (txtExpired) txtExpired->gameObject().SetActive(false);
  if (btnEnd) btnEnd->gameObject().SetActive(false);
  for (VoteItem& item : voteItems) {
    if (item.slider) item.slider->SetValue(0);
    SetItemWidth(item, ITEM_TEXT_MAX_WIDTH);
    if (item.txtPercent) item.txtPercent->text.clear();
  }
}

WidgetSaveData UI_Widget_Vote::ToWidgetSaveData() const {
  WidgetSaveData record = AbstractWidget::ToWidgetSaveData();
  // Titles and choices are loaded from the backend by these keys, so the record carries no text.
  record.contents.clear();
  record.options = {worldKey, voteKey};
  return record;
}

// Asks with the vote's own wording and reports the removal on "yes" alone. The answer arrives
// through a callback that uses this widget, so it is bound to the widget as its owner. Without the
// UI service nothing is asked and nothing is removed.
void UI_Widget_Vote::OnClickDelete() {
  if (!uiService) return;
  uiService->OpenPopupYesOrNo(TxtMgr::Get("Vote_Del_Title"), TxtMgr::Get("Vote_Del_Desc"), TxtMgr::Get("Modal_Delete"),
                              TxtMgr::Get("Btn_Permission_Close"),
                              platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                if (result == ePopupResult::Yes) onClickRemove.OnNext(this);
                              }));
}

void UI_Widget_Vote::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
  if (txtTitlePlaceholder) txtTitlePlaceholder->gameObject().SetActive(!HasText(title));
}

// An index outside the choices is ignored.
void UI_Widget_Vote::SetItemTitle(int index, const std::string& title) {
  VoteItem* item = GetVoteItem(index);
  if (!item) return;
  if (item->txtTitle) item->txtTitle->text = title;
  if (item->txtTitlePlaceholder) item->txtTitlePlaceholder->gameObject().SetActive(!HasText(title));
}

// The year is cut to two digits, 2031 becoming 31, and the minutes are formatted apart from the
// other numbers to keep their leading zero. The time is stored even when there is no label for it.
void UI_Widget_Vote::SetEndTime(const LocalDateTime& time) {
  endTime = time;
  if (!txtEndTime) return;
  txtEndTime->text = TxtMgr::Get("Vote_End_Time", time.year % 100, time.month, time.day, time.hour,
                                 platform::text::FormatDate(time, "mm"));
  txtEndTime->gameObject().SetActive(HasOption(option, eOption::EndTime));
}

// Changes the flag alone. A time label already on screen stays as it is until SetActiveTimeText or
// SetEndTime is called.
void UI_Widget_Vote::SetOption(eOption flag, bool isActive) {
  if (isActive) {
    option |= static_cast<int32_t>(flag);
  } else {
    option &= ~static_cast<int32_t>(flag);
  }
}

void UI_Widget_Vote::SetActiveTimeText(bool isActive) {
  if (txtEndTime) txtEndTime->gameObject().SetActive(isActive);
}

// Decides where SetText_ByFocusType puts the typed text; the index counts for VoteItem alone.
void UI_Widget_Vote::SetFocusType(eFocusType type, int index) {
  focusedType = type;
  focusItemIndex = index;
}

void UI_Widget_Vote::SetText_ByFocusType(const std::string& text) {
  switch (focusedType) {
    case eFocusType::VoteItem:
      SetItemTitle(focusItemIndex, text);
      break;
    case eFocusType::Title:
      SetTitle(text);
      break;
    default:
      Debug::Log(platform::text::Format("[{0}] is not managed!", static_cast<int>(focusedType)));
      break;
  }
}

// The title and every choice need a value, and a missing label counts as no value. The end time is
// not looked at.
bool UI_Widget_Vote::HasAllInputValue() const {
  if (!txtTitle || !ETCExtension::HasVaue(txtTitle->text)) return false;
  for (const VoteItem& item : voteItems)
    if (!item.txtTitle || !ETCExtension::HasVaue(item.txtTitle->text)) return false;
  return true;
}

// Returns whether the user voted for a choice, which a record shows by a user_key above zero.
// Records beyond the shown choices still count: votes of 5, 3 and 2 with two choices give a total
// of 10 and bars of 50% and 30%.
bool UI_Widget_Vote::SetData(const std::vector<WorldVoteItemStructure>& list) {
  datas = list;
  int64_t total = 0;
  bool anyVoted = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const WorldVoteItemStructure& record = list[i];
    if (i < voteItems.size()) {
      VoteItem& item = voteItems[i];
      SetItemTitle(static_cast<int>(i), record.content);
      item.isVoted = record.user_key > 0;
      item.world_vote_list_key = record.world_vote_list_key;
      item.voted_count = record.vote_cnt;
    }
    total += record.vote_cnt;
    anyVoted = anyVoted || record.user_key > 0;
  }
  // A second pass, because no share can be worked out before the total is known.
  for (size_t i = 0; i < list.size() && i < voteItems.size(); ++i) ShowBar(voteItems[i], list[i].vote_cnt, total);
  return anyVoted;
}

// Picks the look from three facts. The owner's end button appears while the vote runs and has no
// end time of its own; with one, the time is shown instead until it passes.
void UI_Widget_Vote::SetState(bool isOwner, bool isExpired, bool isVoted) {
  const bool hasEndTime = HasOption(option, eOption::EndTime);
  if (txtExpired) txtExpired->gameObject().SetActive(isExpired);
  if (btnEnd) btnEnd->gameObject().SetActive(isOwner && !isExpired && !hasEndTime);
  if (txtEndTime) txtEndTime->gameObject().SetActive(!isExpired && hasEndTime);
  for (VoteItem& item : voteItems) {
    if (item.objVoted) item.objVoted->SetActive(item.isVoted);
    // The result look narrows the titles to make room for the percentage and leaves the bars
    // alone, so they must have been filled before.
    if (isVoted || isExpired) {
      SetItemWidth(item, item.isVoted ? ITEM_TEXT_MAX_WIDTH_WITH_ICON : ITEM_TEXT_MAX_WIDTH);
      // The owner's tap on an ended vote reaches the widget's own button (the voter list).
      if (item.btnVote) item.btnVote->gameObject().SetActive(!(isOwner && isExpired));
    } else {
      // An open vote the user has not answered gives no hint of the counts: full-width titles, no
      // percentage, empty bars.
      SetItemWidth(item, ITEM_TEXT_DEFAULT_WIDTH);
      if (item.txtPercent) item.txtPercent->text.clear();
      if (item.slider) item.slider->SetValue(0);
      if (item.btnVote) item.btnVote->gameObject().SetActive(true);
    }
  }
}

// Redraws from the counts kept in the choices, not from datas, so a changed voted_count has to be
// written there first.
void UI_Widget_Vote::RefreshProgress() {
  if (voteItems.empty()) return;
  int64_t total = 0;
  for (const VoteItem& item : voteItems) total += item.voted_count;
  for (VoteItem& item : voteItems) ShowBar(item, item.voted_count, total);
}

// The pointer leads into voteItems and is valid only until that list grows or is replaced.
UI_Widget_Vote::VoteItem* UI_Widget_Vote::GetVoteItem(int index) {
  if (index < 0 || static_cast<size_t>(index) >= voteItems.size()) return nullptr;
  return &voteItems[static_cast<size_t>(index)];
}

// The end moment itself counts as expired: a vote ending at 12:00 is over at exactly 12:00, by the
// runtime's local clock.
bool UI_Widget_Vote::IsExpired() const {
  return platform::text::CompareDateTime(endTime, platform::Runtime::Instance().LocalNow()) <= 0;
}

// Looks at the shown choices alone, while SetData also reports a vote on a record that has no
// choice here.
bool UI_Widget_Vote::IsVoted() const {
  return std::any_of(voteItems.begin(), voteItems.end(), [](const VoteItem& item) { return item.isVoted; });
}

void UI_Widget_Vote::SetItemWidth(VoteItem& item, float width) {
  if (item.txtTitle) item.txtTitle->transform().sizeDelta.x = width;
}

std::unique_ptr<platform::GameObject> UI_Widget_Vote::BuildTemplate() {
  auto root = BuildBase<UI_Widget_Vote>(kTypeName, kSize);
  auto& view = *root->GetComponent<UI_Widget_Vote>();
  const platform::Vector2 size = root->transform().sizeDelta;
  // Everything else hangs under this one object, so its group can switch touches for the whole
  // vote at once.
  platform::GameObject* hits = parts::Place("HitSwitch", Content(*root), {}, size);
  view.hitSwitch = hits->AddComponent<platform::CanvasGroup>();
  view.imgBg = parts::Place("ImgBg", hits, {}, size)->AddComponent<platform::Image>();
  const float top = size.y / 2;
  view.txtEndTime = parts::Label("TxtEndTime", hits, {0, top - 14});
  // Shares its place with the end time; SetState never shows both together.
  view.txtExpired = parts::Label("TxtExpired", hits, {0, top - 14});
  view.btnEnd = parts::TextButton("BtnEnd", hits, {size.x / 2 - 30, top - 14}, {50, 22}, view.txtEnd);
  view.btnTitle = parts::Place("BtnTitle", hits, {0, top - 40}, {size.x - 16, 26})->AddComponent<platform::Button>();
  view.txtTitle = parts::Label("TxtTitle", &view.btnTitle->gameObject());
  view.txtTitlePlaceholder = parts::Label("TxtTitlePlaceholder", &view.btnTitle->gameObject());
  const float barWidth = size.x - 16;
  for (int i = 0; i < kItemCount; ++i) {
    VoteItem item;
    // Positions count from the centre, so rows go down from the top edge in steps of 34: the first
    // at top - 72, the second at top - 106.
    const float y = top - 72 - static_cast<float>(i) * (kItemHeight + 8);
    const std::string name = platform::text::Format("Item_{0}", i);
    platform::GameObject* bar = parts::Place(name.c_str(), hits, {0, y}, {barWidth, kItemHeight});
    item.slider = bar->AddComponent<platform::Slider>();
    // Starts disabled, the state in which ShowBar leaves it.
    item.slider->SetEnabled(false);
    item.imgFill = parts::Place("ImgFill", bar, {}, {barWidth, kItemHeight})->AddComponent<platform::Image>();
    item.imgFill->raycastTarget = false;
    // Half the title's width plus 8 puts its left edge 8 units inside the bar.
    platform::GameObject* title =
        parts::Place("TxtItemTitle", bar, {-barWidth / 2 + kItemTitleWidth / 2 + 8, 0}, {kItemTitleWidth, kItemHeight});
    item.txtTitle = title->AddComponent<platform::Text>();
    item.txtTitlePlaceholder = parts::Label("TxtItemPlaceholder", bar, {-barWidth / 2 + kItemTitleWidth / 2 + 8, 0});
    item.txtPercent = parts::Label("TxtPercent", bar, {barWidth / 2 - 24, 0});
    item.objVoted = parts::Place("ObjVoted", bar, {-barWidth / 2 + 4, 0}, {10, 10});
    item.objVoted->SetActive(false);
    // Spans the whole bar, so a tap on any part of the choice reports its index.
    item.btnVote = parts::Place("BtnVote", bar, {}, {barWidth, kItemHeight})->AddComponent<platform::Button>();
    view.voteItems.push_back(item);
  }
  return root;
}

}  // namespace UI
