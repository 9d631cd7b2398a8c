#pragma once

#include <cstdint>
#include <string>

// What a banner, guide, card, promotion or deep link opens; module records and deep links carry it as a number.
enum class eHomeModuleActionType : int32_t {
  None = -1,
  WorldView = 0,
  NovelView = 1,
  ExternalLink = 2,
  Contest = 3,
  WorldView_Detail = 4,
  Tutorial = 5,
  Writer = 6,
  Notice = 7,
  WorldView_Making = 10,
  Novel_Making = 11,
  WorldCategory_Making = 12,
  Genre = 21,
  Tag = 22,
};

// The member's name; a number that names no member reads as the number.
inline std::string ToString(eHomeModuleActionType type) {
  switch (type) {
    case eHomeModuleActionType::None:
      return "None";
    case eHomeModuleActionType::WorldView:
      return "WorldView";
    case eHomeModuleActionType::NovelView:
      return "NovelView";
    case eHomeModuleActionType::ExternalLink:
      return "ExternalLink";
    case eHomeModuleActionType::Contest:
      return "Contest";
    case eHomeModuleActionType::WorldView_Detail:
      return "WorldView_Detail";
    case eHomeModuleActionType::Tutorial:
      return "Tutorial";
    case eHomeModuleActionType::Writer:
      return "Writer";
    case eHomeModuleActionType::Notice:
      return "Notice";
    case eHomeModuleActionType::WorldView_Making:
      return "WorldView_Making";
    case eHomeModuleActionType::Novel_Making:
      return "Novel_Making";
    case eHomeModuleActionType::WorldCategory_Making:
      return "WorldCategory_Making";
    case eHomeModuleActionType::Genre:
      return "Genre";
    case eHomeModuleActionType::Tag:
      return "Tag";
  }
  return std::to_string(static_cast<int32_t>(type));
}
