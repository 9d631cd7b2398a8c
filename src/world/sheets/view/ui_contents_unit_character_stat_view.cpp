/*
 * Draws a component's pairs as a radar chart with a text row for each, and fits the unit's height
 * to the rows. Set starts a coroutine through SetStats, which places marker, label and row stat by
 * stat and waits for the interface to deliver each row. Once the rows are in, the coroutine draws
 * the outline and the filled polygon. The lists of placed objects are shared by drawing and
 * clean-up, so a running drawing has to stop before they are emptied. LateUpdate follows the
 * height of the row column and resizes the unit.
 */
#include "world/sheets/view/ui_contents_unit_character_stat_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "app/host/i_game.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/sheets/view/ui_contents_unit_character_stat_button_view.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// Labels stand this far out, as a share of the radius.
constexpr float kLabelDistance = 1.2f;
constexpr float kLineThickness = 2;
// Dividing degrees by this gives radians, multiplying radians by it gives degrees; both uses occur
// below.
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

constexpr Vector2 kUnitSize{1080, 150};
// The chart on the left half, the rows on the right half from the top.
constexpr Vector2 kChartPlace{-270, 0};
constexpr Vector2 kChartSize{140, 140};
constexpr Vector2 kMarkerSize{12, 12};
constexpr Vector2 kLabelSize{120, 30};
constexpr int kLabelFontSize = 20;
constexpr Vector2 kRowsPlace{0, -10};
constexpr Vector2 kRowsSize{480, 0};
constexpr platform::Color kChartColor{1, 0.6f, 0.2f, 0.6f};
constexpr platform::Color kMarkerColor{1, 0.6f, 0.2f, 1};

