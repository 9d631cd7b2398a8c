/*
 * Runs one pooled row that offers a component type together with a folding preview.
 * InitAfterCreation wires the buttons for the current rent, Set binds the data and fetches a
 * preview unit through iGameUI, and Unset folds the row, hands the preview back and drops the
 * data. In between, the add button pushes the component into the caller's subject, while the fold
 * button plays a height tween whose end switches the on and off markers.
 */
#include "world/sheets/edit/sheet/ui_contents_unit_character_component_add.h"

#include <optional>
#include <string>
#include <utility>

#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/tween/tween_layout_height.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace UI {

namespace {

constexpr float kRowWidth = 1000;
constexpr float kHeaderHeight = 140;
constexpr float kFoldSeconds = 0.25f;
constexpr platform::Vector2 kAddButtonPlace{400, 0};
constexpr platform::Vector2 kAddButtonSize{140, 100};
constexpr platform::Vector2 kFoldButtonPlace{240, 0};
constexpr platform::Vector2 kFoldButtonSize{140, 100};
// The heading as the template delivers it: the title, the count and the limit.
constexpr const char* kNameFormat = "{0} ({1}/{2})";

}  // namespace

void UI_ContentsUnit_Character_Component_Add::Awake() {
  Base::Awake();
  if (goOn) goOn->SetActive(false);
  if (goOff) goOff->SetActive(true);
  if (txtEx) txtEx->text = TxtMgr::Get("Component_Add_01");
  // The label holds its format string until Set writes a finished heading over it, so the format
  // has to be kept here; read later, it would have no placeholders left to fill.
  if (txtName) txtFormat = txtName->text;
  if (twnLytElmnt) twnLytElmnt->onFinished().Subscribe(lifetime(), [this] { OnFoldFinished(); });
}

void UI_ContentsUnit_Character_Component_Add::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (lytElmnt) lytElmnt->preferredHeight = 0;
  if (goOn) goOn->SetActive(false);
  if (goOff) goOff->SetActive(true);
  // A row taken from the pool again is wired again: the earlier taps go with its earlier rent.
  rentWiring_.End();
  if (btnAdd) btnAdd->onClick().Subscribe(rentWiring_, [this] { OnClickAdd(); });
  if (btnFold) btnFold->onClick().Subscribe(rentWiring_, [this] { ToggleFold(); });
}

platform::Routine UI_ContentsUnit_Character_Component_Add::Set(Component data, int32_t category,
                                                               const std::string& categoryTitle,
                                                               platform::CompletableSubject<Component>* picks) {
  component = std::move(data);
  subject = picks;
  if (!component) co_return;
  const WORLD_CHARACTER_COMPONENT_TYPE* row = CharacterComponentTypes::Find(component->component_type);
  if (row && !row->edit_template.empty() && rtUnfold && iGameUI) {
    platform::ObjectRef alive(&gameObject());
    UI_ContentsUnit_Edit* handed =
        co_await iGameUI->PopUIAsync<UI_ContentsUnit_Edit>(std::string(row->edit_template), rtUnfold);
    // The row may be destroyed during the wait, so no member may be touched before this check.
    if (!alive) co_return;
    uiUnit = handed;
  }
  if (uiUnit) {
    uiUnit->gameObject().SetAsFirstSibling();
    platform::RectTransform& rt = uiUnit->transform();
    // Anchors and pivot sit at the top centre, so the preview hangs from the upper edge of
    // rtUnfold and keeps its own height although that area starts at height 0.
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    uiUnit->Set(component, category, categoryTitle);
    // The layout has to be settled after the data is bound and before UnfoldedHeight reads the
    // rectangle, or the tween would aim at the height the unit had before it was filled.
    platform::LayoutRebuilder::ForceUpdateCanvases();
  }
  if (twnLytElmnt) twnLytElmnt->to = UnfoldedHeight();
  // Once added it is saved even when the writer edits nothing.
  component->isForceUpdate = true;
  if (txtName)
    txtName->text =
        platform::text::Format(txtFormat, TxtMgr::Get(component->title), component->count, component->totalCount);
}

// Without a preview the result is 20. A stat unit gives 350 + 20 = 370 even if its rectangle says
// otherwise, and another unit whose rectangle is 480 high gives 500.
float UI_ContentsUnit_Character_Component_Add::UnfoldedHeight() const {
  if (!uiUnit) return kOffset;
  const bool isStat = uiUnit->CharacterComponentType() == static_cast<int32_t>(eCharacterComponentType::Chr_Cmpt_Stat);
  return (isStat ? kStatHeight : uiUnit->transform().rect().height) + kOffset;
}

