/*
 * Fills a world's membership from sample JSON and reads it back as list rows, keeping it in the
 * WorldStore::State the caller passes in. SeedMembership stops if the world is already seeded,
 * else builds an owner and lets one of two fillers add members, applications and pages. The order
 * matters: the Kakao world's pages copy their writer's details from members added before them.
 * JoinKakaoMemberWorlds seeds a world before adding to it, while JoinedWorldRows and MemberLimit
 * take a const state and seed nothing.
 */
#include "backend/api/world_membership_samples.h"

#include <string>

#include "backend/api/world_list_json.h"
#include "backend/api/world_support.h"
#include "backend/pages/web_pages.h"

namespace backend::world {
namespace {

// Sample applicants are no accounts; their user keys stay clear of the accounts' keys.
constexpr int kFirstSampleApplicant = 900'001;
// Has to stay above kRoleOwner, because JoinedWorldRows skips a world where the user's role is not
// greater than that.
constexpr int kMemberRole = 3;

// Callers overwrite worldUserKey with a number from the world's own range, so the sample's value
// does not reach the store.
WorldStore::Member MemberFrom(const Json& record) {
  WorldStore::Member m;
  m.worldUserKey = IntOf(record, "world_user_key");
  m.userKey = IntOf(record, "user_key");
  m.nickname = TextOf(record, "nick_nm");
  m.profileUrl = TextOf(record, "profile_url");
  m.role = IntOf(record, "role");
  m.level = IntOf(record, "userlv");
  m.exp = IntOf(record, "world_user_exp");
  m.blockType = IntOf(record, "user_block_type");
  return m;
}

// The user key is a parameter because the general samples number their applicants while the Kakao
// sample names them in the record.
WorldStore::Application ApplicationFrom(const Json& record, int worldKey, int userKey) {
  WorldStore::Application a;
  a.worldKey = worldKey;
  a.userKey = userKey;
  a.nickname = TextOf(record, "nick_nm");
  a.profileUrl = TextOf(record, "profile_url");
  a.level = IntOf(record, "userlv");
  a.intro = TextOf(record, "intro");
  a.createDt = TextOf(record, "create_dt");
  a.allowYn = IntOf(record, "allow_yn");
  a.userBlockType = IntOf(record, "user_block_type");
  return a;
}

void FileApplication(WorldStore::State& state, WorldStore::Application a) {
  // Saved first, since the application is moved into the store as a waiting one and decided
  // afterwards on the stored copy.
  const int allowYn = a.allowYn;
  a.allowYn = 0;
  const int key = state.Apply(std::move(a));
  WorldStore::Application* filed = state.FindApplication(key);
  if (allowYn == 0) return;
  filed->allowYn = allowYn;
  filed->decidedSeq = 0;  // decided before every decision made here
}

// In these records "title" is the category's title and "dtitle" the page's own, and the level is
// under "lv" rather than "userlv".
WorldStore::PageReview ReviewFrom(const Json& record, int worldKey, int detailKey) {
  WorldStore::PageReview r;
  r.detailKey = detailKey;
  r.worldKey = worldKey;
  r.userKey = IntOf(record, "user_key");
  r.nickname = TextOf(record, "nick_nm");
  r.level = IntOf(record, "lv");
  r.profileUrl = TextOf(record, "profile_url");
  r.categoryTitle = TextOf(record, "title");
  r.catalogKey = IntOf(record, "catalog_key");
  r.imgUrl = TextOf(record, "img_url");
  r.title = TextOf(record, "dtitle");
  r.intro = TextOf(record, "intro");
  r.content = TextOf(record, "content");
  r.positionInfo = TextOf(record, "position_info");
  r.bodyType = TextOf(record, "body_type");
  r.userBlockType = IntOf(record, "user_block_type");
  r.blockType = IntOf(record, "block_type");
  r.createDt = TextOf(record, "create_dt");
  r.allowYn = IntOf(record, "allow_yn");
  r.allowDt = TextOf(record, "allow_dt");
  return r;
}

// The general samples: the members list's members and the management lists' applications and pages.
void SeedGeneral(WorldStore::State& state, int worldKey) {
  // Starts at 1 because number 0 of the world's range, worldKey * kPageFactor, is the owner's.
  int n = 1;
  const Json members = Sample("worldpagehome/members");
  for (const Json& record : members["worlduser"]["data"]) {
    WorldStore::Member m = MemberFrom(record);
    m.worldUserKey = worldKey * kPageFactor + n++;
    state.AddMember(worldKey, std::move(m));
  }
  // One counter runs through both lists, so no key repeats: if three applications wait, they take
  // 900001 to 900003 and the decided ones start at 900004.
  int applicant = kFirstSampleApplicant;
  for (const char* path : {"worldmanagement/worldmemberprogress", "worldmanagement/worldmembercompleted"}) {
    const Json sample = Sample(path);
    for (const Json& record : sample["worlduser"]["data"])
      FileApplication(state, ApplicationFrom(record, worldKey, applicant++));
  }
  for (const char* path : {"worldmanagement/detailprogress", "worldmanagement/detailcompleted"}) {
    const Json sample = Sample(path);
    // Detail keys come from the state's own counter, so they go on rising across both lists and
    // across worlds seeded later.
    for (const Json& record : sample["world_detail"]["data"])
      state.AddReview(ReviewFrom(record, worldKey, state.nextReviewKey++));
  }
}

// The Kakao sample user's world: its own members, applications and pages waiting in its categories.
void SeedKakaoWorld(WorldStore::State& state, int worldKey) {
  const Json sample = Sample("worldmembership_2801");
  int n = 1;
  for (const Json& record : sample["members"]) {
    WorldStore::Member m = MemberFrom(record);
    m.worldUserKey = worldKey * kPageFactor + n++;
    state.AddMember(worldKey, std::move(m));
  }
  for (const char* list : {"applications", "decided_applications"}) {
    for (const Json& record : sample[list])
      FileApplication(state, ApplicationFrom(record, worldKey, IntOf(record, "user_key")));
  }
  const Json categories = Sample("worldpagehome/itemlist")["worldlist"];
  for (const Json& record : sample["review_pages"]) {
    // The category's number, hiding the member counter above. It both builds the list key and
    // finds the category's record below.
    const int n = IntOf(record, "category");
    WorldStore::PageReview r;
    r.detailKey = state.nextReviewKey++;
    r.worldKey = worldKey;
    r.listKey = CategoryKey(worldKey, n);
    r.userKey = IntOf(record, "user_key");
    // Works only after the members are added. A writer who is not among them leaves the name,
    // level and picture at their defaults.
    for (const WorldStore::Member& m : state.MembersOf(worldKey)) {
      if (m.userKey != r.userKey) continue;
      r.nickname = m.nickname;
      r.level = m.level;
      r.profileUrl = m.profileUrl;
      r.userBlockType = m.blockType;
    }
    for (const Json& c : categories) {
      if (IntOf(c, "world_list_key") != n) continue;
      r.categoryTitle = TextOf(c, "title");
      r.catalogKey = IntOf(c, "catalog_key");
    }
    r.imgUrl = TextOf(record, "img_url");
    r.title = TextOf(record, "title");
    r.intro = TextOf(record, "intro");
    r.content = TextOf(record, "content");
    r.createDt = TextOf(record, "create_dt");
    // No decision is copied from the record, so allowYn keeps the default of PageReview.
    state.AddReview(std::move(r));
  }
}

}  // namespace

int MemberLimit(const WorldStore::State& state, int worldKey) {
  if (const WorldStore::World* world = state.Find(worldKey)) return world->limitCnt;
  const Json homes = Sample("worldpagehome_V1")["worldlist"];
  // The remainder picks the same home as SeedMembership and JoinedWorldRows, so limit, owner and
  // row agree. With 20 homes, world 1201 would read home 1. The list must not be empty.
  return IntOf(homes[static_cast<size_t>(worldKey) % homes.size()], "limitcnt");
}

// Keys stay distinct only while n is below the factor: n equal to kCategoryFactor would give the
// next world's key for 0.
int CategoryKey(int worldKey, int n) { return worldKey * kCategoryFactor + n; }
int SamplePageKey(int listKey, int n) { return listKey * kPageFactor + n; }

void SeedMembership(WorldStore::State& state, int worldKey) {
  // A second run would add the members again and use up more review keys.
  if (state.MembershipSeeded(worldKey)) return;
  const Json homes = Sample("worldpagehome_V1")["worldlist"];
  const Json& home = homes[static_cast<size_t>(worldKey) % homes.size()];
  // Role, level, points and block type stay as in the sample; the key, name and picture are
  // replaced from the world's home.
  WorldStore::Member owner = MemberFrom(Sample("worldpagehome/members")["worldowner"]);
  owner.worldUserKey = worldKey * kPageFactor;
  owner.userKey = IntOf(home, "user_key");
  owner.nickname = TextOf(home, "nick_nm");
  owner.profileUrl = "profile/" + std::to_string(owner.userKey) + ".png";
  state.SeedMembership(worldKey, std::move(owner));
  if (worldKey == kMembershipSampleWorld)
    SeedKakaoWorld(state, worldKey);
  else
    SeedGeneral(state, worldKey);
}

void JoinKakaoMemberWorlds(WorldStore::State& state, const Account& account) {
  std::optional<WebPages::Provider> kakao = WebPages::FindProvider("kakao");
  // Both the provider type and the sample id must match, so another Kakao account is left alone.
  if (!kakao || account.snsType != kakao->snsType || account.snsId != WebPages::SampleSnsId(*kakao)) return;
  for (int worldKey : kKakaoMemberWorlds) {
    // Checked before seeding, so a removed world gets no sample members.
    if (state.Removed(worldKey)) continue;
    SeedMembership(state, worldKey);
    // A role other than 0 means the account already belongs here, as member or owner, so repeated
    // calls add it once.
    if (state.RoleOf(worldKey, account.userKey) != 0) continue;
    WorldStore::Member m;
    m.userKey = account.userKey;
    m.nickname = account.nickname;
    m.profileUrl = account.profileUrl;
    m.role = kMemberRole;
    m.level = account.level;
    state.AddMember(worldKey, std::move(m));
  }
}

std::vector<Json> JoinedWorldRows(const WorldStore::State& state, int userKey) {
  std::vector<Json> rows;
  if (userKey == 0) return rows;
  const Json homes = Sample("worldpagehome_V1")["worldlist"];
  for (int worldKey : state.MemberWorldsOf(userKey)) {
    if (state.Removed(worldKey) || state.RoleOf(worldKey, userKey) <= kRoleOwner) continue;
    // MembersOf leaves the owner out, hence the one more: 35 members give 36.
    const int members = static_cast<int>(state.MembersOf(worldKey).size()) + 1;
    if (const WorldStore::World* recorded = state.Find(worldKey)) {
      if (!recorded->open) continue;
      // A copy, so the fresh count goes into the row and not into the stored world.
      WorldStore::World w = *recorded;
      w.userCnt = members;
      rows.push_back(api::WorldListJson(w));
      continue;
    }
    const Json& home = homes[static_cast<size_t>(worldKey) % homes.size()];
    WorldStore::World w;
    w.worldKey = worldKey;
    w.title = TextOf(home, "title");
    w.content = TextOf(home, "content");
    w.imgUrl = TextOf(home, "img_url");
    w.originalType = IntOf(home, "original_type");
    w.writerLogoKey = IntOf(home, "writer_logo_key");
    w.logoImgUrl = TextOf(home, "logo_img_url");
    w.lv = IntOf(home, "lv");
    // Derived from the level, not read from the home: level 4 gives 4000.
    w.exp = w.lv * 1000;
    w.userCnt = members;
    w.limitCnt = IntOf(home, "limitcnt");
    w.personalType = IntOf(home, "personal_type");
    w.blockType = IntOf(home, "block_type");
    rows.push_back(api::WorldListJson(w));
  }
  return rows;
}

}  // namespace backend::world
