/*
 * Loads the world step and records which world the writer picks. OnLoad takes the page first, then
 * the record, and hands the record's worlds to the page as copies. A tap on a world writes its key
 * and name into the record and sets isSelected, which the page reads to enable next. Next then
 * pushes the title step or the outside-link step with a copy of that record.
 */
#include "writing/novels/wizard/state_make_novel_world.h"

#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"
#include "writing/novels/wizard/ui_page_make_novel_world.h"

namespace GameState {

using UI::UI_Page_MakeNovel_World;

platform::Routine StateMakeNovel_World::OnLoad(IGame& game) {
  Set(game);
  UI_Page_MakeNovel_World* page = nullptr;
  co_await TakePage(page);
  // Without a page nothing is wired and no record is taken, so IsChosenWorld answers false.
  if (!page) co_return;
  TakeRecord();
  // A record that already names a world starts as chosen, but both parts are needed: key 7 with an
  // empty name still waits for a tap.
  isSelected = cachedStateParam && cachedStateParam->worldKey >= 1 && !cachedStateParam->worldName.empty();
  BindBar(page->uiTopBar, [this] { OnClickNext(); });
  platform::OwnerRef self = Ref();
  // The page may ask after the step has gone, so Alive() has to come before isSelected is read
  // through this.
  page->isNextEnabled = [self, this] { return self.Alive() && isSelected; };
  if (!HasCmd(StateParam, STOP_TWEENING)) page->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  page->Show();
  if (page->uiHead)
    FillHead(*page->uiHead, eMakeNovelSteps::World, TxtMgr::Get("Alert_MakeNovel_SelectWorld_Title"),
             TxtMgr::Get("Alert_MakeNovel_SelectWorld_Desc"));
  std::vector<WorldViewStructure> worlds;
  if (cachedStateParam)
    for (const auto& world : cachedStateParam->worldList)
      if (world) worlds.push_back(*world);
  page->Set(worlds, platform::BindToOwner<int32_t, const std::string&>(
                        Ref(), [this](int32_t key, const std::string& name) { OnClickWorldItem(key, name); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

bool StateMakeNovel_World::IsChosenWorld(int32_t worldKey) const {
  return cachedStateParam && cachedStateParam->worldKey == worldKey;
}

void StateMakeNovel_World::OnClickWorldItem(int32_t worldKey, const std::string& worldName) {
  if (!cachedStateParam) return;
  cachedStateParam->worldKey = worldKey;
  cachedStateParam->worldName = worldName;
  isSelected = true;
}

void StateMakeNovel_World::OnClickNext() {
  // The bar shows next disabled until a world is chosen, but a disabled look does not stop a tap.
  if (!isSelected || !cachedStateParam) return;
  const UserPrefs* user = iUser ? iUser->User() : nullptr;
  if (!user) return;
  // A writer type other than these two leaves the writer on this step.
  switch (user->writerType) {
    case eWriterType::Normal:
      PushNext<StateMakeNovel_Title>();
      break;
    case eWriterType::With:
      PushNext<StateMakeNovel_With>();
      break;
    default:
      break;
  }
}

}  // namespace GameState
