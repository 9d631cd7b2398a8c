#include "backend/stores/world_store.h"

#include <algorithm>
#include <utility>

namespace backend {

const WorldStore::World* WorldStore::State::Find(int worldKey) const {
  auto named = [&](const World& w) { return w.worldKey == worldKey; };
  if (auto it = std::find_if(worlds.begin(), worlds.end(), named); it != worlds.end()) return &*it;
  auto it = std::find_if(homesOnly.begin(), homesOnly.end(), named);
  return it == homesOnly.end() ? nullptr : &*it;
}

WorldStore::World* WorldStore::State::Find(int worldKey) {
  return const_cast<World*>(std::as_const(*this).Find(worldKey));
}

bool WorldStore::State::TitleTaken(const std::string& title) const {
  return std::any_of(worlds.begin(), worlds.end(), [&](const World& w) { return w.title == title; });
}

int WorldStore::State::Add(World world) {
  world.worldKey = nextWorldKey++;
  worlds.push_back(std::move(world));
  return worlds.back().worldKey;
}

void WorldStore::State::Remove(int worldKey) {
  std::erase_if(worlds, [&](const World& w) { return w.worldKey == worldKey; });
  std::erase_if(homesOnly, [&](const World& w) { return w.worldKey == worldKey; });
  homePages_.erase(worldKey);
  homeProperties_.erase(worldKey);
  members_.erase(worldKey);
  std::erase_if(applications, [&](const Application& a) { return a.worldKey == worldKey; });
  std::erase_if(reviews, [&](const PageReview& r) { return r.worldKey == worldKey; });
  removed_.insert(worldKey);
}

bool WorldStore::State::Removed(int worldKey) const { return removed_.count(worldKey) > 0; }

int WorldStore::State::Apply(Application application) {
  std::erase_if(applications, [&](const Application& a) {
    return a.worldKey == application.worldKey && a.userKey == application.userKey;
  });
  application.worldUserKey = nextWorldUserKey++;
  applications.push_back(std::move(application));
  return applications.back().worldUserKey;
}

WorldStore::Application* WorldStore::State::FindApplication(int worldUserKey) {
  auto it = std::find_if(applications.begin(), applications.end(),
                         [&](const Application& a) { return a.worldUserKey == worldUserKey; });
  return it == applications.end() ? nullptr : &*it;
}

const WorldStore::Application* WorldStore::State::ApplicationOf(int worldKey, int userKey) const {
  auto it = std::find_if(applications.begin(), applications.end(),
                         [&](const Application& a) { return a.worldKey == worldKey && a.userKey == userKey; });
  return it == applications.end() ? nullptr : &*it;
}

void WorldStore::State::Leave(int worldKey, int userKey) {
  std::erase_if(applications, [&](const Application& a) { return a.worldKey == worldKey && a.userKey == userKey; });
  if (auto it = members_.find(worldKey); it != members_.end())
    std::erase_if(it->second, [&](const Member& m) { return m.userKey == userKey; });
}

int WorldStore::State::OwnerOf(int worldKey) const {
  const World* world = Find(worldKey);
  return world ? world->ownerKey : 0;
}

bool WorldStore::State::MayLayOut(int worldKey, int userKey) const {
  const World* world = Find(worldKey);
  if (!world) return true;
  return world->ownerKey != 0 && world->ownerKey == userKey;
}

void WorldStore::State::ClaimFor(int snsType, const std::string& snsId, int userKey, const std::string& nickname,
                                 int level) {
  if (snsType == 0 || snsId.empty()) return;
  for (World& world : homesOnly) {
    if (world.ownerKey != 0 || world.ownerSnsType != snsType || world.ownerSnsId != snsId) continue;
    world.ownerKey = userKey;
    world.ownerNick = nickname;
    world.ownerLv = level;
  }
}

std::vector<WorldStore::HomePage>* WorldStore::State::PagesOf(int worldKey) {
  auto it = homePages_.find(worldKey);
  return it == homePages_.end() ? nullptr : &it->second;
}

std::vector<WorldStore::HomePage>& WorldStore::State::SeedPages(int worldKey, std::vector<HomePage> pages) {
  auto [it, made] = homePages_.try_emplace(worldKey);
  if (made) {
    for (HomePage& page : pages) {
      page.worldBgKey = nextWorldBgKey_++;
      it->second.push_back(std::move(page));
    }
  }
  return it->second;
}

WorldStore::HomePage* WorldStore::State::FindPage(int worldKey, int worldBgKey) {
  std::vector<HomePage>* pages = PagesOf(worldKey);
  if (!pages) return nullptr;
  auto it = std::find_if(pages->begin(), pages->end(), [&](const HomePage& p) { return p.worldBgKey == worldBgKey; });
  return it == pages->end() ? nullptr : &*it;
}

const WorldStore::HomePage& WorldStore::State::AddPage(int worldKey, HomePage page) {
  page.worldBgKey = nextWorldBgKey_++;
  std::vector<HomePage>& pages = homePages_[worldKey];
  pages.push_back(std::move(page));
  return pages.back();
}

bool WorldStore::State::RemovePage(int worldKey, int worldBgKey) {
  std::vector<HomePage>* pages = PagesOf(worldKey);
  return pages && std::erase_if(*pages, [&](const HomePage& p) { return p.worldBgKey == worldBgKey; }) > 0;
}

const std::string* WorldStore::State::HomeProperty(int worldKey) const {
  auto it = homeProperties_.find(worldKey);
  return it == homeProperties_.end() ? nullptr : &it->second;
}

void WorldStore::State::SetHomeProperty(int worldKey, std::string property) {
  homeProperties_[worldKey] = std::move(property);
}

const std::vector<int>* WorldStore::State::EditedTags(int worldKey) const {
  auto it = editedTags_.find(worldKey);
  return it == editedTags_.end() ? nullptr : &it->second;
}

void WorldStore::State::SetEditedTags(int worldKey, std::vector<int> tags) { editedTags_[worldKey] = std::move(tags); }

// ---- membership ---------------------------------------------------------------------------------

namespace {

constexpr int kRoleOwner = 1;
constexpr int kRoleCreator = 3;
constexpr int kWaiting = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;

const std::vector<WorldStore::Member>& NoMembers() {
  static const std::vector<WorldStore::Member> none;
  return none;
}

}  // namespace

bool WorldStore::State::MembershipSeeded(int worldKey) const { return sampleOwners_.count(worldKey) > 0; }

void WorldStore::State::SeedMembership(int worldKey, Member sampleOwner) {
  sampleOwner.role = kRoleOwner;
  sampleOwners_.try_emplace(worldKey, std::move(sampleOwner));
}

int WorldStore::State::OwnerKeyOf(int worldKey) const {
  if (const World* world = Find(worldKey)) return world->ownerKey;
  auto it = sampleOwners_.find(worldKey);
  return it == sampleOwners_.end() ? 0 : it->second.userKey;
}

WorldStore::Member WorldStore::State::OwnerFaceOf(int worldKey) const {
  Member owner;
  if (auto it = sampleOwners_.find(worldKey); it != sampleOwners_.end()) owner = it->second;
  if (const World* world = Find(worldKey)) {
    if (owner.userKey != world->ownerKey) {
      owner.profileUrl.clear();
      owner.exp = 0;
    }
    owner.userKey = world->ownerKey;
    owner.nickname = world->ownerNick;
    owner.level = world->ownerLv;
  }
  owner.role = kRoleOwner;
  return owner;
}

bool WorldStore::State::MayManage(int worldKey, int userKey) const {
  if (userKey == 0) return false;
  if (Find(worldKey) || handedOver_.count(worldKey)) return OwnerKeyOf(worldKey) == userKey;
  return true;
}

int WorldStore::State::RoleOf(int worldKey, int userKey) const {
  if (userKey == 0) return 0;
  if (OwnerKeyOf(worldKey) == userKey) return kRoleOwner;
  for (const Member& m : MembersOf(worldKey))
    if (m.userKey == userKey) return m.role;
  return 0;
}

std::vector<int> WorldStore::State::MemberWorldsOf(int userKey) const {
  std::vector<int> keys;
  for (const auto& [worldKey, members] : members_) {
    if (std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.userKey == userKey; }))
      keys.push_back(worldKey);
  }
  return keys;
}

