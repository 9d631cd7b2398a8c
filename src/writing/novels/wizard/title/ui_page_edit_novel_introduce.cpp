/*
 * Shows the saved introduction for editing under a bar with Back, a title and Complete. InitPage
 * fills the form and then listens to its field; the listener only raises isModifyStart. Update
 * does the rest each frame: once that flag is up, it reads the text back and lights or darkens
 * Complete to match. Taps on the bar are passed on to the page's two public callbacks.
 */
#include "writing/novels/wizard/title/ui_page_edit_novel_introduce.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "writing/novels/wizard/make_novel_state_param.h"
#include "writing/novels/wizard/title/state_edit_novel_introduce.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_introduce.h"

namespace UI {

namespace {

constexpr float kFormTop = 140;
constexpr auto kBarType = UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title |
                          UI_Contents_MainMenuBar::eType::Btn_Complete;

}  // namespace

using platform::GameObject;

void UI_Page_EditNovel_Introduce::InitPage(GameState::StateEditNovel_Introduce& state) {
  if (topBar) {
    topBar->SetType(kBarType);
    topBar->SetTitle(TxtMgr::Get("Title_Edit_Novel_Introduce"));
    // The callback is looked up at tap time, so OnClickBack may be assigned after InitPage; while
    // it is empty a tap does nothing.
    topBar->onClickBack = [this] {
      if (OnClickBack) OnClickBack();
    };
    topBar->onClickComplete = [this] {
      if (OnClickComplete) OnClickComplete();
    };
  }
  SetCompleteActive(false);
  if (!contents) return;
  contents->InitContents(nullptr);
  // The saved introduction, and never the tip.
  MakeNovelStateParam shown;
  shown.introduce = state.SavedIntroduce();
  shown.isIntroduceTipClosed = true;
  contents->InitStateParamData(shown);
  // Subscribing after the fill keeps the first fill from counting as an edit, and subscribed_
  // keeps a repeated InitPage from adding a second listener.
  if (!subscribed_ && contents->InputField()) {
    subscribed_ = true;
    contents->InputField()->OnValueChanged().Subscribe(lifetime(),
                                                       [this](const std::string&) { isModifyStart = true; });
  }
}

std::string UI_Page_EditNovel_Introduce::InputString() const {
  return contents ? contents->InputString() : std::string();
}

void UI_Page_EditNovel_Introduce::Update() {
  if (!isModifyStart) return;
  const bool blank = ETCExtension::IsNullOrWhiteSpace(InputString());
  // Equal values mean the button is out of step: blank text with Complete lit turns it off, and
  // real text with Complete dark turns it on. In the other two cases the bar is left alone.
  if (blank == isNextActive) SetCompleteActive(!blank);
}

void UI_Page_EditNovel_Introduce::SetCompleteActive(bool active) {
  isNextActive = active;
  if (topBar) topBar->SetCompleteActive(active);
}

std::unique_ptr<GameObject> UI_Page_EditNovel_Introduce::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_EditNovel_Introduce>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->contents = UI_Contents_MakeNovel_Introduce::BuildUnder(root.get(), "Contents");
  page->contents->gameObject().transform().SetOffsetMax({0, -kFormTop});
  return root;
}

}  // namespace UI
