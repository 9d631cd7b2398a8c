/*
 * Stores one unfinished world per user as a name and a number under two preference keys that are
 * written and deleted together. Load gives a memo only when the pair is usable.
 */
#include "world/community/make/wizard/made_world_memo.h"

#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"

namespace GameState {

namespace {

std::string NameKey(int32_t userKey) { return "MakeWorld_Made_Name_" + std::to_string(userKey); }
std::string WorldKey(int32_t userKey) { return "MakeWorld_Made_Key_" + std::to_string(userKey); }

platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }

}  // namespace

std::optional<MadeWorldMemo> MadeWorldMemo::Load(int32_t userKey) {
  if (!Prefs().HasKey(NameKey(userKey))) return std::nullopt;
  MadeWorldMemo memo{Prefs().GetString(NameKey(userKey)), Prefs().GetInt(WorldKey(userKey))};
  // Zero is let through, since it stands for a world whose key is not known yet; an empty name or
  // a negative key counts as no memo.
  if (memo.worldName.empty() || memo.worldKey < 0) return std::nullopt;
  return memo;
}

void MadeWorldMemo::Save(int32_t userKey) const {
  Prefs().SetString(NameKey(userKey), worldName);
  Prefs().SetInt(WorldKey(userKey), worldKey);
  Prefs().Save();
}

void MadeWorldMemo::Clear(int32_t userKey) {
  Prefs().DeleteKey(NameKey(userKey));
  Prefs().DeleteKey(WorldKey(userKey));
  Prefs().Save();
}

}  // namespace GameState
