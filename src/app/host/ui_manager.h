#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_header.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

class IGameUI;
class IWorldStorage;
class UISettings;
namespace ZRPool {
struct PoolViewObjectUnit;
}
namespace UI {
class Base;
}

// The views of the host: four panels, at most one live instance per named view, the templates
// loaded so far, the rented views and the sprite atlases.
class UIManager {
 public:
  struct Panels {
    platform::GameObject* canvas = nullptr;
    platform::GameObject* contents = nullptr;
    platform::GameObject* page = nullptr;
    platform::GameObject* popup = nullptr;
    platform::GameObject* top = nullptr;
    platform::GameObject* captureCanvas = nullptr;
  };

  UIManager(IGameUI& host, platform::Owner& hostOwner, Panels panels);
  ~UIManager();

  void InitializeUI();
  // A test scene's set-up: the views placed by hand under the page and top panels take their slots as they are
  // (shown as placed), nothing else is adopted.
  void InitializePlacedUI();
  const Panels& panels() const { return panels_; }
  UI::Base* CurPage() const;

  platform::GameObject* GetUI(UIHeader::EName header);
  platform::GameObject* GetUILoaded(UIHeader::EName header) const;
  void GetUIAsync(UIHeader::EName header, std::function<void(platform::GameObject*)> onComplete);
  bool IsUIActive(UIHeader::EName header) const;
  platform::GameObject* LoadUI(UIHeader::EName name);
  void LoadUIAsync(UIHeader::EName name, std::function<void(platform::GameObject*)> onComplete, bool storeInDic);
  platform::GameObject* CreateUI(UIHeader::EName name, const std::shared_ptr<const platform::ViewTemplate>& tmpl,
                                 bool storeInDic);
  void UnloadUI(UIHeader::EName name);
  void DestroyUIs(UIHeader::EName marker);
  void DestroyAllUIs();
  void HideAllUIs();

  // Typed forms: the name is a view class's name; a name that is no member counts as a view that
  // does not exist.
  platform::GameObject* GetUIByTypeName(std::string_view typeName);
  void GetUIAsyncByTypeName(std::string_view typeName, std::function<void(platform::GameObject*)> onComplete);
  platform::GameObject* ShowUIByTypeName(std::string_view typeName);
  void HideUIByTypeName(std::string_view typeName);
  void DestroyUIByTypeName(std::string_view typeName);
  void DestroyUI(UI::Base* ui);
  bool IsUIActive(std::string_view typeName) const;
  bool IsAnyPopupActive() const;
  bool IsFrontPopup(platform::GameObject* uiObj) const;

  void PopUIByKey(const std::string& key, platform::RectTransform* parent, bool initialize,
                  std::function<void(platform::GameObject*)> onComplete);
  void PushUI(platform::GameObject* go);
  void PushUIs();
  std::vector<platform::GameObject*> PoppedObjects(const std::string& key) const;

  std::shared_ptr<platform::Sprite> GetSprite(const std::string& spriteName);
  std::shared_ptr<platform::Sprite> GetSprite(int index, const std::string& spriteName);
  std::shared_ptr<platform::Texture> GetTexture(const std::string& textureName) const;
  // Takes the atlases added from the binder out again (when the host ends).
  void RemoveAdditionalAtlas();

 private:
  using Slots = std::map<int, platform::ObjectRef>;
  Slots& MapFor(UIHeader::EName name);
  const Slots& MapFor(UIHeader::EName name) const;
  platform::GameObject* PanelFor(UIHeader::EName name) const;
  void SetCurPageFrom(platform::GameObject* go);
  // Puts the panel's children named as views numbered first to last into their slots.
  void AdoptPlacedViews(platform::GameObject* panel, int first, int last);
  void EnsureAtlases();
  void ResetSlots();
  // Runs fn later on the host's behalf, and hands its result to the caller only while the caller
  // that asked is still alive.
  static std::function<void(platform::GameObject*)> ForCaller(std::function<void(platform::GameObject*)> onComplete);
  IWorldStorage* Storage();

  IGameUI& host_;
  platform::Owner& hostOwner_;
  Panels panels_;
  std::map<int, std::shared_ptr<const platform::ViewTemplate>> dicPool;
  Slots dicContents, dicPopup, dicPage, dicTop;
  struct Rented {
    platform::ObjectRef obj;
    std::shared_ptr<ZRPool::PoolViewObjectUnit> unit;
  };
  std::vector<Rented> units;
  platform::ObjectRef curPageObject_;
  UI::Base* curPage_ = nullptr;
  std::unique_ptr<platform::GameObject> uiSettingsTemplate_;
  UISettings* uiSettings = nullptr;
  IWorldStorage* iWorldStorage = nullptr;
};
