/*
 * Shows one genre tag as a button with two stacked looks, On and Off, of which Activate and
 * Deactivate show one at a time. Set writes the title into the Off label alone, and the On label
 * gets its text when the unit is chosen. IsChoice reads the active On object, so the looks
 * themselves hold the state.
 */
#include "writing/editor/legacy/ui_contents_writing_new_hashtag_unit.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace {

constexpr platform::Vector2 kUnitSize{200, 70};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_Hashtag_Unit::Set(const GenreInfo& tag) {
  Data = tag;
  if (txtTag) txtTag->text = TxtMgr::Get("Tag_Title", tag.genre_nm);
}

void UI_Contents_Writing_New_Hashtag_Unit::Activate() {
  if (goOn) goOn->SetActive(true);
  if (goOff) goOff->SetActive(false);
  if (txtTagOn && txtTag) txtTagOn->text = txtTag->text;
}

void UI_Contents_Writing_New_Hashtag_Unit::Deactivate() {
  if (goOn) goOn->SetActive(false);
  if (goOff) goOff->SetActive(true);
  if (txtTagOn && txtTag) txtTag->text = txtTagOn->text;
}

std::unique_ptr<GameObject> UI_Contents_Writing_New_Hashtag_Unit::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kUnitSize;
  root->AddComponent<platform::Image>();
  auto* unit = root->AddComponent<UI_Contents_Writing_New_Hashtag_Unit>();
  // The button sits on the root, outside both looks, so switching them leaves it active.
  unit->btnChoice = root->AddComponent<platform::Button>();
  unit->goOff = parts::Place("Off", root.get(), {}, kUnitSize);
  unit->txtTag = parts::Label("TxtTag", unit->goOff);
  unit->goOn = parts::Place("On", root.get(), {}, kUnitSize);
  unit->txtTagOn = parts::Label("TxtTagOn", unit->goOn);
  // A new unit starts unchosen: IsChoice is false until Activate runs.
  unit->goOn->SetActive(false);
  return root;
}

}  // namespace UI
