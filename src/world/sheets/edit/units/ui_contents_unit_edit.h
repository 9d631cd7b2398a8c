#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "world/sheets/edit/units/edit_element.h"

namespace platform {
class Button;
class Image;
class Text;
class TweenAnchoredPosition;
}  // namespace platform

namespace UI {

class UI_Page_WorldCategory_Edit_V2;

// The base of every edit unit of a sheet editor: one pooled view bound to one component record, writing each edit
// straight into the record's contents at the kind's fixed pair index. It keeps a baseline copy of the contents to
// tell whether anything changed, reports validity, and carries the drag element with the settle animation that
// glides a displaced unit's content into its new slot. The records belong to the editor state; units share them.
class UI_ContentsUnit_Edit : public Base {
 public:
  // The settle animation's length.
  static constexpr float kSettleSeconds = 1.0f;
  // The character sheet's category key; every other key is a world-building sheet.
  static constexpr int32_t kCharacterCategory = 2;
  static constexpr int32_t kCustomCategory = 0;

  // Template data.
  EditElement editElmnt;
  platform::Button* btnDelete = nullptr;  // absent from some templates
  platform::Image* imgBckg = nullptr;
  bool isNecessary = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Not supported for units: nothing calls it; it logs an error and does nothing.
  void ScrollToTop() override;
  using Base::Dispose;
  // Once per binding cycle: with disposing, Unset, then the view is marked disposed.
  void Dispose(bool disposing) override;

  // Whether the bound contents hold the kind's data; base: at least one pair.
  virtual bool IsDataExisted() const;
  // Base: the stored value, false unless a kind overrides it.
  virtual bool IsValid() const { return isValid; }
  // The text of the title line; base: none.
  virtual std::string Title() const { return {}; }
  // Binds the unit to a record. The base does SetDefault only; every kind shows the contents after it.
  virtual void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle);
  // Base: stops and forgets the settle animation. Kinds also clear their inputs.
  virtual void Unset();
  // Below the number of pairs: sets key and value of the pair at idx; otherwise appends a pair at the end.
  virtual void AddValue(size_t idx, const std::string& key, const std::string& value);
  // The key or value at idx; the empty string past the end.
  virtual std::string GetKey(size_t idx) const;
  virtual std::string GetValue(size_t idx) const;

  void SetDefault(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle);
  // Takes the record's contents as the new baseline (after binding and after each successful save).
  void SynchronizeData();
  // Forced, a different number of pairs, or a key or value differing from the baseline's at some index.
  bool HasDifference() const;
  bool IsNecessary() const { return isNecessary; }

  // Settle animations of a displaced unit: its moving content glides from where it is to rest.
  void MoveDown(std::function<void()> onComplete);
  void MoveUp(std::function<void()> onComplete);
  // The alpha of the moving content and of the background (0.5 while dragged, 1 after).
  void SetAlpha(float alpha);
  void KillTween();

  int32_t Order() const { return order; }
  void SetOrder(int32_t value) { order = value; }
  EditElement& EditElmnt() { return editElmnt; }
  const std::shared_ptr<WorldCharacterComponent>& Data() const { return data; }
  const std::vector<WorldCharacterComponentContent>& PureDatas() const { return pureDatas; }
  platform::Button* BtnDelete() const { return btnDelete; }
  // The record's `type` (root type: 0 fixed, 1 designated, 2 undesignated, 3 not used) and `component_type`.
  int32_t CharacterRootType() const { return rootType; }
  int32_t CharacterComponentType() const { return componentType; }
  int32_t Category() const { return category; }
  const std::string& CategoryTitle() const { return categoryTitle; }
  // The hosting editor page, while it is there.
  UI_Page_WorldCategory_Edit_V2* UiEdit() const { return uiEditRef_ ? uiEdit : nullptr; }
  // The running settle animation, if any.
  platform::TweenAnchoredPosition* Tween() const { return tween; }

  // The category's name as the header lines show it: the text of "Category_{member}" for a known key, the
  // custom category's title for key 0.
  static std::string CategoryName(int32_t category, const std::string& categoryTitle);
  // The text of "Category_{member}" for every known key, the custom category's included.
  static std::string CategoryText(int32_t category);

 protected:
  // The sub line at binding on a sheet that is not a character's: the key's text formatted with the category name,
  // through the particle selection when asked. Nothing on a character sheet.
  void SetSubLine(platform::Text* txtSub, const char* key, bool selectParticles) const;
  // The text of the record's title key.
  std::string RecordTitle() const;
  // Subscriptions made when the view is taken from the pool; they end when it is taken again or destroyed.
  platform::Lifetime& Wiring() { return wiring_; }

  int32_t order = 0;
  int32_t rootType = 0;
  int32_t componentType = 0;
  int32_t category = 0;
  std::string categoryTitle;
  std::shared_ptr<WorldCharacterComponent> data;
  std::vector<WorldCharacterComponentContent> pureDatas;
  UI_Page_WorldCategory_Edit_V2* uiEdit = nullptr;
  platform::TweenAnchoredPosition* tween = nullptr;
  bool isValid = false;

 private:
  void Settle(bool down, std::function<void()> onComplete);
  void OnSettled();

  platform::Lifetime wiring_{this};
  platform::ObjectRef uiEditRef_;
  platform::Disposable settleEnd_;
  bool settleDown_ = false;
};

}  // namespace UI
