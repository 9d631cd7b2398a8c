/*
 * Builds the add-new tile, a button filling the whole tile, and ties its tap to a single action.
 */
#include "kit/writing/ui_contents_unit_writing_addnew.h"

#include <string>

#include "app/views/template_parts.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{300, 420};

}  // namespace

void UI_ContentsUnit_Writing_Addnew::SetButtonAction(std::function<void()> onClick) {
  // The stored action doubles as the bound flag: a second call returns here, so a reused cell does
  // not subscribe again and run the action twice a tap. An empty action is turned away and leaves
  // the tile free to be bound later.
  if (onClickButtonAddNew || !onClick) return;
  onClickButtonAddNew = std::move(onClick);
  if (btnAddNew)
    btnAddNew->onClick().Subscribe(lifetime(), [this] {
      if (onClickButtonAddNew) onClickButtonAddNew();
    });
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Writing_Addnew::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* tile = root->AddComponent<UI_ContentsUnit_Writing_Addnew>();
  platform::GameObject* button = parts::Place("BtnAddNew", root.get(), {}, kSize);
  button->AddComponent<platform::Image>();
  tile->btnAddNew = button->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
