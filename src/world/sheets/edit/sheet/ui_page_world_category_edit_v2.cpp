/*
 * Holds the editable units of one sheet and lets the writer add, delete and drag them into a new
 * order. Load fetches a unit from the pool, appends it to units and wires its delete button and
 * drag handle; Unload and Unloads end that wiring before the unit goes back. A drag starts in
 * BeginDrag, then Update moves the lifted part, tries auto scroll and swaps units, until EndDrag
 * puts the part back. The position in units, the Order value and the sibling index are exchanged
 * together and have to stay in step.
 */
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/behaviours/move_touch_area.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/edit/units/edit_element.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"
#include "world/sheets/sheet_codec.h"

namespace UI {

namespace {

constexpr int32_t kCharacterCategory = 2;
constexpr int32_t kCustomCategory = 0;
constexpr float kTopBarHeight = 140;
constexpr float kAddButtonHeight = 140;
constexpr platform::Vector2 kAddButtonSize{1000, 120};
constexpr float kUnitSpacing = 24;

float Top(const platform::Rect& r) { return r.y + r.height; }
float Bottom(const platform::Rect& r) { return r.y; }

bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

float Distance(platform::Vector2 a, platform::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Moves the rectangle by the difference between where it is and where it should be, in canvas coordinates.
void PlaceAt(platform::RectTransform& rt, platform::Vector2 worldOrigin) {
  const platform::Rect now = rt.worldRect();
  // Works from the measured position, so pivot and anchors need no special care: a part at (100,
  // 200) asked to go to (100, 260) gets (0, 60) added to its anchored position.
  rt.anchoredPosition = rt.anchoredPosition + platform::Vector2{worldOrigin.x - now.x, worldOrigin.y - now.y};
}

bool IsOfType(const WorldCharacterComponent& component, eCharacterComponentType type) {
  return component.component_type == static_cast<int32_t>(type);
}

}  // namespace

void UI_Page_WorldCategory_Edit_V2::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(static_cast<UI_Contents_MainMenuBar::eType>(kTopBarType));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
    topBar->SetTitle(TxtMgr::Get("World_Category_Add_Top_Title_Owner"));
  }
  if (txtAdd) txtAdd->text = TxtMgr::Get("Component_Edit_Add_02");
}

void UI_Page_WorldCategory_Edit_V2::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  units.clear();
}

void UI_Page_WorldCategory_Edit_V2::Update() {
  // The column is laid out before the drag is followed, because the drag compares the world
  // rectangles of the units.
  KeepLayout();
  if (isPickedUp) FollowDrag();
}

platform::GameObject* UI_Page_WorldCategory_Edit_V2::ScrollContent() const {
  return scrlRect ? scrlRect->content() : nullptr;
}

void UI_Page_WorldCategory_Edit_V2::KeepLayout() {
  if (platform::GameObject* content = ScrollContent())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  if (trScrollContentRoot && trScroll)
    trScrollContentRoot->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, trScroll->rect().height);
}

void UI_Page_WorldCategory_Edit_V2::Set(const std::string& title, int32_t key, const std::string& catTitle) {
  categoryKey = key;
  categoryTitle = catTitle;
  if (topBar) topBar->SetTitle(title);
  // The character category keeps the text from Awake. Key 0 uses the given category title as the
  // name, while the other keys look their name up by the name of the enum value.
  if (!txtAdd || key == kCharacterCategory) return;
  const std::string name = key == kCustomCategory
                               ? catTitle
                               : TxtMgr::Get("Category_" + std::string(NameOf(static_cast<eWorldDetailCategory>(key))));
  txtAdd->text = TxtMgr::Get("Component_Edit_Add_04", name);
}

void UI_Page_WorldCategory_Edit_V2::Load(Component component, OnUnitLoaded onComplete) {
  StartRoutine(JobLoad(std::move(component), static_cast<int>(units.size()), std::move(onComplete)));
}

