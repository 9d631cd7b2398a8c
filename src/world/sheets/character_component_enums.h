#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "world/sheets/e_world_detail_action.h"

// The kinds of component a sheet holds; the value is a component's component_type and the id of its type row.
enum class eCharacterComponentType : int32_t {
  None = 0,
  Chr_Cmpt_Image_Video = 1,
  Chr_Cmpt_Name = 2,
  Chr_Cmpt_Body_Type = 3,
  Chr_Cmpt_Word = 4,
  Chr_Cmpt_Mbti = 5,
  Chr_Cmpt_Relation = 6,
  Chr_Cmpt_Stat = 7,
  Chr_Cmpt_Line_Textfield = 8,
  Chr_Cmpt_Label_Textfield_Type_A = 9,
  Chr_Cmpt_Label_Textfield_Type_B = 10,
  Chr_Cmpt_Slider = 11,
  Chr_Cmpt_Label_Link = 12,
  Chr_Cmpt_Image_Video_Type_B = 13,
};

// How a component type stands on sheets of one category; the value is a component's type.
enum class eCharacterRootType : int32_t { Fixity = 0, Designation = 1, Undesignation = 2, NotUsed = 3 };

// The categories of a world's pages.
enum class eWorldDetailCategory : int32_t {
  Custom = 0,
  Concept = 1,
  Character = 2,
  Place = 3,
  Event = 4,
  Religion = 5,
  SocialSystem = 6,
  ScienceTech = 7,
  Clothes = 8,
  Transportation = 9,
  Monster = 10,
};

// The four axes of an MBTI; their names are the keys of the MBTI component's pairs.
enum class eMBTI : int32_t { EI = 0, SN = 1, TF = 2, JP = 3, Max = 4 };

// The member name of a category ("Place" for 3); empty for a key outside the enumeration.
constexpr std::string_view NameOf(eWorldDetailCategory category) {
  constexpr std::string_view kNames[] = {"Custom",  "Concept",        "Character",    "Place",
                                         "Event",   "Religion",       "SocialSystem", "ScienceTech",
                                         "Clothes", "Transportation", "Monster"};
  const auto i = static_cast<int32_t>(category);
  return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : std::string_view();
}

// The member name of an axis ("EI" for 0); empty for Max and beyond.
constexpr std::string_view NameOf(eMBTI axis) {
  constexpr std::string_view kNames[] = {"EI", "SN", "TF", "JP"};
  const auto i = static_cast<int32_t>(axis);
  return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : std::string_view();
}
