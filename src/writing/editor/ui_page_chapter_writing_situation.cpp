/*
 * Lets the user mark one of five plot stages and type the chapter at which the book ends, and
 * holds both until they are read back. Awake fills in the texts, clears the marks and hooks up the
 * clicks. Set then puts in given values, so it has to run after Awake, which would switch its mark
 * off again. A tap and a valid Set end in the same state: one lit option, with its stage in
 * currentProgress_. The typed number lives only in the input field, and RefreshCounter derives the
 * counter from it.
 */
#include "writing/editor/ui_page_chapter_writing_situation.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "kit/writing/ui_contents_writing_bar.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr float kStepBarHeight = 40;
constexpr float kContentSpacing = 30;
constexpr platform::Vector2 kOptionSize{960, 110};
constexpr platform::Vector2 kMarkSize{60, 60};
constexpr platform::Vector2 kInputSize{960, 110};
// Positions 0 to 4 are cast straight to eBookProgress and pick the texts Chapter_Progress_1 to
// Chapter_Progress_5, so a change here needs matching enum values and texts.
constexpr int kStageCount = 5;
// The counter's template text: the typed length, then the limit.
constexpr const char* kCounterFormat = "{0}/{1}";

}  // namespace

using platform::GameObject;

// The marks are switched as opposites. IsActive reads the on mark alone, so an option without one
// counts as inactive whatever was set.
void UI_Page_ChapterWriting_Situation::ChapterWriting_Situation::Active(bool isOn) {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

// Hands out the text as typed, neither parsed nor range-checked. An empty string can mean an empty
// field or no field at all.
std::string UI_Page_ChapterWriting_Situation::FinalEdition() const { return inpNum ? inpNum->Text() : std::string(); }

void UI_Page_ChapterWriting_Situation::Awake() {
  Base::Awake();
  if (txtStageTitle) txtStageTitle->text = TxtMgr::Get("Chapter_Guide_10_1");
  if (txtStageSub) txtStageSub->text = TxtMgr::Get("Chapter_Guide_10_2");
  if (txtFinishTitle) txtFinishTitle->text = TxtMgr::Get("Chapter_Guide_10_3");
  if (txtFinishSub) txtFinishSub->text = TxtMgr::Get("Chapter_Guide_10_4");
  for (size_t i = 0; i < situations.size(); ++i) {
    ChapterWriting_Situation& option = situations[i];
    if (option.text) option.text->text = TxtMgr::Get("Chapter_Progress_" + std::to_string(i + 1));
    option.Active(false);
    // The handler keeps the index and looks the option up at each click; a reference into the
    // vector would dangle if the vector grew.
    if (option.btn) option.btn->onClick().Subscribe(lifetime(), [this, i] { Select(i); });
  }
  // The format has to be saved before the first RefreshCounter, which overwrites the label and
  // with it the {0} and {1} marks.
  if (txtNum) txtFormat = txtNum->text;
  if (inpNum) {
    inpNum->SetPlaceHolderText(TxtMgr::Get("Placeholder_11"));
    inpNum->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { RefreshCounter(); });
  }
  RefreshCounter();
}

void UI_Page_ChapterWriting_Situation::Update() { SetScrollContentRootHeight(); }

void UI_Page_ChapterWriting_Situation::InitAfterCreation(IGameUI* iGameUI) {
  Base::InitAfterCreation(iGameUI);
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
    uiTopBar->SetNextActive(true);
    uiTopBar->SetPrevActive(true);
  }
  if (uiStepBar) uiStepBar->SetBar(eMakeChapterSteps::Situation);
}

void UI_Page_ChapterWriting_Situation::Select(size_t index) {
  // Every mark is cleared first, so the old choice need not be known and tapping the chosen option
  // again leaves it chosen.
  for (ChapterWriting_Situation& option : situations) option.Active(false);
  situations[index].Active(true);
  currentProgress_ = situations[index].progress;
}

