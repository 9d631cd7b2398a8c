#pragma once

// The sample membership every world starts with. Internal to the backend.

#include <vector>

#include "backend/api/api_support.h"
#include "backend/stores/account.h"
#include "backend/stores/world_store.h"

namespace backend::world {

// The world the Kakao sample user owns has a sample of its own (35 members, waiting applications and
// pages); every other world takes the general samples.
inline constexpr int kMembershipSampleWorld = 2801;

// Worlds the Kakao sample user is a member of (role 3, not their owner): the second and third worlds of the home
// feed's recommended worlds, which are not personal worlds.
inline constexpr int kKakaoMemberWorlds[] = {12, 13};

// Makes the Kakao sample user a member of those worlds (seeding them first); any other account is left as it is.
// Call with the store locked.
void JoinKakaoMemberWorlds(WorldStore::State& state, const Account& account);

// The list rows of the worlds the user is a member of but does not own, in world key order: a recorded world as
// its list shows it (hidden ones only to their owner, so never), a sample world from its sample home.
std::vector<api::Json> JoinedWorldRows(const WorldStore::State& state, int userKey);

// Seeds the world's owner (for a world not recorded), members, applications and pages waiting for
// review from the samples, once; later calls change nothing. Call with the store locked.
void SeedMembership(WorldStore::State& state, int worldKey);

// The members a world takes, the owner included: a recorded world's limit, else its sample home's.
int MemberLimit(const WorldStore::State& state, int worldKey);

// The category and sample page keys of a world, as the world routes derive them.
int CategoryKey(int worldKey, int n);
int SamplePageKey(int listKey, int n);

}  // namespace backend::world
