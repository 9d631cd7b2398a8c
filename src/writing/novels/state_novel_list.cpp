#include "writing/novels/state_novel_list.h"

#include <string>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "writing/novels/ui_page_novel_list.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace GameState {

platform::Routine StateNovelList::OnLoad(IGame& game) {
  Set(game);
  host_ = &game;
  auto* page = iUI->GetUI<UI::UI_Page_Novel_List>();
  SetUiOwn(page);
  if (!page) co_return;
  auto param = std::dynamic_pointer_cast<NovelListStateParam>(StateParam);
  if (page->uiTopBar) page->uiTopBar->onClickBack = platform::BindToOwner<>(Ref(), [this] { Back(); });
  if (page->btnCreate) {
    page->btnCreate->gameObject().SetActive(param && param->isShowCreateBtn && param->worldKey > 0);
    page->btnCreate->onClick().Subscribe(page->lifetime(), platform::BindToOwner<>(Ref(), [this] { OnClickCreate(); }));
  }
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateNovelList::OnClickCreate() {
  auto param = std::dynamic_pointer_cast<NovelListStateParam>(StateParam);
  if (!param || !host_ || !iGameState || !iGameState->IsCurrent(this)) return;
  if (auto open = createLatch_.Guard(StateMakeNovel_World::OpenWizard(*host_, {param->worldKey, std::string()})))
    host_->SurrogateMono().StartRoutine(std::move(*open));
}

void StateNovelList::Resume() {
  if (UI::Base* page = uiOwn()) page->Show();
}

}  // namespace GameState
