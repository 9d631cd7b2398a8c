/*
 * Creates, finds, hides and destroys UI views by name, and rents further views by key from the
 * world's storage. Each named view has a numbered slot in its panel's map; GetUI and GetUIAsync
 * look there first, then get a template from dicPool or the AssetManager and let CreateUI
 * instantiate it under the panel. The ByTypeName methods turn a string into a name and join the
 * same path. Rented views bypass the slots: PopUIByKey records them in units until PushUI or
 * PushUIs gives them back. InitializeUI or InitializePlacedUI belongs before other use, because
 * both empty the slots.
 */
#include "app/host/ui_manager.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/pools/pool_units.h"
#include "app/views/ui_base.h"
#include "app/views/ui_settings.h"
#include "content/assets/asset_manager.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

using platform::GameObject;
using E = UIHeader::EName;

namespace {

constexpr int kPooledViewMaxSize = 256;

int Num(E name) { return static_cast<int>(name); }

std::string NameText(E name) { return std::string(ToString(name)); }

// The instance a slot holds, unless it was destroyed and only waits for the end of the frame:
// handing that one out would leave the caller with a view that vanishes under it.
GameObject* Live(const platform::ObjectRef& ref) {
  GameObject* go = ref.get();
  return go && !go->destroyPending() ? go : nullptr;
}

}  // namespace

UIManager::UIManager(IGameUI& host, platform::Owner& hostOwner, Panels panels)
    : host_(host), hostOwner_(hostOwner), panels_(panels) {}

// Wraps a callback for work that finishes later. The owner current at this call is remembered; if
// it has gone by delivery the callback is dropped, otherwise it runs with that owner current
// again, so work it starts belongs to the caller. The wrapper is itself never empty, even around
// an empty callback, so a null test on it always passes.
std::function<void(GameObject*)> UIManager::ForCaller(std::function<void(GameObject*)> onComplete) {
  return [caller = platform::AmbientOwner::Current(), onComplete](GameObject* go) {
    if (!onComplete || !caller.Alive()) return;
    platform::AmbientOwner::Scope scope(caller);
    onComplete(go);
  };
}

UIManager::~UIManager() = default;

// A name without a panel of its own falls into the page map. PanelFor gives null for such a name,
// and CreateUI then stops before a view is made.
UIManager::Slots& UIManager::MapFor(E name) {
  switch (PanelOf(name)) {
    case UIPanel::Popup:
      return dicPopup;
    case UIPanel::Contents:
      return dicContents;
    case UIPanel::Top:
      return dicTop;
    default:
      return dicPage;
  }
}

const UIManager::Slots& UIManager::MapFor(E name) const { return const_cast<UIManager*>(this)->MapFor(name); }

GameObject* UIManager::PanelFor(E name) const {
  switch (PanelOf(name)) {
    case UIPanel::Popup:
      return panels_.popup;
    case UIPanel::Page:
      return panels_.page;
    case UIPanel::Contents:
      return panels_.contents;
    case UIPanel::Top:
      return panels_.top;
    case UIPanel::None:
      break;
  }
  return nullptr;
}

// Gives each name strictly between a panel's two markers an empty slot. With markers 10 and 14 the
// slots would be 11, 12 and 13, and 11 would pick the map. References are dropped without
// destroying the views they point to.
void UIManager::ResetSlots() {
  for (UIPanel panel : {UIPanel::Contents, UIPanel::Popup, UIPanel::Page, UIPanel::Top}) {
    auto [open, close] = PanelMarkers(panel);
    Slots& map = MapFor(static_cast<E>(Num(open) + 1));
    map.clear();
    for (int n = Num(open) + 1; n < Num(close); ++n) map[n] = platform::ObjectRef();
  }
}

// Matches children to slots by object name; first and last are both included. Children with
// unknown names or numbers outside the range are passed over, and of two children with the same
// name the later one keeps the slot.
void UIManager::AdoptPlacedViews(GameObject* panel, int first, int last) {
  if (!panel) return;
  for (size_t i = 0; i < panel->childCount(); ++i) {
    GameObject* child = panel->child(i);
    auto name = UINameOf(child->name());
    if (!name || Num(*name) < first || Num(*name) > last) continue;
    if (auto* view = child->GetComponent<UI::Base>()) view->InitAfterCreation(&host_);
    MapFor(*name)[Num(*name)] = child;
  }
}

