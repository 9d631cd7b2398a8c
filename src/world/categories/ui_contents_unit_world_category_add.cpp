/*
 * Offers one category kind as a button that is either available or shown as off. Build fixes the
 * kind, SetData supplies the state and the action, and a tap passes the kind to that action.
 */
#include "world/categories/ui_contents_unit_world_category_add.h"

#include <utility>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

constexpr platform::Vector2 kButtonSize{300, 90};

}  // namespace

void UI_ContentsUnit_WorldCategory_Add::Awake() {
  platform::Component::Awake();
  if (btnSelect)
    btnSelect->onClick().Subscribe(lifetime(), [this] {
      if (onClick_) onClick_(category);
    });
}

// May be called again at any time: the tap handler reads onClick_ when tapped, so the newest
// action wins. Both labels get the name, and active decides which one is seen and whether the
// button takes taps.
void UI_ContentsUnit_WorldCategory_Add::SetData(int32_t key, bool active,
                                                std::function<void(eWorldDetailCategory)> onClick,
                                                std::function<void()>) {
  worldKey = key;
  onClick_ = std::move(onClick);
  const std::string name = GetCategoryName();
  if (textOn) textOn->text = name;
  if (textOff) textOff->text = name;
  if (objOn) objOn->SetActive(active);
  if (objOff) objOff->SetActive(!active);
  if (btnSelect) btnSelect->interactable = active;
}

std::string UI_ContentsUnit_WorldCategory_Add::GetCategoryName() const {
  return WorldDetailCategoryDisplayName(category);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WorldCategory_Add::Build(const std::string& name,
                                                                               eWorldDetailCategory kind) {
  auto root = std::make_unique<platform::GameObject>(name);
  root->transform().sizeDelta = kButtonSize;
  auto* button = root->AddComponent<UI_ContentsUnit_WorldCategory_Add>();
  // Set here and not in SetData, which already needs the kind to look up the name.
  button->category = kind;
  button->objOff = parts::Place("ObjOff", root.get(), {}, kButtonSize);
  button->textOff = parts::Label("TextOff", button->objOff);
  button->objOn = parts::Place("ObjOn", root.get(), {}, kButtonSize);
  button->textOn = parts::Label("TextOn", button->objOn);
  root->AddComponent<platform::Image>();
  button->btnSelect = root->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
