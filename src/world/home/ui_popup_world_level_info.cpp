/*
 * Builds the world level popup as a bare object with its component attached; opening, closing,
 * page filling and scrolling have empty bodies, and the close routine finishes as soon as it runs.
 */
#include "world/home/ui_popup_world_level_info.h"

namespace UI {

void UI_Popup_WorldLevel_Info::InitPage(const std::vector<WorldUserLevelInfoStructure>&, int32_t) {}
void UI_Popup_WorldLevel_Info::ClosePopup() {}
void UI_Popup_WorldLevel_Info::ScrollToTop() {}
void UI_Popup_WorldLevel_Info::Awake() { Base::Awake(); }

void UI_Popup_WorldLevel_Info::Open(IGameUI*, int32_t, platform::OwnerRef) {}

platform::Routine UI_Popup_WorldLevel_Info::CloseRoutine() { co_return; }

std::unique_ptr<platform::GameObject> UI_Popup_WorldLevel_Info::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->AddComponent<UI_Popup_WorldLevel_Info>();
  return root;
}

}  // namespace UI
