#pragma once

// A small component type table for the sheet tests, in the shape of the shipped one: the rows' texts live as long
// as the test binary.

#include <memory>
#include <string_view>

#include "world/sheets/character_component_types.h"

namespace sheets_test {

struct RowSpec {
  int32_t id;
  int32_t character, custom, building;  // root types
  int32_t characterView, customView, buildingView;
  std::string_view edit, view, content;
  int32_t total = 5;
  int32_t show = 1;
};

inline CharacterComponentTypes::Table MakeTable(std::initializer_list<RowSpec> specs) {
  CharacterComponentTypes::Table table;
  for (const RowSpec& s : specs) {
    auto row = std::make_shared<WORLD_CHARACTER_COMPONENT_TYPE>();
    row->id = s.id;
    row->type_character = s.character;
    row->type_custom = s.custom;
    row->type_world_building = s.building;
    row->character_view = s.characterView;
    row->custom_view = s.customView;
    row->world_building_view = s.buildingView;
    row->title = "Component_Title";
    row->edit_template = s.edit;
    row->view_template = s.view;
    row->content = s.content;
    row->total_count = s.total;
    row->show_yn = s.show;
    table.TryAdd(s.id, row);
  }
  return table;
}

// Picture and name fixed, age and height on characters only, MBTI, a relation without units, stat with defaults,
// text and slider.
inline const CharacterComponentTypes::Table& ShippedLike() {
  static const CharacterComponentTypes::Table table = MakeTable({
      {1, 0, 0, 0, 1, 1, 1, "Image_Edit", "UI_ContentsUnit_Character_Basic_View", ""},
      {2, 0, 0, 0, 1, 1, 1, "Name_Edit", "UI_ContentsUnit_Character_Basic_View", ""},
      {3, 1, 3, 3, 1, 0, 0, "AgenHeight_Edit", "UI_ContentsUnit_Character_Basic_View", ""},
      {5, 2, 3, 3, 1, 0, 0, "Mbti_Edit", "UI_ContentsUnit_Character_Mbti_View", ""},
      {6, 3, 3, 3, 0, 0, 0, "", "", "", 0, 0},
      {7, 2, 2, 3, 1, 1, 0, "Stat_Edit", "UI_ContentsUnit_Character_Stat_View",
       R"([{"key":"Stat_Power","value":"50"},{"key":"Stat_Mind","value":"50"},{"key":"Stat_Speed","value":"50"}])"},
      {8, 2, 1, 1, 1, 1, 1, "Text_Edit", "UI_ContentsUnit_Character_Text_View", ""},
      {11, 2, 2, 2, 1, 1, 1, "Slider_Edit", "UI_ContentsUnit_Character_Slider_View", ""},
  });
  return table;
}

}  // namespace sheets_test
