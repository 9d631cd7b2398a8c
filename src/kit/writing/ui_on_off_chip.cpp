/*
 * Switches a chip between two looks that share one label, and builds the object tree that concrete
 * chips are attached to. The chosen state is not stored separately: it is read back from whether
 * the chosen look is active.
 */
#include "kit/writing/ui_on_off_chip.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"

namespace UI {

using platform::GameObject;

void UI_OnOffChip::ShowOn(bool on) {
  if (objOn) objOn->SetActive(on);
  if (objOff) objOff->SetActive(!on);
}

// Both labels are laid out even though one look is hidden, so a later switch shows a finished
// layout. The width comes from the chosen look's label: a preferred width of 80 with padding 24
// gives 104.
void UI_OnOffChip::SetLabel(const std::string& label, float widthPadding) {
  if (txtOn) txtOn->text = label;
  if (txtOff) txtOff->text = label;
  if (txtOn) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOn->transform());
  if (txtOff) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOff->transform());
  if (rtRoot && txtOn) rtRoot->sizeDelta.x = txtOn->preferredWidth() + widthPadding;
}

// The function pointer adds the concrete chip type, so this untemplated code can fill the fields
// of the shared base.
std::unique_ptr<GameObject> UI_OnOffChip::BuildChip(std::string_view name, platform::Vector2 size,
                                                    UI_OnOffChip* (*attach)(GameObject& root)) {
  auto root = std::make_unique<GameObject>(std::string(name));
  root->transform().sizeDelta = size;
  root->AddComponent<platform::Image>();
  auto* button = root->AddComponent<platform::Button>();
  GameObject* on = parts::Place("On", root.get(), {}, size);
  on->AddComponent<platform::Image>();
  GameObject* off = parts::Place("Off", root.get(), {}, size);
  off->AddComponent<platform::Image>();
  UI_OnOffChip* view = attach(*root);
  view->rtRoot = &root->transform();
  view->btn = button;
  view->objOn = on;
  view->txtOn = parts::Label("TxtOn", on);
  view->objOff = off;
  view->txtOff = parts::Label("TxtOff", off);
  on->SetActive(false);
  return root;
}

}  // namespace UI
