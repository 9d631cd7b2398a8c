/*
 * Keeps the state that the kinds of unit share: copies of the component and the page parameter,
 * and links to the popup and its action stream that keep neither alive. Set fills them, the
 * accessors read the copied pairs by position, and Dispose drops the links. If the popup or the
 * stream goes first, HostPopup gives null and Push does nothing.
 */
#include "world/sheets/view/ui_contents_unit_view.h"

#include "app/host/i_game.h"
#include "world/sheets/view/ui_popup_world_building_view.h"
#include "world/sheets/view/ui_popup_world_category_detail_v2.h"

namespace UI {

bool UI_ContentsUnit_View::IsValid() const { return !data.contentList.empty(); }

void UI_ContentsUnit_View::Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& p,
                               std::shared_ptr<ActionStream> actions) {
  // Opens the unit for a new binding; with the flag still set, the next Dispose would return at
  // once and leave texts and links in place.
  disposedValue = false;
  // A copy, so AddValue changes the unit's own pairs and not the caller's component.
  data = component;
  param = p;
  subject = actions;
  rootType = static_cast<eCharacterRootType>(data.type);
  componentType = static_cast<eCharacterComponentType>(data.component_type);
  category = static_cast<eWorldDetailCategory>(param.categoryKey);
  Base* popup = nullptr;
  if (iGameUI) {
    // Characters have a popup of their own; the other categories share the building popup.
    if (param.categoryKey == static_cast<int32_t>(eWorldDetailCategory::Character))
      popup = iGameUI->GetUILoaded<UI_Popup_World_Category_Detail_V2>();
    else
      popup = iGameUI->GetUILoaded<UI_Popup_WorldBuilding_View>();
  }
  uiDetail = platform::ObjectRef(popup ? &popup->gameObject() : nullptr);
}

void UI_ContentsUnit_View::AddValue(size_t idx, const std::string& key, const std::string& value) {
  if (idx < data.contentList.size()) {
    data.contentList[idx].key = key;
    data.contentList[idx].value = value;
    return;
  }
  WorldCharacterComponentContent pair;
  pair.key = key;
  pair.value = value;
  data.contentList.push_back(std::move(pair));
}

std::string UI_ContentsUnit_View::GetKey(size_t idx) const {
  return idx < data.contentList.size() ? data.contentList[idx].key : std::string();
}

std::string UI_ContentsUnit_View::GetValue(size_t idx) const {
  return idx < data.contentList.size() ? data.contentList[idx].value : std::string();
}

void UI_ContentsUnit_View::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }

void UI_ContentsUnit_View::Dispose(bool disposing) {
  if (disposedValue) return;
  // Runs before the links are dropped, so the Unset of a kind can still reach the popup and the
  // stream.
  if (disposing) Unset();
  subject.reset();
  uiDetail = platform::ObjectRef();
  Base::Dispose(disposing);
}

Base* UI_ContentsUnit_View::HostPopup() const {
  platform::GameObject* go = uiDetail.get();
  return go ? go->GetComponent<Base>() : nullptr;
}

std::string UI_ContentsUnit_View::OrUnknown(const std::string& text) {
  return text.empty() ? std::string(kUnknown) : text;
}

std::string UI_ContentsUnit_View::ValueOrUnknown(size_t idx) const { return OrUnknown(GetValue(idx)); }

void UI_ContentsUnit_View::Push(eWorldDetailAction action) const {
  // The locked pointer keeps the stream alive until OnNext returns, even if a listener lets go of
  // the last other owner.
  if (auto s = subject.lock()) s->OnNext(action);
}

}  // namespace UI
