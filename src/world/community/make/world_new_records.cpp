/*
 * Finds the make-world record attached to a game state and gathers such records along the Parent
 * chain. The results share ownership with the states, so a write through them changes the states'
 * own records.
 */
#include "world/community/make/world_new_records.h"

#include "app/states/abstract_game_state.h"

namespace world_new_records {

std::shared_ptr<WorldNewStateParam> RecordOf(const GameState::AbstractGameState* state) {
  if (!state) return nullptr;
  if (auto record = std::dynamic_pointer_cast<WorldNewStateParam>(state->StateParam)) return record;
  return std::dynamic_pointer_cast<WorldNewStateParam>(state->CachedStateParam());
}

std::vector<std::shared_ptr<WorldNewStateParam>> RecordsDown(const GameState::AbstractGameState* state, int count) {
  std::vector<std::shared_ptr<WorldNewStateParam>> records;
  // With count 3 and a chain of record, none, record, only the first is returned; a count of zero
  // or less gives an empty list.
  for (const GameState::AbstractGameState* s = state; s && static_cast<int>(records.size()) < count;
       s = s->Parent.get()) {
    std::shared_ptr<WorldNewStateParam> record = RecordOf(s);
    if (!record) break;
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace world_new_records