// The value as a decimal number; none for a text that is not one.
std::optional<double> ReadNumber(const std::string& text) {
  // Blanks and tabs around the number are dropped, so " 75 " reads as 75, but "7 5" and "75%" are
  // no numbers.
  size_t from = text.find_first_not_of(" \t");
  if (from == std::string::npos) return std::nullopt;
  const size_t to = text.find_last_not_of(" \t") + 1;
  double value = 0;
  const char* end = text.data() + to;
  const auto [at, ec] = std::from_chars(text.data() + from, end, value);
  // "inf" and "nan" parse without an error and are turned down here.
  if (ec != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Up, turned clockwise by degrees.
Vector2 Direction(float degrees) {
  // Sine goes to x and cosine to y, so that 0 degrees points up as (0, 1) and 90 degrees points
  // right as (1, 0).
  const float radians = degrees / kDegreesPerRadian;
  return {std::sin(radians), std::cos(radians)};
}

GameObject* MakeMarker(const char* name, GameObject* parent, Vector2 size, platform::Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = size;
  auto* image = go->AddComponent<platform::Image>();
  image->color = color;
  // Markers and lines are decoration and must not catch pointer input meant for something else.
  image->raycastTarget = false;
  return go;
}

}  // namespace

void UI_ContentsUnit_Character_Stat_View::Awake() {
  UI_ContentsUnit_View::Awake();
  // The starting height LateUpdate compares with, so that the template's own height causes no
  // resize.
  statBtnsY = rtStatBtns ? rtStatBtns->sizeDelta.y : 0;
}

void UI_ContentsUnit_Character_Stat_View::Set(const WorldCharacterComponent& component,
                                              const ManageWorldCategoryDetailStateParam& param,
                                              std::shared_ptr<ActionStream> actions) {
  UI_ContentsUnit_View::Set(component, param, std::move(actions));
  SetStats();
}

// Starts the chart afresh: the old drawing stops, its objects go, and a new one begins. drawn_
// stays false until the new drawing is through.
void UI_ContentsUnit_Character_Stat_View::SetStats() {
  // A drawing still waiting for its rows would add them to this one.
  drawing_.Stop();
  drawn_ = false;
  InitCircles();
  InitTexts();
  InitLines();
  InitUnits();
  drawing_ = StartRoutine(UpdateStatsVisual_V2(nullptr));
}

void UI_ContentsUnit_Character_Stat_View::Unset() {
  // Stopped before the lists are emptied, since a drawing still running could add rows and markers
  // after the clean-up.
  drawing_.Stop();
  drawn_ = false;
  DestroyUnits();
  RemoveCircles();
  RemoveTexts();
  RemoveLines();
  UI_ContentsUnit_View::Unset();
}

// The chart's vertical place is set before anything else, because the markers and labels are
// positioned from it. A component without pairs ends here at once: drawn_ stays false and
// onCompleted does not run.
platform::Routine UI_ContentsUnit_Character_Stat_View::UpdateStatsVisual_V2(std::function<void()> onCompleted) {
  const int n = static_cast<int>(data.contentList.size());
  if (n == 0) co_return;
  if (rtStat) {
    const auto at = offsets.find(n);
    rtStat->anchoredPosition.y = at != offsets.end() ? at->second : 0;
  }
  std::vector<float> distances;
  std::vector<Vector2> corners;
  // The two lists live in this coroutine's frame, which stays suspended while the inner one fills
  // them, so the pointers hold for the whole wait.
  co_await UpdateCircleAndText(&distances, &corners);
  MakeLines(corners, backColor);
  // Three sides take element 0 and six take element 3; other counts get no rotation.
  const float rotation = n >= kLeastSides && n <= kMostSides ? statRots[static_cast<size_t>(n - kLeastSides)] : 0;
  if (uiStat) uiStat->DrawPolygon(n, distances, rotation);
  drawn_ = true;
  if (onCompleted) onCompleted();
}

platform::Routine UI_ContentsUnit_Character_Stat_View::UpdateCircleAndText(std::vector<float>* distances,
                                                                           std::vector<Vector2>* corners) {
  // The count must not be 0, as the step divides by it; the caller has returned by then. Five
  // stats stand 72 degrees apart, and a chart 140 high has a radius of 70.
  const int n = static_cast<int>(data.contentList.size());
  const float step = 360.0f / static_cast<float>(n);
  const float radius = rtStat ? rtStat->sizeDelta.y / 2 : 0;
  // Markers and labels hang under the area and not under the chart, so they need the chart's place
  // added. The corners go without it, because MakeLines puts its lines under the chart itself.
  const Vector2 centre = rtStat ? rtStat->anchoredPosition : Vector2{};
  GameObject* area = rtStatArea ? &rtStatArea->gameObject() : nullptr;
  for (int i = 0; i < n; ++i) {
    const WorldCharacterComponentContent& pair = data.contentList[static_cast<size_t>(i)];
    const std::optional<double> value = ReadNumber(pair.value);
    // A value of 75 with a statMax of 100 gives 0.75. A text that is no number gives 0, which puts
    // the marker in the centre.
    const float share = value && statMax != 0 ? static_cast<float>(*value / statMax) : 0.0f;
    distances->push_back(share);
    const Vector2 d = Direction(step * static_cast<float>(i));
    corners->push_back(d * radius);

    // The template's own marker serves the first stat and is the model for the others, which copy
    // its size and colour.
    GameObject* marker = i == 0 ? goCircle : nullptr;
    if (!marker && goCircle && area) {
      const platform::Image* model = goCircle->GetComponent<platform::Image>();
      marker = MakeMarker("Circle", area, goCircle->transform().sizeDelta, model ? model->color : backColor);
    }
    if (marker) {
      // With a radius of 70 a share of 0.75 puts the marker 52.5 from the centre.
      marker->transform().anchoredPosition = centre + d * (radius * share);
      ListCircle.push_back(&marker->transform());
    }

    // Labels work as the markers do: the first is the template's own, the rest copy its size, font
    // size and colour.
    GameObject* label = i == 0 ? goText : nullptr;
    if (!label && goText && area) {
      label = GameObject::Create("Text", area);
      label->transform().sizeDelta = goText->transform().sizeDelta;
      auto* text = label->AddComponent<platform::Text>();
      if (const platform::Text* model = goText->GetComponent<platform::Text>()) {
        text->fontSize = model->fontSize;
        text->color = model->color;
      }
    }
    if (label) {
      // The distance does not depend on the value: at a radius of 70 a label stands 84 out.
      label->transform().anchoredPosition = centre + d * (radius * kLabelDistance);
      if (auto* text = label->GetComponent<platform::Text>()) text->text = pair.key;
      ListText.push_back(&label->transform());
    }
    // Waiting here before the next stat keeps the rows in the order of the pairs, however long a
    // single one takes to arrive.
    co_await CreateUnit(i);
  }
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
  // The first share is repeated at the end to close the ring: four stats give five entries.
  if (!distances->empty()) distances->push_back(distances->front());
}

// Fetches the row of one stat from the interface and fills it. The row can arrive after the
// coroutine has been stopped, so the callback and the guard share a slot and use neither the view
// nor the coroutine's frame.
platform::Routine UI_ContentsUnit_Character_Stat_View::CreateUnit(int index) {
  for (const UI_ContentsUnit_Character_Stat_Button_View* row : Units)
    if (row && row->dataIndex == index) co_return;
  IGameUI* ui = iGameUI;
  if (!ui || !rtStatBtns) co_return;
  // A row that comes after this drawing was given up goes straight back to the pool.
  struct Slot {
    // No value means that nothing has arrived yet; a null pointer inside means that the request
    // ended without a row.
    std::optional<UI_ContentsUnit_Character_Stat_Button_View*> row;
    bool taken = false;
    bool abandoned = false;
  };
  // Runs when the coroutine ends or is destroyed. If the row was not taken, it either goes back
  // now, when it has already arrived, or the abandoned mark makes the callback return it later.
  struct Guard {
    std::shared_ptr<Slot> slot;
    IGameUI* ui;
    ~Guard() {
      if (slot->taken) return;
      slot->abandoned = true;
      if (slot->row && *slot->row) ui->PushUI(*slot->row);
    }
  };
  auto slot = std::make_shared<Slot>();
  Guard guard{slot, ui};
  // The callback holds its own share of the slot, which keeps the slot alive when the coroutine is
  // gone.
  ui->PopUIAsync<UI_ContentsUnit_Character_Stat_Button_View>(
      rtStatBtns, [slot, ui](UI_ContentsUnit_Character_Stat_Button_View* row) {
        if (slot->abandoned) {
          if (row) ui->PushUI(row);
          return;
        }
        slot->row = row;
      });
  // Named: a temporary awaitable holding a lambda is destroyed twice by GCC 12.
  platform::Until delivered{[slot] { return slot->row.has_value(); }};
  co_await delivered;
  // From here the guard leaves the row alone. Nothing below suspends, so the row reaches Units,
  // and DestroyUnits gives it back.
  slot->taken = true;
  UI_ContentsUnit_Character_Stat_Button_View* row = *slot->row;
  if (!row) co_return;
  const WorldCharacterComponentContent& pair = data.contentList[static_cast<size_t>(index)];
  row->Data = pair;
  row->dataIndex = index;
  row->Set(pair.key, pair.value);
  // Laid out with the rest of the chart once every row is in: a layout per row walked every row before it.
  Units.push_back(row);
}

// Joins neighbouring corners into a closed outline, one thin rotated image per side. For the
// corners (0, 70) and (70, 0) the line is about 100 long, stands at (35, 35) and is turned by -45
// degrees.
void UI_ContentsUnit_Character_Stat_View::MakeLines(const std::vector<Vector2>& corners, platform::Color colour) {
  if (!rtStat) return;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = corners[i];
    // The remainder leads the last corner back to the first: with five corners, index 4 is joined
    // to index 0.
    const Vector2 b = corners[(i + 1) % n];
    const Vector2 delta = b - a;
    const float length = std::hypot(delta.x, delta.y);
    GameObject* line = MakeMarker("Line", &rtStat->gameObject(), {length + 1, kLineThickness}, colour);
    platform::RectTransform& rt = line->transform();
    rt.localScale = {1, 1, 1};
    rt.anchoredPosition = (a + b) * 0.5f;
    rt.localEulerAngles.z = std::atan2(delta.y, delta.x) * kDegreesPerRadian;
    ListLine.push_back(&rt);
  }
}

