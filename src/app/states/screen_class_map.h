#pragma once

// Which screen identifier each screen state class answers. States are created by type, never by
// identifier, so this is the only place that names the classes next to their identifiers. Several
// classes share an identifier (StateSettingLoginInfo answers Setting, StateWorldMemberRank answers
// AIimagePhotoCard...); everything keyed by the identifier sees them as one screen.

#include <optional>
#include <span>
#include <string_view>

#include "app/states/e_game_state.h"

struct ScreenClassEntry {
  std::string_view className;
  EGameState id;
};

// Every screen state class, ordered by identifier.
std::span<const ScreenClassEntry> ScreenClasses();

// The identifier a class answers, or nothing for a name that is no screen class. The name is the bare
// class name: StateNotification lives outside the GameState namespace and StateAPITest in Test.
std::optional<EGameState> ScreenIdOfClass(std::string_view className);
