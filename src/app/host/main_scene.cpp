/*
 * Builds the main scene's object tree, puts the host on it and takes both down again. The
 * constructor assembles the canvas and the capture canvas as detached trees, gathers pointers to
 * their parts in one SceneObjects value and hands it to a host made on a third detached object.
 * Only then does the scene root adopt the trees, the host object last, so the host enters the
 * scene after everything it points to. The destructor destroys them in the same order, and
 * RegisterScenes wraps the construction in a factory for the scene manager.
 */
#include "app/host/main_scene.h"

#include "app/host/fps_checker.h"
#include "app/host/game_manager.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"

using platform::GameObject;

namespace {

GameObject* StretchedChild(const char* name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().Stretch();
  return go;
}

}  // namespace

MainScene::MainScene(const StateRegistry& registry, const HostHooks& hooks, ClientSettings settings,
                     const HostMaker& makeHost) {
  auto canvas = std::make_unique<GameObject>("UICanvas");
  // Drawn straight onto the screen; the keyboard followers measure on it.
  canvas->AddComponent<platform::Canvas>();
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  scaler->referenceResolution = {kReferenceWidth, kReferenceHeight};

  GameManager::SceneObjects objects;
  objects.canvasScaler = scaler;
  objects.panels.canvas = canvas.get();
  // The order of these calls is the drawing order: a popup lies over a page, and the loading cover
  // lies over popups but under the top panel.
  objects.panels.page = StretchedChild("PagePanel", canvas.get());
  objects.panels.contents = StretchedChild("ContentsPanel", canvas.get());
  objects.panels.popup = StretchedChild("PopupPanel", canvas.get());
  objects.objLoading = StretchedChild("Loading", canvas.get());
  objects.imgBlock = objects.objLoading->AddComponent<platform::Image>();
  // At an alpha of 0.01 the cover is all but invisible. The image and its object both start
  // switched off, so both must be switched on before it has an effect.
  objects.imgBlock->color = {0, 0, 0, 0.01f};
  objects.imgBlock->SetEnabled(false);
  objects.objLoadingImg = GameObject::Create("Spinner", objects.objLoading);
  objects.objLoadingImg->AddComponent<platform::Image>()->raycastTarget = false;
  objects.objLoading->SetActive(false);
  objects.panels.top = StretchedChild("TopPanel", canvas.get());
  // Above everything; it draws only while the app configuration asks for it.
  StretchedChild("FPSChecker", canvas.get())->AddComponent<FPSChecker>();

  // Drawn only by its own camera, into the captures; what is put on it fills the capture's size.
  auto capture = std::make_unique<GameObject>("CaptureCanvas");
  capture->transform().sizeDelta = kCaptureSize;
  auto* captureCanvas = capture->AddComponent<platform::Canvas>();
  auto* captureCamera = GameObject::Create("CaptureCamera", capture.get())->AddComponent<platform::Camera>();
  captureCamera->clearFlags = platform::CameraClearFlags::SolidColor;
  // Clearing to zero alpha leaves a capture transparent wherever nothing is drawn.
  captureCamera->backgroundColor = {0, 0, 0, 0};
  captureCanvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
  captureCanvas->worldCamera = captureCamera;
  objects.panels.captureCanvas = capture.get();

  auto hostObject = std::make_unique<GameObject>("GameManager");
  // Only one branch runs, so settings is moved from once. An empty makeHost, the default, gives
  // the normal host.
  host_ = makeHost ? makeHost(*hostObject, objects, registry, hooks, std::move(settings))
                   : hostObject->AddComponent<GameManager>(objects, registry, hooks, std::move(settings));

  GameObject& root = platform::Runtime::Instance().scene().root();
  canvas_ = root.Adopt(std::move(canvas));
  capture_ = root.Adopt(std::move(capture));
  // The canvas is sized before the host measures it.
  scaler->Apply(static_cast<float>(platform::Runtime::Instance().device().ScreenWidth()),
                static_cast<float>(platform::Runtime::Instance().device().ScreenHeight()));
  hostObject_ = root.Adopt(std::move(hostObject));
}

MainScene::~MainScene() {
  if (platform::Runtime::TryInstance() == nullptr) return;
  // The views go first: while they are disabled they still give rented pictures back to the host's world.
  for (platform::ObjectRef* ref : {&canvas_, &capture_, &hostObject_})
    if (GameObject* go = ref->get()) GameObject::Destroy(go);
  // Destroy only marks an object until the frame ends; ending the frame here removes all three
  // before the destructor returns.
  platform::Runtime::Instance().scene().EndOfFrame();
}

void MainScene::RegisterScenes(platform::SceneManager& scenes, const StateRegistry& registry, const HostHooks& hooks,
                               ClientSettings settings) {
  // The settings are captured by value and copied again for each load, so a reload starts from the
  // settings registered here.
  scenes.Register(kSceneName,
                  [&registry, &hooks, settings] { return std::make_unique<MainScene>(registry, hooks, settings); });
  scenes.Register(kResetSceneName, [] { return std::make_unique<platform::SceneContent>(); });
}
