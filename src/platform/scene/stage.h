#pragma once

#include "platform/runtime/disposable.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/software_keyboard.h"

namespace platform {

class Runtime;

// A runtime's scene with what feeds it: the loaded scenes, input and the software keyboard. It steps the
// scene in the runtime's early and late frame hooks, and clears the tree when the runtime shuts down.
class Stage {
 public:
  explicit Stage(Runtime& runtime);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Scene scene;
  SceneManager scenes;
  Input input;
  SoftwareKeyboard keyboard;

 private:
  void BeginFrame();
  void EndFrame();

  Disposable early_;
  Disposable late_;
};

}  // namespace platform