// onComplete runs for a unit that was really added. A null component, an unknown type, an empty
// template, a page gone during the wait or a unit that was not delivered all end the routine
// without calling it.
platform::Routine UI_Page_WorldCategory_Edit_V2::JobLoad(Component component, int idx, OnUnitLoaded onComplete) {
  if (!component) co_return;
  const WORLD_CHARACTER_COMPONENT_TYPE* row = CharacterComponentTypes::Find(component->component_type);
  if (!row || row->edit_template.empty()) co_return;
  platform::GameObject* content = ScrollContent();
  if (!iGameUI || !content) co_return;
  // The page may go while the unit is on its way: nothing below runs then.
  platform::ObjectRef alive(&gameObject());
  UI_ContentsUnit_Edit* handed =
      co_await iGameUI->PopUIAsync<UI_ContentsUnit_Edit>(std::string(row->edit_template), &content->transform());
  if (!alive) co_return;
  UI_ContentsUnit_Edit* unit = handed;
  if (!unit) {
    Debug::LogErrorFormat("UI_Page_WorldCategory_Edit_V2 - no unit for template {0}", std::string(row->edit_template));
    co_return;
  }
  unit->gameObject().SetAsLastSibling();
  // A later unit of the same kind replaces an earlier one.
  if (IsOfType(*component, eCharacterComponentType::Chr_Cmpt_Name))
    unitTitle = unit;
  else if (IsOfType(*component, eCharacterComponentType::Chr_Cmpt_Word))
    unitIntro = unit;
  else if (IsOfType(*component, eCharacterComponentType::Chr_Cmpt_Mbti))
    unitMbti = unit;
  unit->SetOrder(idx);
  unit->Set(component, categoryKey, categoryTitle);
  units.push_back(unit);
  Wire(*unit);
  if (onComplete) onComplete(unit);
}

void UI_Page_WorldCategory_Edit_V2::Wire(UI_ContentsUnit_Edit& unit) {
  // Each unit gets a lifetime of its own, so Forget can end the taps of one unit and leave the
  // others alone. The handlers hold a bare pointer to the unit, which is why the entry has to go
  // before the unit returns to the pool.
  auto lifetime = std::make_unique<platform::Lifetime>(this);
  UI_ContentsUnit_Edit* u = &unit;
  if (platform::Button* del = unit.BtnDelete()) del->onClick().Subscribe(*lifetime, [this, u] { OnClickDelete(*u); });
  if (MoveTouchArea* handle = unit.EditElmnt().moveTouchArea)
    handle->StatusAsObservable().Subscribe(*lifetime, [this, u](bool begins) {
      if (begins)
        BeginDrag(*u);
      else if (curUnit == u)
        EndDrag();
    });
  wiring.emplace_back(u, std::move(lifetime));
}

void UI_Page_WorldCategory_Edit_V2::OnClickDelete(UI_ContentsUnit_Edit& unit) {
  // The tap is merely announced here; the unit stays listed until Unload is called for it.
  // unitMbti is cleared first so that Mbti() is already empty when the subscribers run.
  if (unitMbti == &unit) unitMbti = nullptr;
  RemoveUnitAsObservable().OnNext(&unit);
}

void UI_Page_WorldCategory_Edit_V2::Forget(UI_ContentsUnit_Edit* unit) {
  // The drag has to end while the unit is still at hand: EndDrag puts the lifted part back under
  // it, and otherwise that part would stay on the page after the unit has left.
  if (curUnit == unit) EndDrag();
  std::erase_if(wiring, [unit](const auto& w) { return w.first == unit; });
  std::erase(units, unit);
  if (unitTitle == unit) unitTitle = nullptr;
  if (unitIntro == unit) unitIntro = nullptr;
  if (unitMbti == unit) unitMbti = nullptr;
}

void UI_Page_WorldCategory_Edit_V2::Return(UI_ContentsUnit_Edit* unit) {
  unit->Dispose();
  if (iGameUI) iGameUI->PushUI(unit);
}

void UI_Page_WorldCategory_Edit_V2::Unload(UI_ContentsUnit_Edit* unit) {
  if (!unit || std::find(units.begin(), units.end(), unit) == units.end()) return;
  Forget(unit);
  Return(unit);
}

void UI_Page_WorldCategory_Edit_V2::Unloads() {
  if (curUnit) EndDrag();
  // The list is moved out first, so the page no longer refers to the units while they are returned
  // one by one. A moved-from vector has no promised content, hence the clear.
  std::vector<UI_ContentsUnit_Edit*> all = std::move(units);
  units.clear();
  wiring.clear();
  unitTitle = unitIntro = unitMbti = nullptr;
  for (UI_ContentsUnit_Edit* unit : all) Return(unit);
}

void UI_Page_WorldCategory_Edit_V2::SynchronizeDatas() {
  for (UI_ContentsUnit_Edit* unit : units) unit->SynchronizeData();
}

bool UI_Page_WorldCategory_Edit_V2::IsValid(std::string& info) const {
  for (UI_ContentsUnit_Edit* unit : units) {
    // Units that are not necessary may be invalid without failing the page. The first necessary
    // one that fails, in list order, gives its title; a page without units passes.
    if (unit->IsNecessary() && !unit->IsValid()) {
      info = unit->Title();
      return false;
    }
  }
  info.clear();
  return true;
}

