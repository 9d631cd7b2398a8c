#include "backend/stores/world_store.h"

#include <algorithm>

namespace backend {

WorldStore::World* WorldStore::State::Find(int worldKey) {
  auto it = std::find_if(worlds.begin(), worlds.end(), [&](const World& w) { return w.worldKey == worldKey; });
  return it == worlds.end() ? nullptr : &*it;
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

}  // namespace backend
