/*
 * Builds the step header as a tree of its own and later refreshes it in place. BuildTemplate
 * creates the row of marks, hidden at first, and stores pointers to them and to the title in the
 * view. SetContents then only toggles those marks and rewrites the text, so nothing is created
 * when the step changes.
 */
#include "world/community/make/wizard/ui_contents_make_world_head.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_group.h"

namespace {

constexpr platform::Vector2 kMarkSize{40, 12};
constexpr float kMarkSpacing = 8;
constexpr platform::Vector2 kTitlePos{0, -60};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeWorld_Head::SetContents(eMakeWorldSteps step, const std::string& title) {
  if (txtTitle) txtTitle->text = title;
  // With step HashTag (2), marks 0, 1 and 2 show and mark 3 is hidden again if it was showing.
  for (int i = 0; i < kMarkCount; ++i)
    if (objSteps[i]) objSteps[i]->SetActive(static_cast<int>(step) >= i);
}

std::unique_ptr<GameObject> UI_Contents_MakeWorld_Head::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  auto* view = root->AddComponent<UI_Contents_MakeWorld_Head>();
  GameObject* marks = GameObject::Create("Steps", root.get());
  marks->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kMarkSpacing;
  for (int i = 0; i < kMarkCount; ++i) {
    GameObject* mark = parts::Place(("Step" + std::to_string(i + 1)).c_str(), marks, {}, kMarkSize);
    mark->AddComponent<platform::Image>();
    mark->SetActive(false);
    view->objSteps[i] = mark;
  }
  view->txtTitle = parts::Label("TxtTitle", root.get(), kTitlePos);
  return root;
}

}  // namespace UI