bool UI_Page_WorldCategory_Edit_V2::HasDifferences() const {
  return std::any_of(units.begin(), units.end(), [](UI_ContentsUnit_Edit* u) { return u->HasDifference(); });
}

std::vector<UI_Page_WorldCategory_Edit_V2::Component> UI_Page_WorldCategory_Edit_V2::Datas() const {
  std::vector<Component> out;
  out.reserve(units.size());
  for (UI_ContentsUnit_Edit* unit : units) out.push_back(unit->Data());
  return out;
}

std::string UI_Page_WorldCategory_Edit_V2::Title() const { return unitTitle ? unitTitle->GetValue(0) : std::string(); }

std::string UI_Page_WorldCategory_Edit_V2::Intro() const { return unitIntro ? unitIntro->GetValue(0) : std::string(); }

std::string UI_Page_WorldCategory_Edit_V2::Mbti() const {
  return unitMbti && unitMbti->Data() ? SheetCodec::MbtiText(*unitMbti->Data()) : std::string();
}

platform::CompletableSubject<UI_ContentsUnit_Edit*>& UI_Page_WorldCategory_Edit_V2::RemoveUnitAsObservable() {
  if (!subject) subject = std::make_unique<platform::CompletableSubject<UI_ContentsUnit_Edit*>>();
  return *subject;
}

void UI_Page_WorldCategory_Edit_V2::ScrollToTop() {
  if (scrlRect) scrlRect->SetVerticalNormalizedPosition(1);
}

void UI_Page_WorldCategory_Edit_V2::ScrollToEnd() {
  // The scroll position is a fraction of the content's height, with 1 at the top and 0 at the end.
  // A unit just added has to be laid out before the jump, or the end would be measured without it.
  if (!scrlRect) return;
  if (platform::GameObject* content = ScrollContent())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  scrlRect->SetVerticalNormalizedPosition(0);
}

UI_Page_WorldCategory_Edit_V2::MovingPartLayout UI_Page_WorldCategory_Edit_V2::LiftMovingPart(
    UI_ContentsUnit_Edit& unit) {
  platform::RectTransform* rt = unit.EditElmnt().rtMove;
  if (!rt) return {};
  const MovingPartLayout layout{rt->anchorMin, rt->anchorMax, rt->pivot, rt->sizeDelta};
  // Measured before the part changes parent, because its size and place are restored from these
  // numbers afterwards. Under the page root it no longer scrolls with the column.
  const platform::Rect before = rt->worldRect();
  rt->gameObject().SetParent(&gameObject());
  // Floating, it keeps its size and its place on screen.
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->sizeDelta = before.size();
  rt->anchoredPosition = {};
  PlaceAt(*rt, {before.x, before.y});
  return layout;
}

void UI_Page_WorldCategory_Edit_V2::SettleMovingPart(UI_ContentsUnit_Edit& unit, const MovingPartLayout& layout,
                                                     bool keepPlace) {
  platform::RectTransform* rt = unit.EditElmnt().rtMove;
  if (!rt) return;
  const platform::Rect before = rt->worldRect();
  rt->gameObject().SetParent(&unit.gameObject());
  rt->anchorMin = layout.anchorMin;
  rt->anchorMax = layout.anchorMax;
  rt->pivot = layout.pivot;
  rt->sizeDelta = layout.sizeDelta;
  rt->anchoredPosition = {};
  // With keepPlace the part belongs to its unit again yet looks unmoved, ready for MoveUp or
  // MoveDown to bring it home; without it the part snaps into the unit's slot.
  if (keepPlace) PlaceAt(*rt, {before.x, before.y});
}

void UI_Page_WorldCategory_Edit_V2::BeginDrag(UI_ContentsUnit_Edit& unit) {
  if (isPickedUp) return;
  platform::RectTransform* rt = unit.EditElmnt().rtMove;
  if (!rt) return;
  isPickedUp = true;
  curUnit = &unit;
  unit.KillTween();
  curLayout = LiftMovingPart(unit);
  platform::PointerInput& pointers = platform::Runtime::Instance().scene().pointers();
  const platform::Vector2 pointer = pointers.touchCount() > 0 ? pointers.GetTouch(0).position : platform::Vector2{};
  const platform::Rect m = rt->worldRect();
  // The grip inside the part: a finger at y 520 on a part whose lower edge is at 480 gives 40, and
  // when the finger reaches 600 FollowDrag puts that edge at 560.
  def = {pointer.x - m.x, pointer.y - m.y};
  unit.SetAlpha(0.5f);
  if (scrlRect) scrlRect->StopMovement();
}