// Runs after layout has changed the column's height and passes that height on to the content and
// the unit.
void UI_ContentsUnit_Character_Stat_View::LateUpdate() {
  if (!rtStatBtns) return;
  const float height = rtStatBtns->sizeDelta.y;
  // The exact comparison is enough, as statBtnsY is a plain copy of the last height seen. It
  // spares a resize on frames without a change.
  if (height == statBtnsY) return;
  statBtnsY = height;
  // With the default settings a column of 200 gives a unit of 220, while one of 100 would give 120
  // and is raised to 150.
  const float unitHeight = std::max(statAreaMinHeight, height + offset);
  // Widths stay as they are.
  if (rtContent) rtContent->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, unitHeight);
  transform().SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, unitHeight);
}

void UI_ContentsUnit_Character_Stat_View::InitCircles() { RemoveCircles(); }
void UI_ContentsUnit_Character_Stat_View::InitTexts() { RemoveTexts(); }
void UI_ContentsUnit_Character_Stat_View::InitLines() { RemoveLines(); }
void UI_ContentsUnit_Character_Stat_View::InitUnits() { DestroyUnits(); }

// The list is emptied by the swap before a row is handed back, so Units holds no row that is
// already in the pool. The index of -1 takes away the row's tie to a stat.
void UI_ContentsUnit_Character_Stat_View::DestroyUnits() {
  std::vector<UI_ContentsUnit_Character_Stat_Button_View*> rows;
  rows.swap(Units);
  for (UI_ContentsUnit_Character_Stat_Button_View* row : rows) {
    if (!row) continue;
    row->dataIndex = -1;
    if (iGameUI) iGameUI->PushUI(row);
  }
}

