/*
 * Fills in the steps the shared sheet editor leaves open for a world-building page: its own page,
 * check request, titles, main picture types and the category sent with a save. Nearly everything
 * is read from wceStateParam, which ApplyCheckedPage updates from the checked page record, so
 * titles built afterwards follow the new category. The saving itself stays in the base class; the
 * code here only picks which of its jobs runs.
 */
#include "world/sheets/edit/sheet/state_world_building_edit.h"

#include <string>

#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace GameState {

namespace {

// What a save sends for the category: the page keeps its own, or becomes a character page.
constexpr int32_t kKeepCategory = -1;
constexpr int32_t kCharacterCatalog = 2;

}  // namespace

// ownedPage_ keeps the page, while SetPage gets a plain pointer, and only after the wait has
// ended.
platform::Routine StateWorldBuildingEdit::AcquirePage() {
  co_await ownedPage_.Acquire(iUI, UI::ETweenDirection::Right_Left, nullptr);
  SetPage(ownedPage_.get());
}

platform::Routine StateWorldBuildingEdit::SendCheck(std::shared_ptr<RequestAnswer<WorldCharacterComponents_Ack>> out) {
  // Locals live in the coroutine frame, so the request's values stay fixed while it is suspended,
  // even if the parameter changes.
  const int32_t worldKey = wceStateParam->world_key;
  const int32_t listKey = wceStateParam->world_list_key;
  const int32_t pageKey = wceStateParam->world_list_detail_key;
  const int32_t catalogKey = wceStateParam->categoryKey;
  const std::string title = wceStateParam->title;
  *out = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldBuildingCheck, worldKey, listKey, pageKey,
                                                  catalogKey, title);
}

std::string StateWorldBuildingEdit::CategoryTitle() const {
  if (!wceStateParam || wceStateParam->categoryKey == 0) return TxtMgr::Get("World_Category");
  return TxtMgr::Get("Category_" + std::string(NameOf(static_cast<eWorldDetailCategory>(wceStateParam->categoryKey))));
}

// Edit mode wins over the role and ignores categoryTitle; without a parameter the non-owner title
// is used.
std::string StateWorldBuildingEdit::PageTitle(const std::string& categoryTitle) const {
  if (wceStateParam && wceStateParam->isEditMode) return TxtMgr::Get("Title_WorldDetail_Edit");
  const bool owner = wceStateParam && wceStateParam->worldRole == eWorldRole::Owner;
  return TxtMgr::Get(owner ? "Component_Edit_Title_03" : "Component_Edit_Title_04", categoryTitle);
}

void StateWorldBuildingEdit::ApplyCheckedPage(const WorldListDetailStructure& page) {
  SheetEditState::ApplyCheckedPage(page);
  wceStateParam->world_list_key = page.world_list_key;
  wceStateParam->categoryKey = page.catalog_key;
}

bool StateWorldBuildingEdit::IsMainPictureType(int32_t componentType) const {
  return componentType == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video) ||
         componentType == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Image_Video_Type_B);
}

// A new sheet with a changed body type unit returns 2; with that unit untouched or absent it
// returns -1, as does any update.
int32_t StateWorldBuildingEdit::CatalogKeyOf(bool isCreative,
                                             const std::vector<UI::UI_ContentsUnit_Edit*>& units) const {
  if (!isCreative) return kKeepCategory;
  for (UI::UI_ContentsUnit_Edit* unit : units)
    if (unit->CharacterComponentType() == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Body_Type) &&
        unit->HasDifference())
      return kCharacterCatalog;
  return kKeepCategory;
}

// The cast gives null for a missing parameter or one of another type, so both read as None and
// JobConfirmedCreation falls to the plain add.
eWorldDetailAddType StateWorldBuildingEdit::CreateType() const {
  auto param = std::dynamic_pointer_cast<WorldBuildingEditStateParam>(wceStateParam);
  return param ? param->createType : eWorldDetailAddType::None;
}

platform::Routine StateWorldBuildingEdit::JobCreateNetwork() { co_await JobAddNetworkWith(true); }

platform::Routine StateWorldBuildingEdit::JobConfirmedCreation() {
  if (CreateType() == eWorldDetailAddType::Create)
    co_await JobCreateNetwork();
  else
    co_await JobAddNetwork();
}

}  // namespace GameState