void UI_Page_ChapterWriting_Situation::Set(int bookStep, int finalEdition) {
  if (bookStep >= 0 && static_cast<size_t>(bookStep) < situations.size()) {
    for (ChapterWriting_Situation& option : situations) option.Active(false);
    situations[bookStep].Active(true);
    // The stage is taken from the position, while Select reads it from the option. The two agree
    // because BuildTemplate gives option i the stage i: bookStep 2 lights the third option and
    // stores stage 2.
    currentProgress_ = static_cast<eBookProgress>(bookStep);
  }
  if (finalEdition >= 1 && inpNum) {
    inpNum->SetText(std::to_string(finalEdition));
    // Called outright, so the counter is right whether or not SetText raises OnValueChanged.
    RefreshCounter();
  }
}

// Counts UTF-16 units, not bytes: with "25" typed and the template's limit of 12 the label reads
// "2/12". Without an input field it reads "0/0".
void UI_Page_ChapterWriting_Situation::RefreshCounter() {
  if (!txtNum) return;
  const std::string text = FinalEdition();
  txtNum->text =
      platform::text::Format(txtFormat, platform::text::Utf16Length(text), inpNum ? inpNum->CharacterLimit() : 0);
}

void UI_Page_ChapterWriting_Situation::SetScrollContentRootHeight() {
  if (!trScroll || !trScrollContentRoot) return;
  // The layout is rebuilt first because the height read on the next line could otherwise be the
  // one from before a resize.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*trScroll);
  trScrollContentRoot->sizeDelta.y = trScroll->rect().height;
}

void UI_Page_ChapterWriting_Situation::ScrollToTop() {
  Debug::LogError("UI_Page_ChapterWriting_Situation - ScrollToTop is not implemented");
}

std::unique_ptr<GameObject> UI_Page_ChapterWriting_Situation::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_ChapterWriting_Situation>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  page->uiStepBar = BuildUnderParent<UI_Contents_Writing_Bar>(root.get(), "StepBar");
  if (page->uiStepBar) page->uiStepBar->CachedRectTransform().anchoredPosition = {0, -kTopBarHeight};

  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // The top edge drops by 140 + 40 = 180, which keeps the scroll area below both bars.
  scroll->transform().SetOffsetMax({0, -(kTopBarHeight + kStepBarHeight)});
  auto* scrollRect = scroll->AddComponent<platform::ScrollRect>();
  scrollRect->horizontal = false;
  page->trScroll = &scroll->transform();

  GameObject* content = GameObject::Create("Content", scroll);
  content->AddComponent<platform::VerticalLayoutGroup>()->spacing = kContentSpacing;
  scrollRect->SetContent(content);
  page->trScrollContentRoot = &content->transform();

  page->txtStageTitle = parts::Label("TxtStageTitle", content);
  page->txtStageSub = parts::Label("TxtStageSub", content);
  for (int i = 0; i < kStageCount; ++i) {
    const std::string name = "Situation" + std::to_string(i + 1);
    GameObject* go = parts::Place(name.c_str(), content, {}, kOptionSize);
    go->AddComponent<platform::Image>();
    ChapterWriting_Situation option;
    // Has to follow stage order, since Set finds an option by its position and not by this value.
    option.progress = static_cast<eBookProgress>(i);
    option.btn = go->AddComponent<platform::Button>();
    option.on = parts::Place("On", go, {}, kMarkSize);
    option.on->AddComponent<platform::Image>();
    option.off = parts::Place("Off", go, {}, kMarkSize);
    option.off->AddComponent<platform::Image>();
    option.text = parts::Label("Text", go);
    page->situations.push_back(option);
  }
  page->txtFinishTitle = parts::Label("TxtFinishTitle", content);
  page->txtFinishSub = parts::Label("TxtFinishSub", content);
  page->inpNum = ZRInputField::Build(*parts::Place("InpNum", content, {}, kInputSize));
  page->inpNum->SetCharacterLimit(kNumLimit);
  page->txtNum = parts::Label("TxtNum", content);
  page->txtNum->text = kCounterFormat;
  return root;
}

}  // namespace UI
