/*
 * Keeps the category's key and title, starts a loading routine for a component handed to it, and
 * offers a stream of unit removals. Its page template comes from BuildPage, which leaves the
 * choice of view component to the caller.
 */
#include "world/sheets/ui_page_world_category_edit_v2.h"

#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

void UI_Page_WorldCategory_Edit_V2::Awake() { Base::Awake(); }

void UI_Page_WorldCategory_Edit_V2::InitAfterCreation(IGameUI* ui) { Base::InitAfterCreation(ui); }

void UI_Page_WorldCategory_Edit_V2::Dispose(bool disposing) { Base::Dispose(disposing); }

// The first argument is ignored; only the key and the title are kept.
void UI_Page_WorldCategory_Edit_V2::Set(const std::string&, int32_t key, const std::string& title) {
  categoryKey = key;
  categoryTitle = title;
}

void UI_Page_WorldCategory_Edit_V2::Load(Component component, OnUnitLoaded onComplete) {
  // The unit count is read at the time of the call and passed as the new component's position:
  // with three units present it is 3, the next free index.
  StartRoutine(JobLoad(std::move(component), static_cast<int>(units.size()), std::move(onComplete)));
}

platform::Routine UI_Page_WorldCategory_Edit_V2::JobLoad(Component, int, OnUnitLoaded) { co_return; }

void UI_Page_WorldCategory_Edit_V2::Unload(UI_ContentsUnit_Edit*) {}

void UI_Page_WorldCategory_Edit_V2::Unloads() { units.clear(); }

void UI_Page_WorldCategory_Edit_V2::SynchronizeDatas() {}

bool UI_Page_WorldCategory_Edit_V2::IsValid(std::string& info) const {
  // Clears what an earlier check may have left in the caller's string.
  info.clear();
  return true;
}

bool UI_Page_WorldCategory_Edit_V2::HasDifferences() const { return false; }

std::vector<UI_Page_WorldCategory_Edit_V2::Component> UI_Page_WorldCategory_Edit_V2::Datas() const { return {}; }

std::string UI_Page_WorldCategory_Edit_V2::Title() const { return {}; }
std::string UI_Page_WorldCategory_Edit_V2::Intro() const { return {}; }
std::string UI_Page_WorldCategory_Edit_V2::Mbti() const { return {}; }

// The subject is made on the first call and reused after that, so all subscribers share one
// stream. The page owns it, and the reference is good only as long as the page lives.
platform::CompletableSubject<UI_ContentsUnit_Edit*>& UI_Page_WorldCategory_Edit_V2::RemoveUnitAsObservable() {
  if (!subject) subject = std::make_unique<platform::CompletableSubject<UI_ContentsUnit_Edit*>>();
  return *subject;
}

void UI_Page_WorldCategory_Edit_V2::ScrollToTop() {}
void UI_Page_WorldCategory_Edit_V2::ScrollToEnd() {}
void UI_Page_WorldCategory_Edit_V2::OnClickDelete(UI_ContentsUnit_Edit&) {}
void UI_Page_WorldCategory_Edit_V2::BeginDrag(UI_ContentsUnit_Edit&) {}
void UI_Page_WorldCategory_Edit_V2::EndDrag() {}
int UI_Page_WorldCategory_Edit_V2::AutoScrollTarget() const { return autoScrollTo; }

// Builds a stretched root with an image and then lets addView attach the view, so another page
// type can reuse the frame with its own component. The caller owns the returned object.
std::unique_ptr<platform::GameObject> UI_Page_WorldCategory_Edit_V2::BuildPage(
    std::string_view name, UI_Page_WorldCategory_Edit_V2* (*addView)(platform::GameObject&)) {
  auto root = std::make_unique<platform::GameObject>(std::string(name));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  addView(*root);
  return root;
}

std::unique_ptr<platform::GameObject> UI_Page_WorldCategory_Edit_V2::BuildTemplate() {
  // The lambda captures nothing, which is what allows it to convert to the plain function pointer
  // that BuildPage takes.
  return BuildPage(kTypeName, [](platform::GameObject& root) -> UI_Page_WorldCategory_Edit_V2* {
    return root.AddComponent<UI_Page_WorldCategory_Edit_V2>();
  });
}

}  // namespace UI
