/*
 * Adds a cell component on a new object under the given parent and returns it; a null parent gives
 * null, and InitContentUnit leaves the cell unchanged.
 */
#include "world/home/ui_contents_unit_world_level.h"

namespace UI {

void UI_ContentsUnit_WorldLevel::InitContentUnit(const WorldUserLevelInfoStructure&, IGameUI*) {}

void UI_ContentsUnit_WorldLevel::Awake() {}

UI_ContentsUnit_WorldLevel* UI_ContentsUnit_WorldLevel::BuildUnder(platform::GameObject* parent, std::string name,
                                                                   bool) {
  if (!parent) return nullptr;
  return platform::GameObject::Create(std::move(name), parent)->AddComponent<UI_ContentsUnit_WorldLevel>();
}

}  // namespace UI
