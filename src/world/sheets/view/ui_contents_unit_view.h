#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/views/ui_base.h"
#include "net/messages/world_page_messages.h"
#include "platform/rx/subject.h"
#include "platform/scene/game_object.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/e_world_detail_action.h"
#include "world/sheets/view/manage_world_category_detail_state_param.h"

namespace UI {

// A read-only view of one component of a sheet, rented by the viewer popup from the pool under the template name
// of its type's view_template. The popup binds it with Set (the component, the viewer's entry parameter and the
// popup's action stream), disposes it (which unsets it) and gives it back. Its contents are read by position.
class UI_ContentsUnit_View : public Base {
 public:
  using ActionStream = platform::Subject<eWorldDetailAction>;

  // "???": what a unit shows for a value that is missing or empty.
  static constexpr std::string_view kUnknown = "???";

  eCharacterRootType RootType() const { return rootType; }
  eCharacterComponentType ComponentType() const { return componentType; }
  const WorldCharacterComponent& Data() const { return data; }

  // At least one pair.
  virtual bool IsValid() const;
  // Keeps the component, the parameter and the stream, finds the hosting popup by the category; kinds call this
  // first and then show the contents.
  virtual void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
                   std::shared_ptr<ActionStream> actions);
  // Kinds clear their texts and release their media.
  virtual void Unset() {}
  // Overwrites pair idx, or appends a pair when idx is not below the pair count.
  virtual void AddValue(size_t idx, const std::string& key, const std::string& value);
  // The key or value of pair idx; empty past the end.
  virtual std::string GetKey(size_t idx) const;
  virtual std::string GetValue(size_t idx) const;

  void InitAfterCreation(IGameUI* ui) override;
  // Units never scroll.
  void ScrollToTop() override {}
  using Base::Dispose;
  // Once per binding: unsets the unit and ends the binding's subscriptions.
  void Dispose(bool disposing) override;

  // The popup that hosts the unit while it lives; null without one.
  Base* HostPopup() const;

 protected:
  // A pair's value, or "???" when it is missing or empty.
  std::string ValueOrUnknown(size_t idx) const;
  // Pushes into the popup's stream while it is there.
  void Push(eWorldDetailAction action) const;
  static std::string OrUnknown(const std::string& text);

  eCharacterRootType rootType = eCharacterRootType::Fixity;
  eCharacterComponentType componentType = eCharacterComponentType::None;
  eWorldDetailCategory category = eWorldDetailCategory::Character;
  WorldCharacterComponent data;
  ManageWorldCategoryDetailStateParam param;
  platform::ObjectRef uiDetail;
  std::weak_ptr<ActionStream> subject;
};

}  // namespace UI
