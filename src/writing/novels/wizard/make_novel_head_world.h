#pragma once

#include <string>

#include "writing/novels/wizard/make_novel_state_param.h"

// The world a step's header names: the record's world name, or, for a wizard opened for a known world, the title
// of that world when the world list holds it.
inline std::string HeadWorldName(const MakeNovelStateParam& record) {
  if (!record.worldName.empty()) return record.worldName;
  std::shared_ptr<WorldViewStructure> world = record.FindWorld(record.worldKey);
  return world ? world->title : std::string();
}