void UIManager::InitializeUI() {
  if (panels_.captureCanvas) panels_.captureCanvas->SetActive(false);
  // Must precede the adoption, as it would wipe the slots just filled.
  ResetSlots();
  // Views placed in the scene under the page and contents panels are adopted into their slots.
  AdoptPlacedViews(panels_.page, 53, 182);
  // Switches off every child, including those that were not adopted.
  if (panels_.page)
    for (size_t i = 0; i < panels_.page->childCount(); ++i) panels_.page->child(i)->SetActive(false);
  AdoptPlacedViews(panels_.contents, 185, 185);
  if (panels_.contents)
    for (size_t i = 0; i < panels_.contents->childCount(); ++i) panels_.contents->child(i)->SetActive(false);
}

// Unlike InitializeUI, this leaves the views' active state as the scene set it.
void UIManager::InitializePlacedUI() {
  ResetSlots();
  AdoptPlacedViews(panels_.page, 53, 182);
  AdoptPlacedViews(panels_.top, 188, 189);
}

// SetCurPageFrom sets the view and its object together, so testing the object decides whether the
// view pointer is handed out.
UI::Base* UIManager::CurPage() const { return curPageObject_ ? curPage_ : nullptr; }

// An object without a UI::Base leaves the previous page current.
void UIManager::SetCurPageFrom(GameObject* go) {
  if (!go) return;
  if (auto* view = go->GetComponent<UI::Base>()) {
    curPage_ = view;
    curPageObject_ = go;
  }
}

GameObject* UIManager::GetUILoaded(E header) const {
  const Slots& map = MapFor(header);
  auto it = map.find(Num(header));
  return it == map.end() ? nullptr : Live(it->second);
}

// A new view comes back inactive, and a new page becomes the current one; a page that was already
// live is returned without that change. A failed load leaves the slot empty, so the next call
// tries again.
GameObject* UIManager::GetUI(E header) {
  if (GameObject* live = GetUILoaded(header)) return live;
  GameObject* go = LoadUI(header);
  Slots& map = MapFor(header);
  map[Num(header)] = go;
  if (&map == &dicPage && go) SetCurPageFrom(go);
  return go;
}

// Templates are kept in dicPool by number, so a view made again after UnloadUI needs no second
// load. A failure is not kept.
GameObject* UIManager::LoadUI(E name) {
  auto it = dicPool.find(Num(name));
  std::shared_ptr<const platform::ViewTemplate> tmpl = it == dicPool.end() ? nullptr : it->second;
  if (!tmpl) {
    tmpl = AssetManager::Instance().LoadAsset(NameText(name));
    if (!tmpl) {
      Debug::LogError(platform::text::Format("loadUI Error, LoadAsset Fail {0}", NameText(name)));
      return nullptr;
    }
    dicPool[Num(name)] = tmpl;
  }
  return CreateUI(name, tmpl, true);
}

// With a template in dicPool the view is made and onComplete runs before this returns; otherwise
// it runs when the load ends. Callers must cope with both. A failure is reported to onComplete as
// null.
void UIManager::LoadUIAsync(E name, std::function<void(GameObject*)> onComplete, bool storeInDic) {
  auto it = dicPool.find(Num(name));
  if (it != dicPool.end()) {
    GameObject* go = CreateUI(name, it->second, storeInDic);
    if (onComplete) onComplete(go);
    return;
  }
  // Must come before the scope below, or the host would be remembered as the caller.
  auto deliver = ForCaller(std::move(onComplete));
  // The load belongs to the host, so a caller that goes away loses only its callback: the template
  // is still kept and the view still made.
  platform::AmbientOwner::Scope scope(hostOwner_.Ref());
  AssetManager::Instance()
      .LoadAssetAsync(NameText(name))
      .Then([this, name, onComplete = deliver, storeInDic](const std::shared_ptr<const platform::ViewTemplate>& tmpl) {
        if (!tmpl) {
          Debug::LogError(platform::text::Format("loadUI Error, LoadAsset Fail {0}", NameText(name)));
          if (onComplete) onComplete(nullptr);
          return;
        }
        // Another load of the same name may have ended first; its template stays.
        if (!dicPool.count(Num(name))) dicPool[Num(name)] = tmpl;
        GameObject* go = CreateUI(name, tmpl, storeInDic);
        if (onComplete) onComplete(go);
      });
}

