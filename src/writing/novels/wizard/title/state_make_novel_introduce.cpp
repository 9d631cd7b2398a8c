/*
 * Shows the introduction page and passes its text and tip flag to the wizard's records through
 * WriteBack as they change, so that Next has nothing left to save and only moves on to the notice
 * step.
 */
#include "writing/novels/wizard/title/state_make_novel_introduce.h"

#include "writing/novels/wizard/state_make_novel_notice.h"
#include "writing/novels/wizard/title/ui_page_make_novel_introduce.h"

namespace GameState {

using platform::Routine;

Routine StateMakeNovel_Introduce::OnLoad(IGame& game) {
  Set(game);
  co_await TakePage(stateUI);
  if (!stateUI) co_return;
  TakeRecord();
  BindBar(stateUI->topBar, [this] { OnClickNext(); });
  stateUI->SetToTweenStartPosition(UI::ETweenDirection::Right_Left);
  stateUI->Show();
  stateUI->InitPage(*this);
  if (stateUI->header && cachedStateParam)
    FillHead(*stateUI->header, eMakeNovelSteps::Introduce, cachedStateParam->worldName, cachedStateParam->novelTitle);
  co_await JobPlayTween(stateUI, UI::ETweenDirection::Right_Left);
}

void StateMakeNovel_Introduce::SyncIntroduce(const std::string& text) {
  WriteBack([&text](MakeNovelStateParam& record) { record.introduce = text; });
}

void StateMakeNovel_Introduce::SyncTipClosed(bool isTipClosed) {
  WriteBack([isTipClosed](MakeNovelStateParam& record) { record.isIntroduceTipClosed = isTipClosed; });
}

void StateMakeNovel_Introduce::OnClickNext() {
  // The bar's callback is bound once at load, whatever the page holds, so whether Next is allowed
  // has to be asked at each tap.
  if (!stateUI || !stateUI->IsNextActive()) return;
  PushNext<StateMakeNovel_Notice>();
}

}  // namespace GameState