const std::vector<WorldStore::Member>& WorldStore::State::MembersOf(int worldKey) const {
  auto it = members_.find(worldKey);
  return it == members_.end() ? NoMembers() : it->second;
}

WorldStore::Member* WorldStore::State::FindMember(int worldKey, int userKey) {
  auto it = members_.find(worldKey);
  if (it == members_.end()) return nullptr;
  auto m = std::find_if(it->second.begin(), it->second.end(), [&](const Member& x) { return x.userKey == userKey; });
  return m == it->second.end() ? nullptr : &*m;
}

const WorldStore::Member& WorldStore::State::AddMember(int worldKey, Member member) {
  if (Member* known = FindMember(worldKey, member.userKey)) return *known;
  if (member.worldUserKey == 0) member.worldUserKey = nextMemberKey_++;
  std::vector<Member>& members = members_[worldKey];
  members.push_back(std::move(member));
  return members.back();
}

int WorldStore::State::WorldOfKey(int worldUserKey) const {
  for (const Application& a : applications)
    if (a.worldUserKey == worldUserKey) return a.worldKey;
  for (const auto& [worldKey, members] : members_)
    for (const Member& m : members)
      if (m.worldUserKey == worldUserKey) return worldKey;
  return 0;
}

WorldStore::Decision WorldStore::State::Decide(int worldUserKey, int allowYn, int deciderKey, int maxMembers) {
  Application* a = FindApplication(worldUserKey);
  if (!a) return Decision::kNotFound;
  if (!MayManage(a->worldKey, deciderKey)) return Decision::kNotOwner;
  if (Banished(a->worldKey, a->userKey)) return Decision::kBanished;
  if (a->allowYn == kAccepted || (a->userKey != 0 && RoleOf(a->worldKey, a->userKey) != 0))
    return Decision::kMemberAlready;
  if (a->allowYn != kWaiting) return Decision::kDecidedBefore;
  if (allowYn == kAccepted) {
    // The owner counts as one of the world's places.
    if (static_cast<int>(MembersOf(a->worldKey).size()) + 1 >= maxMembers) return Decision::kFull;
    if (a->userKey != 0) {
      Member m;
      m.userKey = a->userKey;
      m.nickname = a->nickname;
      m.profileUrl = a->profileUrl;
      m.role = kRoleCreator;
      m.level = a->level;
      AddMember(a->worldKey, std::move(m));
    }
  }
  a->allowYn = allowYn == kAccepted ? kAccepted : kRefused;
  a->decidedSeq = nextDecision_++;
  return Decision::kDone;
}

