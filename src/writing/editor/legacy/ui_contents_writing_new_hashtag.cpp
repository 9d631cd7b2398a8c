/*
 * Fills the genre part of the new-book form with pooled tag units and switches its Next button
 * between two looks. Set asks the pool for the units, which arrive through callbacks and gather in
 * Units. Verify then reads the draft from the user service, not the units, so a choice has to
 * reach the draft before Verify can see it. The look is also the state: IsReady asks whether the
 * On object is active.
 */
#include "writing/editor/legacy/ui_contents_writing_new_hashtag.h"

#include "app/host/book_insert.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "writing/editor/legacy/ui_contents_writing_new_hashtag_unit.h"

namespace {

constexpr platform::Vector2 kButtonSize{300, 100};
constexpr float kTagSpacing = 16;

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_Hashtag::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  DeactivateNext();
  // Stays null without a game; Verify then finds no draft and Next stays off.
  iUser = iGame ? iGame->GetWorld<IWorldUser>() : nullptr;
}

void UI_Contents_Writing_New_Hashtag::Set(const std::vector<GenreInfo>& tags) {
  if (!iGameUI || !contents) return;
  IGameUI* ui = iGameUI;
  // The callback can run after this panel is destroyed, so it holds a reference it can test before
  // touching any member. It also carries ui by value, since iGameUI could no longer be read
  // through this.
  platform::OwnerRef self = Ref();
  for (const GenreInfo& tag : tags) {
    ui->PopUIAsync<UI_Contents_Writing_New_Hashtag_Unit>(
        &contents->transform(), [this, ui, self, tag](UI_Contents_Writing_New_Hashtag_Unit* unit) {
          if (!unit) return;
          // A unit that arrives after the panel went goes back to the pool.
          if (!self.Alive()) {
            ui->PushUI(unit);
            return;
          }
          Units.push_back(unit);
          unit->Set(tag);
        });
  }
}

void UI_Contents_Writing_New_Hashtag::Verify() {
  // Off comes first, so a missing draft or one without tags needs no branch of its own.
  DeactivateNext();
  std::shared_ptr<::BookInsert> draft = iUser ? iUser->BookInsert() : nullptr;
  if (draft && !draft->data.empty()) ActivateNext();
}

void UI_Contents_Writing_New_Hashtag::ActivateNext() {
  if (goNextOn) goNextOn->SetActive(true);
  if (goNextOff) goNextOff->SetActive(false);
}

void UI_Contents_Writing_New_Hashtag::DeactivateNext() {
  if (goNextOn) goNextOn->SetActive(false);
  if (goNextOff) goNextOff->SetActive(true);
}

std::unique_ptr<GameObject> UI_Contents_Writing_New_Hashtag::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_Writing_New_Hashtag>();
  platform::Text* label = nullptr;
  view->btnBack = parts::TextButton("BtnBack", root.get(), {-300, -600}, kButtonSize, label);
  view->btnNext = parts::TextButton("BtnNext", root.get(), {300, -600}, kButtonSize, label);
  view->goNextOn = parts::Place("On", &view->btnNext->gameObject(), {}, kButtonSize);
  view->goNextOff = parts::Place("Off", &view->btnNext->gameObject(), {}, kButtonSize);
  view->contents = GameObject::Create("Contents", root.get());
  view->contents->AddComponent<platform::HorizontalLayoutGroup>()->spacing = kTagSpacing;
  return root;
}

}  // namespace UI
