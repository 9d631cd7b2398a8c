/*
 * Keeps scene builders by name and swaps scenes one at a time. The name is looked up first, so an
 * unknown one leaves the current scene as it was; then the old content goes, then the unkept
 * objects under the root, and the builder runs last, on a cleared tree.
 */
#include "platform/scene/scene_manager.h"

#include <vector>

#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

void SceneManager::Register(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }

void SceneManager::Unload() {
  current_.reset();
  currentName_.clear();
}

bool SceneManager::LoadScene(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Debug::LogError("SceneManager: no scene named " + name);
    return false;
  }
  Unload();
  // What is left under the root belonged to the old scene unless it was kept on purpose.
  Scene& scene = Runtime::Instance().scene();
  std::vector<GameObject*> doomed;
  GameObject& root = scene.root();
  for (size_t i = 0; i < root.childCount(); ++i)
    if (!root.child(i)->dontDestroyOnLoad()) doomed.push_back(root.child(i));
  for (GameObject* go : doomed) GameObject::Destroy(go);
  // Carries out the queued destruction now, so the old objects' hooks finish before the builder
  // runs.
  scene.EndOfFrame();
  current_ = it->second();
  currentName_ = name;
  ++loads_;
  return true;
}

Routine SceneManager::LoadSceneAsync(std::string name) {
  co_await NextFrame();
  LoadScene(name);
}

}  // namespace platform
