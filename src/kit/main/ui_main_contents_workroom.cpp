#include "kit/main/ui_main_contents_workroom.h"

#include "app/host/i_game.h"

namespace UI {

void UI_Main_Contents_Workroom::Initialize(IGame* game) {
  if (auto* ui = dynamic_cast<IGameUI*>(game)) InitAfterCreation(ui);
  calls.push_back("Initialize");
}

void UI_Main_Contents_Workroom::ScrollToTop() { calls.push_back("ScrollToTop"); }

void UI_Main_Contents_Workroom::ForceClickTab(int index) {
  tabIndex = index;
  calls.push_back("ForceClickTab " + std::to_string(index));
}

platform::Routine UI_Main_Contents_Workroom::SetWorldListImpl() {
  calls.push_back("SetWorldListImpl");
  co_return;
}

platform::Routine UI_Main_Contents_Workroom::SetNovelListImpl() {
  calls.push_back("SetNovelListImpl");
  co_return;
}

platform::Routine UI_Main_Contents_Workroom::SetCategoryListImpl() {
  calls.push_back("SetCategoryListImpl");
  co_return;
}

platform::Routine UI_Main_Contents_Workroom::SetAllDataImpl(bool isReload) {
  calls.push_back(std::string("SetAllDataImpl ") + (isReload ? "true" : "false"));
  co_return;
}

void UI_Main_Contents_Workroom::ChangeLike(int32_t worldListDetailKey, bool isLike, int32_t likeCount) {
  calls.push_back("ChangeLike " + std::to_string(worldListDetailKey) + " " + (isLike ? "1" : "0") + " " +
                  std::to_string(likeCount));
}

void UI_Main_Contents_Workroom::ChangeCommentCount(int32_t worldListDetailKey, int32_t changedCommentCount) {
  calls.push_back("ChangeCommentCount " + std::to_string(worldListDetailKey) + " " +
                  std::to_string(changedCommentCount));
}

std::unique_ptr<platform::GameObject> UI_Main_Contents_Workroom::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<UI_Main_Contents_Workroom>();
  return root;
}

UI_Main_Contents_Workroom* UI_Main_Contents_Workroom::BuildUnder(platform::GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<platform::GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Main_Contents_Workroom>();
}

}  // namespace UI
