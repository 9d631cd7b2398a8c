#pragma once

// The sample membership every world starts with. Internal to the backend.

#include "backend/stores/world_store.h"

namespace backend::world {

// The world the Kakao sample user owns has a sample of its own (35 members, waiting applications and
// pages); every other world takes the general samples.
inline constexpr int kMembershipSampleWorld = 2801;

// Seeds the world's owner (for a world not recorded), members, applications and pages waiting for
// review from the samples, once; later calls change nothing. Call with the store locked.
void SeedMembership(WorldStore::State& state, int worldKey);

// The members a world takes, the owner included: a recorded world's limit, else its sample home's.
int MemberLimit(const WorldStore::State& state, int worldKey);

// The category and sample page keys of a world, as the world routes derive them.
int CategoryKey(int worldKey, int n);
int SamplePageKey(int listKey, int n);

}  // namespace backend::world
