#pragma once

#include <memory>
#include <vector>

#include "world/community/world_new_state_param.h"

namespace GameState {
class AbstractGameState;
}

// The make-world records of a step and of the steps below it: the wizard writes each choice into every one
// of them, so that going back and forward again keeps it.
namespace world_new_records {

// The state's own record, or none when it was opened with another parameter.
std::shared_ptr<WorldNewStateParam> RecordOf(const GameState::AbstractGameState* state);
// The records of the state and of the states below it, `count` at most, nearest first; the walk stops at the
// first state without a record.
std::vector<std::shared_ptr<WorldNewStateParam>> RecordsDown(const GameState::AbstractGameState* state, int count);

}  // namespace world_new_records
