/*
 * Draws the pairs of a record as a radar chart and keeps one rented button per pair in step with
 * it. Set, AddStat and RemoveStat clear the old drawing and start the Draw routine, which places
 * dots and labels, waits for missing buttons, then adds the outline and the polygon. A level
 * confirmed in the popup takes a shorter path that leaves the outline and the buttons in place.
 * units_ and buttonWiring_ run in parallel and must change together, and a routine must be stopped
 * before the state it fills is cleared. UpdateSize follows the height of the button list
 * separately, from LateUpdate.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_stat_edit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/owner.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/ui_polygon.h"
#include "platform/scene/widgets.h"
#include "world/sheets/edit/units/component_number.h"
#include "world/sheets/edit/units/edit_unit_frame.h"
#include "world/sheets/edit/units/ui_contents_unit_character_stat_button_edit.h"
#include "world/sheets/edit/units/ui_popup_character_modal_menu.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{1000, 700};
constexpr platform::Vector2 kChartSize{400, 400};
constexpr platform::Vector2 kDotSize{16, 16};
// In chart radii: with a radius of 200 the labels sit 240 from the centre, outside the outline.
constexpr float kLabelDistance = 1.2f;
constexpr float kLineThickness = 2;
constexpr const char* kNewStatLevel = "50";

// The direction of corner i of n: straight up, turned clockwise by i steps of 360/n degrees.
platform::Vector2 Direction(size_t i, size_t n) {
  // For n = 4, corner 0 is (0, 1), corner 1 is (1, 0) to the right and corner 2 is (0, -1). Sine
  // gives x and cosine gives y, which makes the turn start at the top. n must not be 0.
  const double angle = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
  return {static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))};
}

float Length(platform::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void UI_ContentsUnit_Character_Stat_Edit::InitAfterCreation(IGameUI* ui) {
  UI_ContentsUnit_Edit::InitAfterCreation(ui);
  if (txtSub) txtSub->text = TxtMgr::Get("Component_Stat_Text_01");
  if (txtAddBtn) txtAddBtn->text = TxtMgr::Get("Component_modal_01");
  if (btnAdd) btnAdd->onClick().Subscribe(Wiring(), [this] { AddStat(nullptr); });
}

std::string UI_ContentsUnit_Character_Stat_Edit::Title() const { return txtTitle ? txtTitle->text : std::string(); }

void UI_ContentsUnit_Character_Stat_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                              const std::string& title) {
  // Binds the record first, since the title and the stats below are read from it.
  SetDefault(std::move(record), categoryKey, title);
  SetSubLine(txtSub, "Component_Stat_Text_02", false);
  if (txtTitle) txtTitle->text = RecordTitle();
  SetStats();
}

void UI_ContentsUnit_Character_Stat_Edit::Unset() {
  UI_ContentsUnit_Edit::Unset();
  // Stopped before the buttons go back, so that no waiting routine can add another one afterwards.
  drawing_.Stop();
  GiveBackButtons();
  RemoveDrawing();
}

// Gives the buttons back, unlike AddStat and RemoveStat: CreateUnit skips an index that already
// has a button, so buttons kept here would stay bound to the previous record.
void UI_ContentsUnit_Character_Stat_Edit::SetStats() {
  drawing_.Stop();
  RemoveDrawing();
  GiveBackButtons();
  StartDraw(nullptr);
}

void UI_ContentsUnit_Character_Stat_Edit::AddStat(std::function<void()> onCompleted) {
  // A refused call does not run onCompleted.
  if (!data || static_cast<float>(StatCount()) >= statCountMax) return;
  AddValue(StatCount(), TxtMgr::Get("Chr_Cmpt_Stat"), kNewStatLevel);
  // The buttons stay; Draw then rents one only for an index that has none.
  RemoveDrawing();
  StartDraw([this, onCompleted = std::move(onCompleted)] {
    // Going from 3 to 4 stats makes removal possible again, so the close buttons that RemoveStat
    // hid at the minimum come back.
    if (static_cast<float>(units_.size()) == statCountMin + 1) ShowAllCloseBtn();
    if (onCompleted) onCompleted();
  });
}

// Removes the pair, its button and the button's wiring, then moves the later indices down: with
// index 1 of 4 removed, the buttons at 2 and 3 become 1 and 2. Their labels stay right because
// their pairs did not change. A call at the minimum, or with a button this unit does not hold,
// does nothing and does not run onCompleted.
void UI_ContentsUnit_Character_Stat_Edit::RemoveStat(UI_ContentsUnit_Character_Stat_Button_Edit* button,
                                                     std::function<void()> onCompleted) {
  if (!data || static_cast<float>(StatCount()) <= statCountMin) return;
  auto it = std::find(units_.begin(), units_.end(), button);
  if (it == units_.end()) return;
  const size_t index = button->Index();
  if (index >= data->contentList.size()) return;
  data->contentList.erase(data->contentList.begin() + static_cast<std::ptrdiff_t>(index));
  // Taken before the erase below, as it also locates the wiring of the same button.
  const size_t at = static_cast<size_t>(it - units_.begin());
  // Cut before the button returns to the pool, or a later user's taps on it would still reach this
  // unit.
  for (platform::Disposable& d : buttonWiring_[at]) d.Dispose();
  buttonWiring_.erase(buttonWiring_.begin() + static_cast<std::ptrdiff_t>(at));
  units_.erase(it);
  if (iGameUI) iGameUI->PushUI(button);
  // The buttons after it now hold the pair one place up.
  for (UI_ContentsUnit_Character_Stat_Button_Edit* b : units_)
    if (b->Index() > index) b->SetIndex(b->Index() - 1);
  RemoveDrawing();
  StartDraw([this, onCompleted = std::move(onCompleted)] {
    if (static_cast<float>(units_.size()) <= statCountMin) HideAllCloseBtn();
    if (onCompleted) onCompleted();
  });
}

// There is room for one completion: each start replaces the stored one, also with null, as
// SetStats does.
void UI_ContentsUnit_Character_Stat_Edit::StartDraw(std::function<void()> onCompleted) {
  drawing_.Stop();
  // Kept here, not in the routine: a redraw that replaces a running one takes over its completion.
  drawCompleted_ = std::move(onCompleted);
  drawing_ = StartRoutine(Draw());
}

// Runs in two parts around the wait for buttons. The dots and labels appear at once; the outline
// and polygon follow when the buttons have been dealt with. An empty record ends it before
// anything is drawn and without calling the completion.
platform::Routine UI_ContentsUnit_Character_Stat_Edit::Draw() {
  const size_t n = StatCount();
  if (n == 0) co_return;
  if (rtStat) {
    auto at = offsets.find(static_cast<int>(n));
    // Must come before PlaceDotsAndLabels, which takes this position as the centre. Three stats
    // put the chart at -20; a count without an entry puts it at 0.
    rtStat->anchoredPosition = {rtStat->anchoredPosition.x, at != offsets.end() ? at->second : 0.f};
  }
  distances_.clear();
  for (size_t i = 0; i < n; ++i) {
    const std::optional<double> level = ComponentNumber::Read(GetValue(i));
    // A level of "50" becomes 0.5. Text that is not a number counts as 0, so its corner lies in
    // the centre.
    distances_.push_back(level ? static_cast<float>(*level / statMax) : 0.f);
  }
  PlaceDotsAndLabels();
  // One at a time, so the buttons enter the list in the order of the pairs.
  for (size_t i = 0; i < n; ++i) {
    platform::Routine made = CreateUnit(i);
    co_await made;
  }
  if (editElmnt.rtMove) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*editElmnt.rtMove);
  // Closes the ring for the polygon: 0.5, 0.2, 0.8 becomes 0.5, 0.2, 0.8, 0.5. Done after the
  // dots, which need one distance per stat.
  distances_.push_back(distances_.front());
  DrawOutline();
  DrawPolygon();
  if (rtContent) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rtContent);
  // Moved out before the call, so it runs once and a completion stored during the call is not
  // wiped.
  std::function<void()> done = std::move(drawCompleted_);
  drawCompleted_ = nullptr;
  if (done) done();
}

// Fills outer_ for DrawOutline as well, so it has to run first. The template dot and label serve
// stat 0 and the other stats get copies. Callers must have emptied listCircle_ and listText_,
// because this method only appends.
void UI_ContentsUnit_Character_Stat_Edit::PlaceDotsAndLabels() {
  const size_t n = StatCount();
  const float radius = rtStat ? rtStat->sizeDelta.y / 2 : 0;
  // Dots and labels are siblings of the chart, so its position is added to theirs. The corners in
  // outer_ leave it out because the lines are children of the chart.
  const platform::Vector2 centre = rtStat ? rtStat->anchoredPosition : platform::Vector2{};
  platform::GameObject* area = rtStatArea ? &rtStatArea->gameObject() : nullptr;
  outer_.clear();
  for (size_t i = 0; i < n; ++i) {
    const platform::Vector2 u = Direction(i, n);
    outer_.push_back(u * radius);
    const float a = i < distances_.size() ? distances_[i] : 0.f;
    platform::GameObject* dot = i == 0 ? goCircle : CopyOf(goCircle, area);
    platform::GameObject* label = i == 0 ? goText : CopyOf(goText, area);
    if (dot) {
      dot->SetActive(true);
      // With a radius of 200 and a level of 50 the dot lies 100 from the centre.
      dot->transform().anchoredPosition = centre + u * (radius * a);
      listCircle_.push_back(dot);
    }
    if (label) {
      label->SetActive(true);
      label->transform().anchoredPosition = centre + u * (radius * kLabelDistance);
      if (auto* text = label->GetComponent<platform::Text>()) text->text = GetKey(i);
      listText_.push_back(label);
    }
  }
}

// Copies the size and the look of an image or text, but not the wording, which the caller sets.
// Without a parent the copy goes beside its model.
platform::GameObject* UI_ContentsUnit_Character_Stat_Edit::CopyOf(platform::GameObject* model,
                                                                  platform::GameObject* parent) {
  if (!model) return nullptr;
  platform::GameObject* copy = platform::GameObject::Create(model->name(), parent ? parent : model->parent());
  copy->transform().sizeDelta = model->transform().sizeDelta;
  if (auto* image = model->GetComponent<platform::Image>()) {
    auto* to = copy->AddComponent<platform::Image>();
    to->sprite = image->sprite;
    to->color = image->color;
    to->raycastTarget = false;
  }
  if (auto* text = model->GetComponent<platform::Text>()) {
    auto* to = copy->AddComponent<platform::Text>();
    to->color = text->color;
    to->fontSize = text->fontSize;
  }
  return copy;
}

// Depends on the number of stats and the chart size, not on the levels, so a changed level needs
// no new outline.
void UI_ContentsUnit_Character_Stat_Edit::DrawOutline() {
  platform::GameObject* chart = rtStat ? &rtStat->gameObject() : nullptr;
  const size_t n = outer_.size();
  for (size_t i = 0; i < n; ++i) {
    const platform::Vector2 from = outer_[i];
    // The remainder joins the last corner to the first: of 5 corners, 4 leads to 0.
    const platform::Vector2 to = outer_[(i + 1) % n];
    const platform::Vector2 d = to - from;
    platform::GameObject* line = platform::GameObject::Create("Line", chart);
    auto* image = line->AddComponent<platform::Image>();
    image->color = backColor;
    image->raycastTarget = false;
    // A line is a flat bar centred between its corners and turned into their direction. From (0,
    // 200) to (200, 0) the centre is (100, 100), the angle -45 degrees and the length about 283
    // plus 1.
    line->transform().anchoredPosition = (from + to) * 0.5f;
    line->transform().sizeDelta = {Length(d) + 1, kLineThickness};
    line->transform().localEulerAngles = {0, 0, static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi)};
    listLine_.push_back(line);
  }
}

// Hands over n sides but n + 1 distances once Draw has closed the ring. Testing n >= 3 before the
// subtraction matters because n is unsigned and would wrap round.
void UI_ContentsUnit_Character_Stat_Edit::DrawPolygon() {
  const size_t n = StatCount();
  sides_ = static_cast<int>(n);
  // Contents outside three to six stats have no rotation of their own; they are drawn unturned.
  rotation_ = n >= 3 && n - 3 < statRots.size() ? statRots[n - 3] : 0.f;
  if (uiStat) uiStat->DrawPolygon(sides_, distances_, rotation_);
}

// Spares goCircle and goText, which are the models for later copies and stand for stat 0 in the
// next drawing. The lines have no model and all go.
void UI_ContentsUnit_Character_Stat_Edit::RemoveDrawing() {
  for (platform::GameObject* dot : listCircle_)
    if (dot != goCircle) platform::GameObject::Destroy(dot);
  for (platform::GameObject* label : listText_)
    if (label != goText) platform::GameObject::Destroy(label);
  for (platform::GameObject* line : listLine_) platform::GameObject::Destroy(line);
  listCircle_.clear();
  listText_.clear();
  listLine_.clear();
}

void UI_ContentsUnit_Character_Stat_Edit::GiveBackButtons() {
  for (auto& wiring : buttonWiring_)
    for (platform::Disposable& d : wiring) d.Dispose();
  buttonWiring_.clear();
  // Emptied before the first button is pushed, so units_ no longer names a button that is back in
  // the pool.
  auto buttons = std::move(units_);
  units_.clear();
  if (iGameUI)
    for (UI_ContentsUnit_Character_Stat_Button_Edit* b : buttons) iGameUI->PushUI(b);
}

// Rents and wires the button for one pair, and does nothing if that pair already has one. The
// rental record is shared with the callback because the callback can outlive the routine.
platform::Routine UI_ContentsUnit_Character_Stat_Edit::CreateUnit(size_t index) {
  for (UI_ContentsUnit_Character_Stat_Button_Edit* b : units_)
    if (b->Index() == index) co_return;
  if (!iGameUI || !rtStatBtns) co_return;
  // The rental answers later; a routine stopped meanwhile leaves the delivered button to be given back.
  struct Rental {
    bool done = false;
    bool abandoned = false;
    UI_ContentsUnit_Character_Stat_Button_Edit* button = nullptr;
  };
  auto rental = std::make_shared<Rental>();
  // Its destructor also runs when the waiting routine is destroyed, which is how the callback
  // learns that nobody will take the button.
  struct Abandon {
    std::shared_ptr<Rental> r;
    ~Abandon() {
      if (!r->done) r->abandoned = true;
    }
  } abandon{rental};
  // Held locally so that the callback needs nothing from this unit, which may be gone by then.
  IGameUI* ui = iGameUI;
  ui->PopUIAsync<UI_ContentsUnit_Character_Stat_Button_Edit>(
      rtStatBtns, [rental, ui](UI_ContentsUnit_Character_Stat_Button_Edit* button) {
        if (rental->abandoned) {
          if (button) ui->PushUI(button);
          return;
        }
        rental->button = button;
        rental->done = true;
      });
  // Named: GCC 12 destroys a temporary awaited in place twice.
  platform::Until delivered{[rental] { return rental->done; }};
  co_await delivered;
  UI_ContentsUnit_Character_Stat_Button_Edit* button = rental->button;
  // The record may have become shorter during the wait; the button then has no pair and goes back.
  if (!button || index >= StatCount()) {
    if (button) ui->PushUI(button);
    co_return;
  }
  button->Bind(data, index);
  button->ShowCloseBtn(true);
  button->On(UI_ContentsUnit_Character_Stat_Button_Edit::Label(data->contentList[index]), true);
  units_.push_back(button);
  // An entry is stored even if a button part is absent, which keeps the positions equal to those
  // in units_.
  std::array<platform::Disposable, 2> wiring;
  if (button->btnClose)
    wiring[0] =
        button->btnClose->onClick().SubscribeUntil(lifetime().Ref(), [this, button] { RemoveStat(button, nullptr); });
  if (button->btnStat)
    wiring[1] = button->btnStat->onClick().SubscribeUntil(lifetime().Ref(), [this, button] { OnStat(button); });
  buttonWiring_.push_back(std::move(wiring));
}

void UI_ContentsUnit_Character_Stat_Edit::OnStat(UI_ContentsUnit_Character_Stat_Button_Edit* button) {
  if (!iGameUI || !data) return;
  std::shared_ptr<WorldCharacterComponent> record = data;
  const size_t index = button->Index();
  // Tested before any member is read, since both callbacks can run after this unit is destroyed.
  platform::ObjectRef self(&gameObject());
  iGameUI->GetUIAsyc<UI_Popup_Character_Modal_Menu>([this, self, record, index](UI_Popup_Character_Modal_Menu* popup) {
    if (!popup || !self) return;
    popup->Show(record, index, [this, self, record, index](int level) {
      // The unit may have gone, or been bound to another record, while the popup was open.
      if (!self || data != record) return;
      // Looked up again by index: the button tapped earlier may have been given back meanwhile.
      for (UI_ContentsUnit_Character_Stat_Button_Edit* b : units_)
        if (b->Index() == index) OnStatConfirmed(b, level);
    });
  });
}

// The label is read from the record but the corner from level, so the record must already hold the
// new pair when this is called.
void UI_ContentsUnit_Character_Stat_Edit::OnStatConfirmed(UI_ContentsUnit_Character_Stat_Button_Edit* button,
                                                          int level) {
  const size_t index = button->Index();
  if (const WorldCharacterComponentContent* pair = button->Data())
    button->On(UI_ContentsUnit_Character_Stat_Button_Edit::Label(*pair), true);
  const float a = static_cast<float>(level) / statMax;
  if (index < distances_.size()) distances_[index] = a;
  // Corner 0 is stored at both ends of a closed ring, so both must move together.
  if (index == 0 && distances_.size() > 1) distances_.back() = a;
  DrawPolygon();
  // Dots and labels are placed again for every stat; the buttons exist.
  for (platform::GameObject* dot : listCircle_)
    if (dot != goCircle) platform::GameObject::Destroy(dot);
  for (platform::GameObject* label : listText_)
    if (label != goText) platform::GameObject::Destroy(label);
  listCircle_.clear();
  listText_.clear();
  PlaceDotsAndLabels();
}

void UI_ContentsUnit_Character_Stat_Edit::HideAllCloseBtn() {
  for (UI_ContentsUnit_Character_Stat_Button_Edit* b : units_) b->ShowCloseBtn(false);
}

void UI_ContentsUnit_Character_Stat_Edit::ShowAllCloseBtn() {
  for (UI_ContentsUnit_Character_Stat_Button_Edit* b : units_) b->ShowCloseBtn(true);
}

// Copies the height of the button list to the area and derives the unit's height from it: 290
// gives 310 with the offset of 20, while 100 gives the minimum of 150. Called every LateUpdate, it
// returns early while the height is unchanged.
void UI_ContentsUnit_Character_Stat_Edit::UpdateSize() {
  if (!rtStatArea || !rtStatBtns) return;
  const float buttons = rtStatBtns->sizeDelta.y;
  if (rtStatArea->sizeDelta.y == buttons) return;
  rtStatArea->sizeDelta = {rtStatArea->sizeDelta.x, buttons};
  const float height = std::max(buttons + offset, statAreaMinHeight);
  const float width = rtContent ? rtContent->sizeDelta.x : transform().sizeDelta.x;
  if (rtContent) rtContent->sizeDelta = {width, height};
  if (editElmnt.rtMove) editElmnt.rtMove->sizeDelta = {width, height};
  transform().sizeDelta = {width, height};
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Stat_Edit::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* unit = root->AddComponent<UI_ContentsUnit_Character_Stat_Edit>();
  EditUnitFrame f = EditUnitFrame::Build(*root, *unit, kSize);
  unit->txtTitle = f.txtTitle;
  unit->txtSub = f.txtSub;
  unit->rtContent = unit->editElmnt.rtMove;
  // Starts with no height, so the first button makes the heights differ and UpdateSize acts.
  GameObject* area = parts::Place("RtStatArea", f.move, {0, 0}, {kSize.x, 0});
  unit->rtStatArea = &area->transform();
  GameObject* chart = parts::Place("RtStat", area, {0, 0}, kChartSize);
  unit->rtStat = &chart->transform();
  GameObject* polygon = parts::Place("UiStat", chart, {0, 0}, kChartSize);
  unit->uiStat = polygon->AddComponent<platform::UIPolygon>();
  // Placed in the area, not in the chart, to match the centre that PlaceDotsAndLabels adds.
  unit->goCircle = parts::Place("Circle", area, {0, 0}, kDotSize);
  unit->goCircle->AddComponent<platform::Image>()->raycastTarget = false;
  unit->goText = &parts::Label("Text", area)->gameObject();
  GameObject* buttons = parts::Place("RtStatBtns", f.move, {0, -200}, {kSize.x, 0});
  auto* layout = buttons->AddComponent<platform::VerticalLayoutGroup>();
  layout->spacing = 10;
  // Makes the list as high as its buttons; UpdateSize relies on that height.
  buttons->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  unit->rtStatBtns = &buttons->transform();
  platform::Text* addLabel = nullptr;
  unit->btnAdd = parts::TextButton("BtnAdd", f.move, {0, -300}, {300, 80}, addLabel);
  unit->txtAddBtn = addLabel;
  return root;
}

}  // namespace UI