void UI_ContentsUnit_Character_Stat_View::RemoveCircles() {
  for (platform::RectTransform* rt : ListCircle)
    if (rt && &rt->gameObject() != goCircle) GameObject::Destroy(&rt->gameObject());
  ListCircle.clear();
}

void UI_ContentsUnit_Character_Stat_View::RemoveTexts() {
  for (platform::RectTransform* rt : ListText)
    if (rt && &rt->gameObject() != goText) GameObject::Destroy(&rt->gameObject());
  ListText.clear();
}

void UI_ContentsUnit_Character_Stat_View::RemoveLines() {
  for (platform::RectTransform* rt : ListLine)
    if (rt) GameObject::Destroy(&rt->gameObject());
  ListLine.clear();
}

std::unique_ptr<GameObject> UI_ContentsUnit_Character_Stat_View::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kUnitSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Stat_View>();
  GameObject* content = GameObject::Create("RtContent", root.get());
  // Anchored along the top edge with its pivot there, the content keeps the unit's width and grows
  // downwards when LateUpdate sets its height.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->transform().sizeDelta = {0, kUnitSize.y};
  view->rtContent = &content->transform();

  GameObject* area = GameObject::Create("RtStatArea", content);
  area->transform().Stretch();
  view->rtStatArea = &area->transform();
  GameObject* chart = GameObject::Create("RtStat", area);
  chart->transform().anchoredPosition = kChartPlace;
  chart->transform().sizeDelta = kChartSize;
  view->rtStat = &chart->transform();
  view->uiStat = chart->AddComponent<platform::UIPolygon>();
  view->uiStat->color = kChartColor;
  // Marker and label go under the area, where UpdateCircleAndText also creates their copies, so
  // one set of coordinates fits them all.
  view->goCircle = MakeMarker("Circle", area, kMarkerSize, kMarkerColor);
  view->goText = GameObject::Create("Text", area);
  view->goText->transform().sizeDelta = kLabelSize;
  view->goText->AddComponent<platform::Text>()->fontSize = kLabelFontSize;

  GameObject* rows = GameObject::Create("RtStatBtns", content);
  platform::RectTransform& rrt = rows->transform();
  // Anchored at the top centre with the pivot at the top left, the column starts at the middle of
  // the unit and extends 480 to the right.
  rrt.anchorMin = rrt.anchorMax = {0.5f, 1};
  rrt.pivot = {0, 1};
  rrt.anchoredPosition = kRowsPlace;
  rrt.sizeDelta = kRowsSize;
  auto* column = rows->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlWidth = true;
  // The fitter sets the column's height from its rows; that is the height LateUpdate watches.
  rows->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
  view->rtStatBtns = &rows->transform();
  return root;
}

}  // namespace UI