void UI_Page_WorldCategory_Edit_V2::EndDrag() {
  if (!isPickedUp) return;
  UI_ContentsUnit_Edit* unit = curUnit;
  if (unit) {
    SettleMovingPart(*unit, curLayout, false);
    unit->SetAlpha(1);
  }
  curUnit = nullptr;
  isPickedUp = false;
  StopAutoScroll();
  if (scrlRect) scrlRect->StopMovement();
}

void UI_Page_WorldCategory_Edit_V2::FollowDrag() {
  if (!curUnit || !curUnit->EditElmnt().rtMove) return;
  platform::PointerInput& pointers = platform::Runtime::Instance().scene().pointers();
  if (pointers.touchCount() == 0) return;
  platform::RectTransform& rt = *curUnit->EditElmnt().rtMove;
  const platform::Rect m = rt.worldRect();
  PlaceAt(rt, {m.x, pointers.GetTouch(0).position.y - def.y});
  TestAutoScroll();
  TestExchange();
}

void UI_Page_WorldCategory_Edit_V2::TestAutoScroll() {
  if (!rtRect || !curUnit) return;
  const platform::Rect m = curUnit->EditElmnt().rtMove->worldRect();
  const platform::Rect v = rtRect->worldRect();
  MoveTouchArea* handle = curUnit->EditElmnt().moveTouchArea;
  // The distance is taken between the left corners, so a sideways offset counts too. Scrolling
  // towards the end also needs the handle to report a negative direction; scrolling to the top has
  // no such condition.
  if (Top(m) > Top(v) && Distance({m.x, Top(m)}, {v.x, Top(v)}) > kArrival) {
    StartAutoScroll(1);
  } else if (Bottom(m) < Bottom(v) && handle && handle->Direction() < 0 &&
             Distance({m.x, Bottom(m)}, {v.x, Bottom(v)}) > kArrival) {
    StartAutoScroll(0);
  }
}

void UI_Page_WorldCategory_Edit_V2::StartAutoScroll(int to) {
  // TestAutoScroll asks again in each frame the part stays outside. Restarting would take a new
  // start time every time and hold t near 0, so a scroll already heading there is left alone.
  if (autoScrollTo == to && crtAutoScroll.IsRunning()) return;
  StopAutoScroll();
  autoScrollTo = to;
  crtAutoScroll = StartRoutine(JobAutoScroll(to));
}

void UI_Page_WorldCategory_Edit_V2::StopAutoScroll() {
  crtAutoScroll.Stop();
  autoScrollTo = -1;
}

int UI_Page_WorldCategory_Edit_V2::AutoScrollTarget() const { return crtAutoScroll.IsRunning() ? autoScrollTo : -1; }

platform::Routine UI_Page_WorldCategory_Edit_V2::JobAutoScroll(int to) {
  if (!scrlRect) co_return;
  scrlRect->StopMovement();
  const float from = scrlRect->verticalNormalizedPosition();
  const double start = platform::Runtime::Instance().time().time;
  // Runs until stopped: at a drag's end, or when the other direction starts.
  while (true) {
    const double now = platform::Runtime::Instance().time().time;
    const float t = std::clamp(static_cast<float>((now - start) / kAutoScrollSeconds), 0.f, 1.f);
    // A straight blend over a fixed time, whatever the distance: from 0.6 to 1, half the time
    // gives 0.6 + 0.5 * 0.4 = 0.8. Once t is 1 the target is simply written again.
    scrlRect->SetVerticalNormalizedPosition(from + t * (static_cast<float>(to) - from));
    co_await platform::NextFrame();
  }
}

void UI_Page_WorldCategory_Edit_V2::TestExchange() {
  if (!curUnit) return;
  const platform::Rect m = curUnit->EditElmnt().rtMove->worldRect();
  for (UI_ContentsUnit_Edit* other : units) {
    if (other == curUnit || other->CharacterRootType() == static_cast<int32_t>(eCharacterRootType::Fixity)) continue;
    const platform::Rect e = other->transform().worldRect();
    if (!Overlaps(e, m)) continue;
    // A lower Order means higher up. Going up, the dragged top must pass the other's top: over a
    // unit spanning 300 to 500, a part 200 high swaps once its lower edge is above 300. Going
    // down, the lower edges are compared in the same way.
    if (other->Order() < curUnit->Order()) {
      if (Top(m) <= Top(e)) continue;
      // The other unit is still sliding the same way from an earlier swap, so nothing is exchanged
      // until it has arrived.
      if (other->EditElmnt().isMovingDown) return;
      Exchange(*other, true);
      return;
    }
    if (Bottom(m) >= Bottom(e)) continue;
    if (other->EditElmnt().isMovingUp) return;
    Exchange(*other, false);
    return;
  }
}

