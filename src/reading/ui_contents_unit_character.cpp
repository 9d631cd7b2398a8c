/*
 * Shows a titled row of ranked character units, or a notice in their place when the list is absent
 * or empty. BuildTemplate makes the object tree and fills the view's pointers, and BuildUnder
 * hangs a new tree under a parent. InitAfterCreation passes the game UI on to the units, which
 * take their picture storage from it; SetData then deals the list out to them by position.
 */
#include "reading/ui_contents_unit_character.h"

#include <string>
#include <utility>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "reading/ui_contents_unit_character_dashboard.h"

namespace UI {

namespace {
// Measured from centre to centre: the units are 180 wide, so 10 stays free between neighbours.
constexpr float kUnitGap = 190;
}  // namespace

void UI_ContentsUnit_Character::Awake() {
  LoopCellBase::Awake();
  isLoopCell = false;
  if (txtDesc) txtDesc->text = TxtMgr::Get("Dashboard_Char_Desc");
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Dashboard_Story_Rate_Empty");
}

void UI_ContentsUnit_Character::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  for (UI_ContentsUnit_Character_Dashboard* unit : units)
    if (unit) unit->Initialize(ui);
}

void UI_ContentsUnit_Character::SetData(const std::optional<std::vector<PopularCharacterStructure>>& list,
                                        bool isStory) {
  if (txtTitle) txtTitle->text = TxtMgr::Get(isStory ? "Dashboard_Char_Title_2" : "Dashboard_Char_Title_1");
  const bool empty = !list || list->empty();
  if (objUnitRoot) objUnitRoot->SetActive(!empty);
  if (objEmpty) objEmpty->SetActive(empty);
  // The units are left as they are, since their hidden root already keeps them out of sight.
  if (empty) return;
  for (size_t i = 0; i < units.size(); ++i) {
    if (!units[i]) continue;
    std::optional<PopularCharacterStructure> entry;
    // A unit past the end of the list gets an empty entry, which hides it. With three characters,
    // units 0 to 2 show ranks 1 to 3, and units 3 and 4 are hidden instead of keeping the
    // characters of an earlier list.
    if (i < list->size()) entry = (*list)[i];
    units[i]->SetData(static_cast<int>(i) + 1, entry);
  }
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* view = root->AddComponent<UI_ContentsUnit_Character>();
  GameObject* r = root.get();
  view->txtTitle = parts::Label("TxtTitle", r, {0, kHeight / 2 - 40});
  view->txtDesc = parts::Label("TxtDesc", r, {0, kHeight / 2 - 100});
  view->objUnitRoot = parts::Place("ObjUnitRoot", r, {0, -60}, {1000, 340});
  for (int i = 0; i < kUnits; ++i) {
    const std::string name = "Unit" + std::to_string(i);
    // Taking 2 from the index centres a row of five: x is -380, -190, 0, 190 and 380. The 2 is
    // tied to kUnits being 5.
    GameObject* unit = UI_ContentsUnit_Character_Dashboard::BuildUnder(view->objUnitRoot, name.c_str(),
                                                                       {(static_cast<float>(i) - 2) * kUnitGap, 0});
    view->units[static_cast<size_t>(i)] = unit->GetComponent<UI_ContentsUnit_Character_Dashboard>();
  }
  // Lies on the same spot as ObjUnitRoot; SetData shows one of the two at a time.
  view->objEmpty = parts::Place("ObjEmpty", r, {0, -60}, {1000, 340});
  view->txtEmpty = parts::Label("TxtEmpty", view->objEmpty);
  view->objEmpty->SetActive(false);
  return root;
}

UI_ContentsUnit_Character* UI_ContentsUnit_Character::BuildUnder(platform::GameObject* parent, const char* name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = BuildTemplate();
  tree->SetName(name);
  // The parent takes over the tree, so the pointer returned is borrowed.
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_Character>();
}

}  // namespace UI
