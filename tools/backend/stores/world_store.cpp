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

}  // namespace backend