GameObject* UIManager::CreateUI(E name, const std::shared_ptr<const platform::ViewTemplate>& tmpl, bool storeInDic) {
  GameObject* panel = PanelFor(name);
  if (!panel) {
    Debug::LogError(platform::text::Format("Can't find valid panel:{0}", NameText(name)));
    return nullptr;
  }
  GameObject* go = tmpl->Instantiate(*panel);
  if (!go) return nullptr;
  // The slot is filled before InitAfterCreation, so a lookup made from there finds this view and
  // does not load another.
  if (storeInDic) MapFor(name)[Num(name)] = go;
  if (auto* view = go->GetComponent<UI::Base>()) view->InitAfterCreation(&host_);
  // Comes after the initialization, so a view starts hidden whatever that step did to its active
  // state.
  go->SetActive(false);
  return go;
}

// For a live view, onComplete runs before this returns and before the page becomes current. For a
// loaded one, the whole lambda below counts as the caller's callback: if the caller has gone,
// CreateUI has still filled the slot, but the current page does not change.
void UIManager::GetUIAsync(E header, std::function<void(GameObject*)> onComplete) {
  Slots& map = MapFor(header);
  if (GameObject* live = GetUILoaded(header)) {
    if (onComplete) onComplete(live);
    if (&map == &dicPage) SetCurPageFrom(live);
    return;
  }
  LoadUIAsync(
      header,
      [this, header, onComplete](GameObject* go) {
        if (onComplete) onComplete(go);
        Slots& m = MapFor(header);
        m[Num(header)] = go;
        if (&m == &dicPage && go) SetCurPageFrom(go);
      },
      true);
}

bool UIManager::IsUIActive(E header) const {
  GameObject* go = GetUILoaded(header);
  return go && go->activeSelf();
}

// The slot stays in the map with an empty reference, and the template stays in dicPool, so the
// next GetUI builds a fresh view.
void UIManager::UnloadUI(E name) {
  Slots& map = MapFor(name);
  auto it = map.find(Num(name));
  if (it == map.end()) return;
  if (GameObject* go = it->second.get()) GameObject::Destroy(go);
  it->second = platform::ObjectRef();
}

// Takes a panel's marker, not a view's name; any other value does nothing. Slots are emptied and
// not erased, which keeps the loop over the map valid.
void UIManager::DestroyUIs(E marker) {
  Slots* map = nullptr;
  switch (marker) {
    case E::POPUP_PANEL:
      map = &dicPopup;
      break;
    case E::PAGE_PANEL:
      map = &dicPage;
      break;
    case E::CONTENTS_PANEL:
      map = &dicContents;
      break;
    case E::TOP_PANEL:
      map = &dicTop;
      break;
    default:
      return;
  }
  for (auto& [num, ref] : *map) {
    if (GameObject* go = ref.get()) GameObject::Destroy(go);
    ref = platform::ObjectRef();
  }
}

void UIManager::DestroyAllUIs() {
  for (E marker : {E::CONTENTS_PANEL, E::POPUP_PANEL, E::PAGE_PANEL, E::TOP_PANEL}) DestroyUIs(marker);
}

void UIManager::HideAllUIs() {
  for (Slots* map : {&dicContents, &dicPopup, &dicPage, &dicTop})
    for (auto& [num, ref] : *map)
      if (GameObject* go = ref.get()) go->SetActive(false);
}

// Logs one error for both causes of null, an unknown name and a failed load; the latter has
// already logged its own.
GameObject* UIManager::GetUIByTypeName(std::string_view typeName) {
  GameObject* go = nullptr;
  if (auto name = UINameOf(typeName)) go = GetUI(*name);
  if (!go) Debug::LogError(platform::text::Format("Failed UIManager.GetUI<{0}>", std::string(typeName)));
  return go;
}

