/*
 * Keeps the writer's choice of entries in two shared lists, a working list the picker edits and a
 * saved list the page's cells are built from. Loading fills the page and wires its events, and a
 * click opens the picker on the working list. The picker's answer then either carries working over
 * to saved and rebuilds the cells, or copies saved back. The lists are changed in place, so other
 * holders of them see each change.
 */
#include "writing/novels/wizard/character/state_make_novel_character.h"

#include <memory>
#include <utility>

#include "app/host/i_game.h"
#include "platform/log/debug.h"
#include "platform/scene/widgets.h"
#include "writing/novels/wizard/character/novel_character_links.h"
#include "writing/novels/wizard/character/ui_page_make_novel_character.h"
#include "writing/novels/wizard/title/state_make_novel_introduce.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_MakeNovel_Character;

UI_Page_MakeNovel_Character* StateMakeNovel_Character::stateUI() const {
  return static_cast<UI_Page_MakeNovel_Character*>(uiOwn());
}

void StateMakeNovel_Character::ActiveEvt() {
  UI_Page_MakeNovel_Character* page = stateUI();
  // OnChangedState and OnLoad both come through here, so the flag stops a second subscription.
  // Without a page the flag stays false and a later call can still wire.
  if (!page || isEvtActive_) return;
  isEvtActive_ = true;
  BindBar(page->uiTopBar, [this] { PushNext<StateMakeNovel_Introduce>(); });
  if (page->btnCharacter)
    page->btnCharacter->onClick().Subscribe(page->lifetime(),
                                            platform::BindToOwner<>(Ref(), [this] { OnClickCharacter(); }));
  page->onRemove = platform::BindToOwner<const StudioWorldBuildingData&>(
      Ref(), [this](const StudioWorldBuildingData& record) { RemoveCharacter(record); });
}

void StateMakeNovel_Character::OnChangedState() {
  StateMakeNovelStep::OnChangedState();
  ActiveEvt();
}

Routine StateMakeNovel_Character::OnLoad(IGame& game) {
  Set(game);
  UI_Page_MakeNovel_Character* page = nullptr;
  co_await TakePage(page);
  // The state may have been disposed during the wait for the page.
  if (disposed) co_return;
  TakeRecord();
  const std::shared_ptr<MakeNovelStateParam> record = cachedStateParam;
  // The lists are checked here because BuildUnits and the click handler dereference them after
  // testing only cachedStateParam.
  if (!page || !record || !record->characters || !record->originalCharacters) {
    Debug::LogError("StateMakeNovel_Character - no page or no MakeNovelStateParam");
    co_return;
  }
  if (!HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  std::string world = record->worldName;
  // The listed title is only a fallback for an empty name; an unlisted key leaves the name empty.
  if (world.empty())
    if (auto listed = record->FindWorld(record->worldKey)) world = listed->title;
  page->Set(world, record->novelTitle);
  // A choice made on an earlier visit comes back with the shared lists.
  BuildUnits();
  ActiveEvt();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateMakeNovel_Character::BuildUnits() {
  UI_Page_MakeNovel_Character* page = stateUI();
  if (!page || !cachedStateParam) return;
  // Old cells go first, otherwise a rebuild would append to them.
  page->RemoveUnits();
  for (const auto& record : *cachedStateParam->originalCharacters) page->AddUnit(*record);
}

void StateMakeNovel_Character::OnClickCharacter() {
  if (isPopupClicked || !iUI || !cachedStateParam) return;
  // Set before the picker opens, so a second tap stops at the guard above until OnCompletePicker
  // clears it.
  isPopupClicked = true;
  const std::shared_ptr<MakeNovelStateParam> record = cachedStateParam;
  // In place: every step's record holds this very list.
  if (record->characters->empty()) *record->characters = *record->originalCharacters;
  NovelCharacterLinks::OpenPicker(
      *iUI, Ref(), record->worldKey, record->characters,
      platform::BindToOwner<bool>(Ref(), [this](bool confirmed) { OnCompletePicker(confirmed); }));
}

void StateMakeNovel_Character::OnCompletePicker(bool confirmed) {
  if (cachedStateParam) {
    if (confirmed)
      AddCharacters();
    else
      RecoverCharacters();
  }
  isPopupClicked = false;
}

void StateMakeNovel_Character::AddCharacters() {
  UI::WorldEntryList& working = *cachedStateParam->characters;
  UI::WorldEntryList& saved = *cachedStateParam->originalCharacters;
  // An unchanged choice returns before any cell is rebuilt.
  if (!NovelCharacterLinks::DiffersInPlace(working, saved)) return;
  NovelCharacterLinks::Synchronize(working, saved);
  BuildUnits();
}

void StateMakeNovel_Character::RecoverCharacters() {
  // In place: the picker and its setting lists hold this very list.
  *cachedStateParam->characters = *cachedStateParam->originalCharacters;
}

void StateMakeNovel_Character::RemoveCharacter(const StudioWorldBuildingData& record) {
  if (!cachedStateParam) return;
  UI::WorldEntryList& working = *cachedStateParam->characters;
  // Working is cut first, then saved follows it: removing the first of two entries leaves the
  // second in both.
  NovelCharacterLinks::RemoveEntry(working, record.world_list_detail_key);
  NovelCharacterLinks::Synchronize(working, *cachedStateParam->originalCharacters);
}

}  // namespace GameState