void UI_Page_WorldCategory_Edit_V2::Exchange(UI_ContentsUnit_Edit& other, bool otherMovesDown) {
  UI_ContentsUnit_Edit& cur = *curUnit;
  // The other unit's part is lifted out before the roots trade places, so it stays put on screen
  // while its root jumps. Settled again after the rebuild, it can slide to the new place.
  const MovingPartLayout layout = LiftMovingPart(other);
  const int otherIndex = other.gameObject().GetSiblingIndex();
  const int curIndex = cur.gameObject().GetSiblingIndex();
  // Both indexes are read beforehand, since the first call shifts the siblings. If B and D trade
  // in A B C D, moving B to 3 gives A C D B, and moving D to 1 gives A D C B.
  other.gameObject().SetSiblingIndex(curIndex);
  cur.gameObject().SetSiblingIndex(otherIndex);
  if (platform::GameObject* content = ScrollContent())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content->transform());
  auto a = std::find(units.begin(), units.end(), &other);
  auto b = std::find(units.begin(), units.end(), &cur);
  if (a != units.end() && b != units.end()) std::iter_swap(a, b);
  const int32_t order = other.Order();
  other.SetOrder(cur.Order());
  cur.SetOrder(order);
  SettleMovingPart(other, layout, true);
  if (otherMovesDown)
    other.MoveDown(nullptr);
  else
    other.MoveUp(nullptr);
}

void UI_Page_WorldCategory_Edit_V2::Dispose(bool disposing) {
  if (disposedValue) return;
  if (disposing) {
    // Return still uses iGameUI, so the units are handed back before the base class is disposed.
    Unloads();
    if (subject) subject->OnCompleted();
  }
  Base::Dispose(disposing);
}

// The component is added through addView, so that a derived page can put its own type on the root
// and share the rest of the layout.
std::unique_ptr<platform::GameObject> UI_Page_WorldCategory_Edit_V2::BuildPage(
    std::string_view name, UI_Page_WorldCategory_Edit_V2* (*addView)(platform::GameObject&)) {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(name));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  UI_Page_WorldCategory_Edit_V2* page = addView(*root);
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* scroll = GameObject::Create("Scroll", root.get());
  platform::RectTransform& srt = scroll->transform();
  srt.Stretch();
  // Leaves room for both bars, 280 in all, and shifts the area by half their difference. At 140
  // each the shift is 0; a top bar of 200 would give 340 and a shift of -30.
  srt.sizeDelta = {0, -(kTopBarHeight + kAddButtonHeight)};
  srt.anchoredPosition = {0, (kAddButtonHeight - kTopBarHeight) / 2};
  page->trScroll = &srt;
  auto* scrollRect = scroll->AddComponent<platform::ScrollRect>();
  scrollRect->horizontal = false;
  page->scrlRect = scrollRect;
  GameObject* viewport = GameObject::Create("Viewport", scroll);
  viewport->transform().Stretch();
  page->rtRect = &viewport->transform();
  scrollRect->SetViewport(viewport);
  GameObject* contentRoot = GameObject::Create("ContentRoot", viewport);
  contentRoot->transform().Stretch();
  page->trScrollContentRoot = &contentRoot->transform();
  auto* column = parts::ScrollColumn(contentRoot, kUnitSpacing);
  GameObject* content = &column->gameObject();
  scrollRect->SetContent(content);

  GameObject* bottom = GameObject::Create("Bottom", root.get());
  platform::RectTransform& brt = bottom->transform();
  brt.anchorMin = {0, 0};
  brt.anchorMax = {1, 0};
  brt.pivot = {0.5f, 0};
  brt.sizeDelta = {0, kAddButtonHeight};
  page->btnAdd = parts::TextButton("BtnAdd", bottom, {}, kAddButtonSize, page->txtAdd);
  // The bars stay above the column, whose units may stand past the visible area while it scrolls.
  page->topBar->gameObject().SetAsLastSibling();
  return root;
}

std::unique_ptr<platform::GameObject> UI_Page_WorldCategory_Edit_V2::BuildTemplate() {
  return BuildPage(kTypeName, [](platform::GameObject& root) -> UI_Page_WorldCategory_Edit_V2* {
    return root.AddComponent<UI_Page_WorldCategory_Edit_V2>();
  });
}

}  // namespace UI
