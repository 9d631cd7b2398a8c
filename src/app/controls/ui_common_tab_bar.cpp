/*
 * Keeps one tab of a row selected and tells the owner about selections. Taps and SetIndex pass
 * through the disabled and same-tab guards, while the two Force calls go straight to Select, which
 * stores the indices, repaints the tabs and then calls onClickTab. The look in selectedFxType
 * decides which of the two tab lists is repainted. The builders return or adopt a finished tree;
 * flags that Awake reads have to be set before adoption, because Awake makes the first selection.
 */
#include "app/controls/ui_common_tab_bar.h"

#include <algorithm>

#include "platform/log/debug.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kTabSize{240, 100};

}  // namespace

void UI_Common_Tab_Bar::Awake() {
  LoopCellBase::Awake();
  isLoopCell = false;
  // Checks the list that belongs to the chosen look, whatever the other one holds. Returning here
  // leaves tabIndex at -1 and the tab buttons without a handler.
  const bool noTabs = selectedFxType == eSelectedFxType::ObjectOnOff ? onOfftabs.empty() : colortabs.empty();
  if (noTabs) {
    Debug::LogError("Tab setting is wrong~!");
    return;
  }
  // Passes the same-tab guard because tabIndex starts at -1, but not the disabled one: a bar
  // disabled beforehand stays at -1.
  if (isInitOnAwake) SetIndex(0, false);
  for (size_t i = 0; i < onOfftabs.size(); ++i)
    if (platform::Button* b = onOfftabs[i].btnTab)
      b->onClick().Subscribe(lifetime(), [this, i] { SetIndex(static_cast<int>(i), true); });
  for (size_t i = 0; i < colortabs.size(); ++i)
    if (platform::Button* b = colortabs[i].btnTab)
      b->onClick().Subscribe(lifetime(), [this, i] { SetIndex(static_cast<int>(i), true); });
}

void UI_Common_Tab_Bar::SetIndex(int index, bool isExcuteEvent) {
  if (isDisable) return;
  if (index == tabIndex && !isRepeatedSelect) return;
  Select(index, isExcuteEvent, nullptr);
}

// Works on a disabled bar and on the tab already selected. onFinish goes to onClickTab and is
// never run here, so without the event or a handler it is dropped.
void UI_Common_Tab_Bar::ForceSetIndex(int index, bool isExcuteEvent, std::function<void()> onFinish) {
  Select(index, isExcuteEvent, std::move(onFinish));
}

void UI_Common_Tab_Bar::ForceClickTab(int index, bool isExcuteEvent, std::function<void()> onFinish) {
  Select(index, isExcuteEvent, std::move(onFinish));
}

void UI_Common_Tab_Bar::Select(int index, bool isExcuteEvent, std::function<void()> onFinish) {
  prevTabIndex = tabIndex;
  tabIndex = index;
  // With isRepeatedSelect set, even the first selection leaves the looks as built.
  if (!isRepeatedSelect) {
    if (selectedFxType == eSelectedFxType::ObjectOnOff) {
      for (size_t j = 0; j < onOfftabs.size(); ++j) {
        const bool on = static_cast<int>(j) == index;
        if (onOfftabs[j].objOn) onOfftabs[j].objOn->SetActive(on);
        if (onOfftabs[j].objOff) onOfftabs[j].objOff->SetActive(!on);
      }
    } else {
      for (size_t j = 0; j < colortabs.size(); ++j) {
        const bool on = static_cast<int>(j) == index;
        if (colortabs[j].imgIcon) colortabs[j].imgIcon->color = on ? selectedImgColor : defaultImgColor;
        if (colortabs[j].txtName) colortabs[j].txtName->color = on ? selectedTxtColor : defaultTxtColor;
      }
    }
  }
  // Comes last, so a handler that reads TabIndex() or the looks finds the new selection.
  if (isExcuteEvent && onClickTab) onClickTab(index, prevTabIndex, std::move(onFinish));
}

void UI_Common_Tab_Bar::SetText(const std::vector<std::string>& names) {
  if (names.size() != onOfftabs.size()) {
    Debug::LogErrorFormat("[ERROR] invalid tab count~!!!!! names:{0}, tabs:{1}", static_cast<int>(names.size()),
                          static_cast<int>(onOfftabs.size()));
    return;
  }
  // The on and off faces have separate labels, so both take the name.
  for (size_t i = 0; i < names.size(); ++i)
    for (platform::Text* t : onOfftabs[i].textName)
      if (t) t->text = names[i];
}

UI_Common_Tab_Bar* UI_Common_Tab_Bar::BuildAcrossTop(GameObject* parent, float top, float height) {
  std::unique_ptr<GameObject> tabs = BuildTemplate(eSelectedFxType::ObjectOnOff, 2);
  tabs->SetName("TabBar");
  platform::RectTransform& rect = tabs->transform();
  // The anchors span the parent, so 0 means its full width.
  rect.sizeDelta = {0, height};
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, -top};
  return parent->Adopt(std::move(tabs))->GetComponent<UI_Common_Tab_Bar>();
}

std::unique_ptr<GameObject> UI_Common_Tab_Bar::BuildTemplate(eSelectedFxType look, int tabCount) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kTabSize.x * static_cast<float>(std::max(tabCount, 1)), kTabSize.y};
  auto* bar = root->AddComponent<UI_Common_Tab_Bar>();
  bar->selectedFxType = look;
  for (int i = 0; i < tabCount; ++i) {
    GameObject* tab = GameObject::Create("Tab_" + std::to_string(i), root.get());
    tab->transform().sizeDelta = kTabSize;
    // Centres the row on x 0: two tabs sit at -120 and 120, three at -240, 0 and 240.
    tab->transform().anchoredPosition = {(static_cast<float>(i) - static_cast<float>(tabCount - 1) / 2) * kTabSize.x,
                                         0};
    tab->AddComponent<platform::Image>();
    auto* button = tab->AddComponent<platform::Button>();
    auto label = [](const char* name, GameObject* parent) {
      GameObject* go = GameObject::Create(name, parent);
      go->transform().Stretch();
      return go->AddComponent<platform::Text>();
    };
    if (look == eSelectedFxType::ObjectOnOff) {
      sOnOffTab t{tab, button, GameObject::Create("On", tab), GameObject::Create("Off", tab), {}};
      for (GameObject* face : {t.objOn, t.objOff}) {
        face->transform().Stretch();
        t.textName.push_back(label("Text", face));
      }
      // Starts unselected; Select turns on the chosen tab.
      t.objOn->SetActive(false);
      bar->onOfftabs.push_back(std::move(t));
    } else {
      GameObject* icon = GameObject::Create("Icon", tab);
      auto* img = icon->AddComponent<platform::Image>();
      // Lets taps on the icon reach the tab's button.
      img->raycastTarget = false;
      bar->colortabs.push_back({tab, button, img, label("Text", tab)});
    }
  }
  return root;
}

}  // namespace UI
