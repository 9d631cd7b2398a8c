/*
 * Runs a menu that slides up over a fading backdrop. Callers fill rows by index, which raises
 * maxIndex, and then call Show, which hides the rows above maxIndex and plays both tweens forward.
 * Hide plays them backwards; the object is deactivated and onHide raised later, when the position
 * tween reports its end. isPlayForward links the two halves by telling that handler which way the
 * menu is meant to go.
 */
#include "app/controls/ui_contents_modal_menu.h"

#include <algorithm>

#include "app/states/state_messages.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kSlideSeconds = 0.25f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kBackdropAlpha = 0.6f;
constexpr float kRowHeight = 120;
constexpr float kPanelTop = 40;
constexpr const char* kInvalidData = "UI_Contents_Modal - invalid data!";

}  // namespace

// The subscriptions are tied to lifetime(), so a destroyed menu is not called back through its
// captured this.
void UI_Contents_Modal_Menu::Awake() {
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { Hide(); });
  if (tweenMenuPos)
    tweenMenuPos->onFinished().Subscribe(lifetime(), [this] {
      // The tween reports its end in both directions. The flag lets a finished opening, or a hide
      // that Show has overtaken, leave the menu active.
      if (isPlayForward) return;
      // Hidden first, so a handler that opens the menu again is not undone.
      gameObject().SetActive(false);
      if (onHide) onHide();
    });
  platform::MessageBroker::Default().Receive<StateChangedMessage>(lifetime(),
                                                                  [this](const StateChangedMessage&) { Hide(); });
}

void UI_Contents_Modal_Menu::Init(IGameUI* ui) {
  iUI = ui;
  maxIndex = 0;
  for (UI_ContentsUnit_Modal_Menu* row : units)
    if (row) row->Init(ui);
}

void UI_Contents_Modal_Menu::SetData(int index, UI_ContentsUnit_Modal_Menu::eType type, const std::string& title,
                                     std::function<void(int)> onClick) {
  // Tested before anything changes, so a refused index leaves maxIndex, the inset and the rows as
  // they were.
  if (!IsRow(index)) {
    Debug::LogError(kInvalidData);
    return;
  }
  // Grows but never shrinks here: filling row 2 and then row 0 leaves maxIndex at 2 until
  // ResetIndex or Init.
  if (maxIndex < index) maxIndex = index;
  UI_ContentsUnit_Modal_Menu* row = units[static_cast<size_t>(index)];
  row->gameObject().SetActive(true);
  row->SetData(index, type, title);
  row->onClick = std::move(onClick);
  // maxIndex decides, not index, so refilling row 0 of a two-row menu keeps the inset at 35
  // instead of 85.
  if (verticalLayoutGroup) verticalLayoutGroup->padding.bottom = maxIndex != 0 ? kRowsBottom : kSingleRowBottom;
  RefreshLayout();
}

void UI_Contents_Modal_Menu::SetData(int index, UI_ContentsUnit_Modal_Menu::eType type, const std::string& title) {
  // Rows above maxIndex are refused even if they exist. Row 0 passes right after a reset too,
  // since maxIndex is then 0.
  if (!IsRow(index) || index > maxIndex) {
    Debug::LogError(kInvalidData);
    return;
  }
  UI_ContentsUnit_Modal_Menu* row = units[static_cast<size_t>(index)];
  row->gameObject().SetActive(true);
  row->SetData(index, type, title);
}

void UI_Contents_Modal_Menu::SetNew(int index, bool isNew) {
  if (!IsRow(index) || index > maxIndex) {
    Debug::LogError(kInvalidData);
    return;
  }
  units[static_cast<size_t>(index)]->SetNew(isNew);
}

void UI_Contents_Modal_Menu::Show() {
  gameObject().SetActive(true);
  // Clears rows left from a longer fill. After rows 0 to 2, ResetIndex and Show, the loop starts
  // at 1 and hides two rows; row 0 is never hidden here.
  for (size_t i = static_cast<size_t>(maxIndex) + 1; i < units.size(); ++i)
    if (units[i]) units[i]->gameObject().SetActive(false);
  RefreshLayout();
  // Set before the tweens start, so the finish handler already reads the new direction.
  isPlayForward = true;
  if (tweenMenuPos) tweenMenuPos->PlayForward();
  if (tweenBgAlpha) tweenBgAlpha->PlayForward();
}