void UI_ContentsUnit_Character_Component_Add::OnClickAdd() {
  if (!component) return;
  // With a limit of 3, a count of 2 still passes and a count of 3 opens the notice instead. The
  // count is read here, not raised.
  if (component->count >= component->totalCount) {
    if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Component_Add_02"));
    return;
  }
  if (subject) subject->OnNext(component);
}

void UI_ContentsUnit_Character_Component_Add::ToggleFold() {
  if (!twnLytElmnt) return;
  const bool unfolded = lytElmnt && lytElmnt->preferredHeight > 0;
  // While the tween is enabled a tap turns it round, since a half-open height does not tell where
  // it is heading. Otherwise the height decides: 0 plays forward to unfold, anything above 0 plays
  // back.
  twnLytElmnt->Play(twnLytElmnt->enabled() ? !twnLytElmnt->forward() : !unfolded);
}

void UI_ContentsUnit_Character_Component_Add::OnFoldFinished() {
  const bool unfolded = twnLytElmnt && twnLytElmnt->forward();
  if (goOn) goOn->SetActive(unfolded);
  if (goOff) goOff->SetActive(!unfolded);
}

void UI_ContentsUnit_Character_Component_Add::Unset() {
  if (lytElmnt) lytElmnt->preferredHeight = 0;
  if (twnLytElmnt) {
    // The tween is disabled and put back to its start, so that it neither goes on changing the
    // height set above nor makes the next ToggleFold take it for a fold in progress.
    twnLytElmnt->SetEnabled(false);
    twnLytElmnt->SetFactor(0);
  }
  if (goOn) goOn->SetActive(false);
  if (goOff) goOff->SetActive(true);
  if (uiUnit) {
    // The unit is disposed before it goes back to the pool, and the pointer is cleared so that a
    // second Unset does not push the same unit twice.
    uiUnit->Dispose();
    if (iGameUI) iGameUI->PushUI(uiUnit);
    uiUnit = nullptr;
  }
  rentWiring_.End();
  component.reset();
  subject = nullptr;
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Character_Component_Add::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kRowWidth, kHeaderHeight};
  auto* row = root->AddComponent<UI_ContentsUnit_Character_Component_Add>();
  // The column uses the preferred heights of its children and the fitter gives the root their sum,
  // so the row grows with the fold: 140 when folded, 140 + 370 = 510 for an unfolded stat unit.
  auto* column = root->AddComponent<platform::VerticalLayoutGroup>();
  column->childControlHeight = true;
  column->childAlignment = platform::TextAnchor::UpperCenter;
  root->AddComponent<platform::ContentSizeFitter>()->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;

  GameObject* header = parts::Place("Header", root.get(), {}, {kRowWidth, kHeaderHeight});
  header->AddComponent<platform::LayoutElement>()->preferredHeight = kHeaderHeight;
  row->txtName = parts::Label("TxtName", header, {-200, 0});
  row->txtName->text = kNameFormat;
  platform::Text* addLabel = nullptr;
  row->btnAdd = parts::TextButton("BtnAdd", header, kAddButtonPlace, kAddButtonSize, addLabel);
  addLabel->text = "+";
  platform::Text* foldLabel = nullptr;
  row->btnFold = parts::TextButton("BtnFold", header, kFoldButtonPlace, kFoldButtonSize, foldLabel);
  row->goOn = parts::Place("On", &row->btnFold->gameObject(), {}, {40, 40});
  row->goOff = parts::Place("Off", &row->btnFold->gameObject(), {}, {40, 40});

  GameObject* fold = parts::Place("Unfold", root.get(), {}, {kRowWidth, 0});
  row->lytElmnt = fold->AddComponent<platform::LayoutElement>();
  row->lytElmnt->preferredHeight = 0;
  row->twnLytElmnt = fold->AddComponent<platform::TweenLayoutHeight>();
  row->twnLytElmnt->SetEnabled(false);
  row->twnLytElmnt->duration = kFoldSeconds;
  row->txtEx = parts::Label("TxtEx", fold, {0, -20});
  GameObject* preview = GameObject::Create("RtUnfold", fold);
  preview->transform().Stretch();
  // The preview shows what the type looks like; it takes no touches.
  auto* group = preview->AddComponent<platform::CanvasGroup>();
  group->interactable = false;
  group->blocksRaycasts = false;
  row->rtUnfold = &preview->transform();
  return root;
}

}  // namespace UI