void UIManager::GetUIAsyncByTypeName(std::string_view typeName, std::function<void(GameObject*)> onComplete) {
  // The load may end after the caller's string is gone, so the lambda needs a copy and not the
  // string_view.
  std::string type(typeName);
  auto deliver = [type, onComplete](GameObject* go) {
    if (!go) Debug::LogError(platform::text::Format("Failed UIManager.GetUI<{0}>", type));
    if (onComplete) onComplete(go);
  };
  auto name = UINameOf(typeName);
  if (!name) {
    deliver(nullptr);
    return;
  }
  GetUIAsync(*name, deliver);
}

GameObject* UIManager::ShowUIByTypeName(std::string_view typeName) {
  // Unknown names return here quietly, before GetUIByTypeName would log them.
  if (!UINameOf(typeName)) return nullptr;
  GameObject* go = GetUIByTypeName(typeName);
  if (!go) return nullptr;
  if (auto* view = go->GetComponent<UI::Base>())
    view->Show();
  else
    go->SetActive(true);
  return go;
}

void UIManager::HideUIByTypeName(std::string_view typeName) {
  auto name = UINameOf(typeName);
  if (!name) return;
  if (GameObject* go = GetUI(*name)) go->SetActive(false);
}

void UIManager::DestroyUIByTypeName(std::string_view typeName) {
  if (auto name = UINameOf(typeName)) UnloadUI(*name);
}

// The object's name picks the slot, and whatever that slot holds is destroyed. A view whose object
// bears no known name is left alone.
void UIManager::DestroyUI(UI::Base* ui) {
  if (!ui) return;
  if (auto name = UINameOf(ui->gameObject().name())) UnloadUI(*name);
}

// A known view name is true as soon as its slot holds a live view, shown or hidden. Any other
// string is taken as a storage key and matched against the rented views still out.
bool UIManager::IsUIActive(std::string_view typeName) const {
  if (auto name = UINameOf(typeName)) return GetUILoaded(*name) != nullptr;
  for (auto& r : units)
    if (r.obj && r.unit && r.unit->key == typeName) return true;
  return false;
}

bool UIManager::IsAnyPopupActive() const {
  for (auto& [num, ref] : dicPopup)
    if (GameObject* go = Live(ref); go && go->activeInHierarchy()) return true;
  return false;
}

// Compares sibling indices among active popups in the slots. With popups at 1 and 3, the one at 1
// is in front only while the one at 3 is inactive. Null counts as in front, and rented views are
// not considered.
bool UIManager::IsFrontPopup(GameObject* uiObj) const {
  if (!uiObj) return true;
  const int index = uiObj->GetSiblingIndex();
  for (auto& [num, ref] : dicPopup) {
    GameObject* go = Live(ref);
    if (go && go != uiObj && go->activeInHierarchy() && go->GetSiblingIndex() > index) return false;
  }
  return true;
}

// Only a storage that was found is kept; while there is none, each call asks the host again.
IWorldStorage* UIManager::Storage() {
  if (!iWorldStorage) iWorldStorage = host_.GetWorld<IWorldStorage>();
  return iWorldStorage;
}

// Rents a view for key and records it before onComplete runs, so the callback may already call
// PushUI on it. If the caller has gone, the view stays in units until PushUI or PushUIs returns
// it. Null is delivered when there is no storage or no view.
void UIManager::PopUIByKey(const std::string& key, platform::RectTransform* parent, bool initialize,
                           std::function<void(GameObject*)> onComplete) {
  IWorldStorage* storage = Storage();
  if (!storage) {
    if (onComplete) onComplete(nullptr);
    return;
  }
  // Held as a reference because the parent may be destroyed before the view arrives; the view then
  // keeps the parent it came with.
  platform::ObjectRef parentRef(parent ? &parent->gameObject() : nullptr);
  auto deliver = ForCaller(std::move(onComplete));
  platform::AmbientOwner::Scope scope(hostOwner_.Ref());
  // The host is the target: a view that arrives after the host has gone goes straight back.
  storage->RentAsync(
      key, hostOwner_.Ref(),
      [this, initialize, parentRef, onComplete = deliver](std::shared_ptr<ZRPool::PoolViewObjectUnit> unit) {
        GameObject* go = unit ? unit->viewObject.get() : nullptr;
        if (!go) {
          if (onComplete) onComplete(nullptr);
          return;
        }
        units.push_back({go, unit});
        if (GameObject* p = parentRef.get()) go->SetParent(p);
        auto& rt = go->transform();
        // A rented view may still carry the placement of its last use. With initialize set only
        // the anchored position is reset, and size, scale and rotation stay; without it the whole
        // placement is reset, and InitAfterCreation is not called.
        if (initialize) {
          if (auto* view = go->GetComponent<UI::Base>()) view->InitAfterCreation(&host_);
          rt.anchoredPosition = {0, 0};
        } else {
          rt.anchoredPosition = {0, 0};
          rt.positionZ = 0;
          rt.localEulerAngles = {};
          rt.localScale = {1, 1, 1};
          rt.sizeDelta = {0, 0};
        }
        if (onComplete) onComplete(go);
      },
      kPooledViewMaxSize);
}

