/*
 * Shows one stat as a button with an on and an off look, and remembers which pair of a record it
 * stands for. Bind stores the record and the index but draws nothing; the caller sets the look
 * through On, with a text that Label can make from the pair. Data looks the pair up afresh at each
 * call, so SetIndex is enough to follow a pair that moves in the list.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_stat_button_edit.h"

#include <utility>

#include "app/views/template_parts.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {
namespace {

constexpr platform::Vector2 kSize{300, 90};
constexpr platform::Vector2 kClosePos{135, 30};
constexpr platform::Vector2 kCloseSize{40, 40};

}  // namespace

void UI_ContentsUnit_Character_Stat_Button_Edit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Drops the share of the last record, so a reused button cannot reach old data.
  record_.reset();
  index_ = 0;
  On(std::string(), false);
}

void UI_ContentsUnit_Character_Stat_Button_Edit::On(const std::string& text, bool isOn) {
  if (txtOn) txtOn->text = text;
  if (goOn) goOn->SetActive(isOn);
  if (goOff) goOff->SetActive(!isOn);
}

void UI_ContentsUnit_Character_Stat_Button_Edit::ShowCloseBtn(bool shown) {
  if (btnClose) btnClose->gameObject().SetActive(shown);
}

// An active on look with an empty label still counts as off.
bool UI_ContentsUnit_Character_Stat_Button_Edit::IsOn() const {
  return txtOn && !txtOn->text.empty() && goOn && goOn->activeSelf();
}

void UI_ContentsUnit_Character_Stat_Button_Edit::Bind(std::shared_ptr<WorldCharacterComponent> record, size_t index) {
  record_ = std::move(record);
  index_ = index;
}

// The pointer leads into contentList, so it must not be kept across an insertion or removal there.
// It is null when unbound or past the end, as with index 3 of 3 pairs.
WorldCharacterComponentContent* UI_ContentsUnit_Character_Stat_Button_Edit::Data() const {
  return record_ && index_ < record_->contentList.size() ? &record_->contentList[index_] : nullptr;
}

std::string UI_ContentsUnit_Character_Stat_Button_Edit::Label(const WorldCharacterComponentContent& pair) {
  return pair.key + " <b>" + pair.value + "</b>";
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Stat_Button_Edit::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Character_Stat_Button_Edit>();
  GameObject* stat = parts::Place("BtnStat", root.get(), {0, 0}, kSize);
  stat->AddComponent<platform::Image>();
  view->btnStat = stat->AddComponent<platform::Button>();
  view->goOn = parts::Place("GoOn", stat, {0, 0}, kSize);
  // Lets taps through to the image of BtnStat.
  view->goOn->AddComponent<platform::Image>()->raycastTarget = false;
  view->txtOn = parts::Label("TxtOn", view->goOn);
  view->goOff = parts::Place("GoOff", stat, {0, 0}, kSize);
  view->goOff->AddComponent<platform::Image>()->raycastTarget = false;
  view->txtOff = parts::Label("TxtOff", view->goOff);
  view->txtOff->text = std::string("+");
  GameObject* close = parts::Place("BtnClose", root.get(), kClosePos, kCloseSize);
  close->AddComponent<platform::Image>();
  view->btnClose = close->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