// The object stays active during the slide out; deactivating it is left to the finish handler set
// up in Awake.
void UI_Contents_Modal_Menu::Hide() {
  isPlayForward = false;
  if (tweenMenuPos) tweenMenuPos->PlayReverse();
  if (tweenBgAlpha) tweenBgAlpha->PlayReverse();
}

// Switching the group off and on lays the rows out again at once.
void UI_Contents_Modal_Menu::RefreshLayout() {
  if (!verticalLayoutGroup) return;
  verticalLayoutGroup->SetEnabled(false);
  verticalLayoutGroup->SetEnabled(true);
}

std::unique_ptr<GameObject> UI_Contents_Modal_Menu::BuildTemplate(int rowCount) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* menu = root->AddComponent<UI_Contents_Modal_Menu>();

  GameObject* bg = GameObject::Create("Bg", root.get());
  bg->transform().Stretch();
  bg->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  menu->btnClose = bg->AddComponent<platform::Button>();
  menu->tweenBgAlpha = bg->AddComponent<platform::TweenAlpha>();
  menu->tweenBgAlpha->from = 0;
  menu->tweenBgAlpha->to = kBackdropAlpha;
  menu->tweenBgAlpha->duration = kFadeSeconds;
  menu->tweenBgAlpha->SetEnabled(false);

  // The slide moves this full-size holder, so its distances do not depend on the screen's size.
  const float panelHeight = kPanelTop + kRowHeight * static_cast<float>(std::max(rowCount, 0)) + kSingleRowBottom;
  // With the default six rows panelHeight is 40 + 120 * 6 + 85 = 845, so the holder starts 845
  // units below its shown position. A negative rowCount counts as zero and gives 125.
  GameObject* slide = GameObject::Create("Slide", root.get());
  slide->transform().Stretch();
  slide->transform().anchoredPosition = {0, -panelHeight};
  menu->tweenMenuPos = slide->AddComponent<platform::TweenPosition>();
  menu->tweenMenuPos->from = {0, -panelHeight, 0};
  menu->tweenMenuPos->to = {0, 0, 0};
  menu->tweenMenuPos->duration = kSlideSeconds;
  menu->tweenMenuPos->SetEnabled(false);

  GameObject* panel = GameObject::Create("Panel", slide);
  // Pinned to the holder's bottom edge at full width: the zero width in sizeDelta adds nothing to
  // the stretched anchors, and the pivot at the bottom makes the height extend upwards.
  panel->transform().anchorMin = {0, 0};
  panel->transform().anchorMax = {1, 0};
  panel->transform().pivot = {0.5f, 0};
  panel->transform().sizeDelta = {0, panelHeight};
  panel->AddComponent<platform::Image>();
  menu->verticalLayoutGroup = panel->AddComponent<platform::VerticalLayoutGroup>();
  menu->verticalLayoutGroup->padding.top = static_cast<int>(kPanelTop);
  menu->verticalLayoutGroup->padding.bottom = kSingleRowBottom;
  for (int i = 0; i < rowCount; ++i) {
    std::unique_ptr<GameObject> row = UI_ContentsUnit_Modal_Menu::BuildTemplate();
    row->SetName("Unit_" + std::to_string(i));
    // Row centres are measured from the panel's middle. At a height of 845, row 0 lies at 422.5 -
    // 40 - 60 = 322.5 and row 1 lies 120 lower, at 202.5.
    row->transform().anchoredPosition = {0, panelHeight / 2 - kPanelTop - kRowHeight * (static_cast<float>(i) + 0.5f)};
    row->SetActive(false);
    // The panel takes ownership of the row, while units keeps a plain pointer. The order of
    // insertion matters because the position in units is the row index callers use.
    menu->units.push_back(panel->Adopt(std::move(row))->GetComponent<UI_ContentsUnit_Modal_Menu>());
  }
  root->SetActive(false);
  return root;
}

}  // namespace UI