// Objects that are not in units are ignored, so a view that was never rented, or was already
// returned, does no harm here.
void UIManager::PushUI(GameObject* go) {
  if (!go) return;
  for (auto it = units.begin(); it != units.end(); ++it) {
    if (it->obj.get() != go) continue;
    // Copied because erase invalidates the iterator. The entry is gone before Return runs, so
    // nothing that Return sets off can find it again.
    auto unit = it->unit;
    units.erase(it);
    if (IWorldStorage* storage = Storage()) storage->Return(unit);
    return;
  }
}

void UIManager::PushUIs() {
  // The list is emptied before any Return, so a change to units during the loop does not disturb
  // it. Clearing is needed because a moved-from vector has no specified content. Entries whose
  // object has gone are dropped without being returned.
  auto all = std::move(units);
  units.clear();
  if (IWorldStorage* storage = Storage())
    for (auto& r : all)
      if (r.obj) storage->Return(r.unit);
}

std::vector<GameObject*> UIManager::PoppedObjects(const std::string& key) const {
  std::vector<GameObject*> out;
  for (auto& r : units)
    if (GameObject* go = r.obj.get(); go && r.unit && r.unit->key == key) out.push_back(go);
  return out;
}

// Runs its work once. The built object is kept in uiSettingsTemplate_ because uiSettings points at
// a component on it. If the asset is missing or builds nothing, an empty object takes its place,
// so uiSettings is set either way.
void UIManager::EnsureAtlases() {
  if (uiSettings) return;
  if (auto tmpl = AssetManager::Instance().LoadAsset("UISettings")) uiSettingsTemplate_ = tmpl->build();
  if (!uiSettingsTemplate_) uiSettingsTemplate_ = std::make_unique<GameObject>("UISettings");
  uiSettings = uiSettingsTemplate_->GetOrAddComponent<UISettings>();
  uiSettings->LoadAdditionalAtlas();
}

void UIManager::RemoveAdditionalAtlas() {
  if (uiSettings) uiSettings->RemoveAdditionalAtlas();
}

// Atlases are searched in list order and the first match wins, so a name found in two atlases
// comes from the earlier one. The asset manager is asked last.
std::shared_ptr<platform::Sprite> UIManager::GetSprite(const std::string& spriteName) {
  if (spriteName.empty()) return nullptr;
  EnsureAtlases();
  for (auto& atlas : uiSettings->spriteAtlas)
    if (auto s = atlas->GetSprite(spriteName)) return s;
  return AssetManager::Instance().LoadSprite(spriteName);
}

// Searches the one atlas at index and no other. With two atlases, index 2 logs an error, but the
// sprite is still looked for through the asset manager, as it is when the chosen atlas lacks it.
std::shared_ptr<platform::Sprite> UIManager::GetSprite(int index, const std::string& spriteName) {
  if (spriteName.empty()) return nullptr;
  EnsureAtlases();
  if (index >= 0 && static_cast<size_t>(index) < uiSettings->spriteAtlas.size()) {
    if (auto s = uiSettings->spriteAtlas[index]->GetSprite(spriteName)) return s;
  } else {
    Debug::LogError(platform::text::Format("GetSprite - out of range!!!:[{0}]", index));
  }
  return AssetManager::Instance().LoadSprite(spriteName);
}

std::shared_ptr<platform::Texture> UIManager::GetTexture(const std::string& textureName) const {
  if (textureName.empty()) return nullptr;
  return AssetManager::Instance().LoadTexture(textureName);
}