WorldStore::Decision WorldStore::State::Banish(int worldUserKey, int deciderKey) {
  for (auto& [worldKey, members] : members_) {
    auto it =
        std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.worldUserKey == worldUserKey; });
    if (it == members.end()) continue;
    if (!MayManage(worldKey, deciderKey)) return Decision::kNotOwner;
    const int userKey = it->userKey;
    members.erase(it);
    banished_.insert({worldKey, userKey});
    Leave(worldKey, userKey);
    return Decision::kDone;
  }
  const Application* a = FindApplication(worldUserKey);
  if (!a || a->allowYn == kAccepted || Banished(a->worldKey, a->userKey)) return Decision::kNotMember;
  if (!MayManage(a->worldKey, deciderKey)) return Decision::kNotOwner;
  banished_.insert({a->worldKey, a->userKey});
  return Decision::kDone;
}

bool WorldStore::State::Banished(int worldKey, int userKey) const { return banished_.count({worldKey, userKey}) > 0; }

WorldStore::Decision WorldStore::State::Transfer(int worldKey, int deciderKey, int heirKey, std::string heirNick,
                                                 int heirLevel, std::string heirProfile) {
  const Member formerOwner = OwnerFaceOf(worldKey);
  if (!MayManage(worldKey, deciderKey)) return Decision::kNotOwner;
  Member* heir = FindMember(worldKey, heirKey);
  if (!heir || heirKey == deciderKey) return Decision::kNotMember;
  Member owner = *heir;
  std::erase_if(members_[worldKey], [&](const Member& m) { return m.userKey == heirKey; });
  owner.role = kRoleOwner;
  owner.nickname = std::move(heirNick);
  owner.level = heirLevel;
  owner.profileUrl = std::move(heirProfile);
  if (World* world = Find(worldKey)) {
    world->ownerKey = heirKey;
    world->ownerNick = owner.nickname;
    world->ownerLv = heirLevel;
  }
  sampleOwners_[worldKey] = owner;
  handedOver_.insert(worldKey);
  Member former = formerOwner;
  former.worldUserKey = 0;
  former.role = kRoleCreator;
  AddMember(worldKey, std::move(former));
  return Decision::kDone;
}

void WorldStore::State::AddReview(PageReview review) {
  std::erase_if(reviews, [&](const PageReview& r) { return r.detailKey == review.detailKey; });
  reviews.push_back(std::move(review));
}

WorldStore::PageReview* WorldStore::State::FindReview(int detailKey) {
  auto it = std::find_if(reviews.begin(), reviews.end(), [&](const PageReview& r) { return r.detailKey == detailKey; });
  return it == reviews.end() ? nullptr : &*it;
}

bool WorldStore::State::Listed(int detailKey) const {
  auto it = std::find_if(reviews.begin(), reviews.end(), [&](const PageReview& r) { return r.detailKey == detailKey; });
  return it == reviews.end() || it->allowYn == kAccepted;
}

WorldStore::Decision WorldStore::State::DecidePage(int detailKey, int allowYn, int deciderKey, const std::string& now) {
  PageReview* review = FindReview(detailKey);
  if (!review) return Decision::kNotFound;
  if (!MayManage(review->worldKey, deciderKey)) return Decision::kNotOwner;
  if (review->allowYn != kWaiting) return Decision::kDecidedBefore;
  review->allowYn = allowYn == kAccepted ? kAccepted : kRefused;
  review->allowDt = now;
  review->decidedSeq = nextDecision_++;
  return Decision::kDone;
}

}  // namespace backend
