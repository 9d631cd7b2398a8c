#include "platform/scene/stage.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/layout_rebuilder.h"

namespace platform {

Stage::Stage(Runtime& runtime) {
  early_ = runtime.AddFrameHook(Runtime::FramePhase::Early, [this] { BeginFrame(); });
  late_ = runtime.AddFrameHook(Runtime::FramePhase::Late, [this] { EndFrame(); });
  // The tree goes while every other part of the runtime is still there.
  runtime.AtShutdown([this] {
    scenes.Unload();
    scene.Clear();
  });
}

Stage::~Stage() {
  early_.Dispose();
  late_.Dispose();
}

void Stage::BeginFrame() {
  input.BeginFrame();
  scene.eventSystem().BeginFrame();
  scene.Update();
}

void Stage::EndFrame() {
  scene.LateUpdate();
  // After everything that moved this frame, before the cameras draw it.
  LayoutRebuilder::RebuildMarkedLayouts();
  scene.EndOfFrame();
  input.EndFrame();
  scene.eventSystem().EndFrame();
}

Scene& Runtime::scene() { return Part<Stage>().scene; }
SceneManager& Runtime::scenes() { return Part<Stage>().scenes; }
Input& Runtime::input() { return Part<Stage>().input; }
SoftwareKeyboard& Runtime::keyboard() { return Part<Stage>().keyboard; }
void Runtime::SetApplicationFocus(bool focus) { scene().BroadcastFocus(focus); }

}  // namespace platform
