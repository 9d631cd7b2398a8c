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

}  // namespace backend
