#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/routine.h"

namespace platform {

// What a loaded scene made; destroying it ends the scene's objects.
class SceneContent {
 public:
  virtual ~SceneContent() = default;
};

// Scenes by name, loaded one at a time in single mode: loading a scene destroys what the previous one made
// and every other object under the scene root, except those marked to survive scene loads, then builds the
// new scene.
class SceneManager {
 public:
  using Builder = std::function<std::unique_ptr<SceneContent>()>;

  void Register(std::string name, Builder build);
  // Loads at once; false when no scene has that name.
  bool LoadScene(const std::string& name);
  // Loads at the next frame, as an asynchronous load does; the routine ends once the scene is built (at once
  // for an unknown name, which is logged).
  Routine LoadSceneAsync(std::string name);

  SceneContent* current() const { return current_.get(); }
  const std::string& currentName() const { return currentName_; }
  // How many scenes were loaded so far (the first load counts).
  int loads() const { return loads_; }
  // Destroys the current scene's content (the end of a run).
  void Unload();

 private:
  std::map<std::string, Builder> builders_;
  std::unique_ptr<SceneContent> current_;
  std::string currentName_;
  int loads_ = 0;
};

}  // namespace platform
