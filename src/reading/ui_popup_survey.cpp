/*
 * Runs a survey of three questions and a free message, from loading the questions to reporting how
 * many are answered. Show requests the lists, and OnListAnswer opens the popup on the first good
 * answer and fills in the options through Set. Taps are kept in selected until JobSubmit sends the
 * new ones one after another, then the message. alreadySurveyed marks the questions the server
 * already holds, which are neither changed nor sent again. The close bar, Escape, a failure and
 * the final popup all end in CloseAndReport, which calls the caller back once.
 */
#include "reading/ui_popup_survey.h"

#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_c.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/reading_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/input.h"
#include "platform/scene/layout_element.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"
#include "reading/ui_page_survey_example.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kTopBarHeight = 140;
constexpr float kEndBarHeight = 160;
constexpr float kContentWidth = 960;
constexpr Vector2 kLabelSize{880, 60};
constexpr Vector2 kElementSize{210, 90};
// Start height of the opening slide; the popup rises from here to 0.
constexpr float kSlideFrom = -1920;
// The count label as the template writes it: the message length over the limit.
constexpr const char* kCountFormat = "{0}/{1}";

// The height is given twice: sizeDelta sizes the label itself, preferredHeight tells a layout
// group above it how much room to keep.
platform::Text* Label(const std::string& name, GameObject* parent, Vector2 size = kLabelSize) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = size;
  go->AddComponent<platform::LayoutElement>()->preferredHeight = size.y;
  return go->AddComponent<platform::Text>();
}

// Lets callers fill in labels without checking whether the view has them.
void SetText(platform::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Builds one option: a button with an On and an Off picture stretched over it and a text on top.
// It starts unchosen and has no key or data until Set fills it.
UI_Popup_Survey::Element* MakeElement(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = kElementSize;
  go->AddComponent<platform::Image>();
  auto* element = go->AddComponent<UI_Popup_Survey::Element>();
  element->btnSelect = go->AddComponent<platform::Button>();
  element->on = GameObject::Create("On", go);
  element->on->transform().Stretch();
  // Neither picture takes touches, so a tap reaches the button underneath.
  element->on->AddComponent<platform::Image>()->raycastTarget = false;
  element->off = GameObject::Create("Off", go);
  element->off->transform().Stretch();
  element->off->AddComponent<platform::Image>()->raycastTarget = false;
  element->txtSelect = Label("TxtSelect", go, kElementSize);
  element->SetChosen(false);
  return element;
}

}  // namespace

// Shows exactly one of the two pictures. It changes the look alone; callers keep selected in step
// themselves.
void UI_Popup_Survey::Element::SetChosen(bool chosen) {
  if (on) on->SetActive(chosen);
  if (off) off->SetActive(!chosen);
}

void UI_Popup_Survey::Awake() {
  Base::Awake();
  SetText(txtExample, TxtMgr::Get("Survey_11"));
  SetText(txtWhisperTitle, TxtMgr::Get("Survey_10"));
  SetText(txtWhisperSub, TxtMgr::Get("Survey_9"));
  SetText(txtGuide, TxtMgr::Get("Survey_8"));
  SetText(txtFinalGuide, TxtMgr::Get("Survey_7"));
  SetText(txtEnd, TxtMgr::Get("Survey_6"));
  // The label's text is the format until ShowCount overwrites it, so it has to be saved before the
  // first ShowCount below.
  if (txtWhisperCount) strFormat = txtWhisperCount->text;
  if (inpWhisper) {
    inpWhisper->SetPlaceHolderText(TxtMgr::Get("Achieve_Story_Title_Input"));
    inpWhisper->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { ShowCount(text); });
  }
  // Replaces the raw format with a count of 0 before anything is typed.
  ShowCount(std::string());
  if (btnExample)
    btnExample->onClick().Subscribe(lifetime(), [this] {
      if (iGameUI) iGameUI->ShowUI<UI_Page_Survey_Example>();
    });
  // Tap handlers are attached once, here, so the element vectors must be filled by now. Set may
  // refill an element later without subscribing again, because the handler holds the element and
  // reads its key at the tap.
  for (int key : surveyKeys)
    if (std::vector<Element*>* elements = ElementsOf(key))
      for (Element* element : *elements)
        if (element && element->btnSelect)
          element->btnSelect->onClick().Subscribe(lifetime(), [this, element] { OnTapElement(element); });
}

void UI_Popup_Survey::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = GetIGame<IWorldUser>();
  if (uiTop) {
    uiTop->Initialize(ui);
    uiTop->SetData_LeftTextTitleOnly(TxtMgr::Get("Survey_2"), true);
    // The count is read when the bar is closed, not when this is bound, so answers loaded or
    // stored in between are included.
    uiTop->onClose = platform::BindToOwner<>(Ref(), [this] { CloseAndReport(curSurveyCount); });
  }
  if (btnEnd) btnEnd->onClick().Subscribe(lifetime(), [this] { OnClickEnd(); });
}

// The one place that ties a question key to its elements. An unknown key gives null, which Awake
// and Set skip.
std::vector<UI_Popup_Survey::Element*>* UI_Popup_Survey::ElementsOf(int key) {
  switch (key) {
    case SURVEY_AGE:
      return &ages;
    case SURVEY_SEX:
      return &sexes;
    case SURVEY_TIME:
      return &times;
    default:
      return nullptr;
  }
}

// Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as two.
// Without an input field the limit shows as 0.
void UI_Popup_Survey::ShowCount(const std::string& message) {
  if (!txtWhisperCount) return;
  const int limit = inpWhisper ? inpWhisper->CharacterLimit() : 0;
  txtWhisperCount->text =
      platform::text::Format(strFormat, static_cast<int>(platform::text::Utf16Length(message)), limit);
}

// ---- opening --------------------------------------------------------------------------------

void UI_Popup_Survey::Show(int chapter, int total, std::function<void(int)> complete) {
  chapterKey = chapter;
  surveyedTotal = total;
  onComplete = std::move(complete);
  // Hidden under the loading cover until the first question list answers.
  Base::Hide();
  // Lowered again in OnListAnswer if the first answer is a refusal, otherwise at the end of
  // JobAppear.
  ShowCover();
  // All three go into the queue at once; the first answer decides whether the popup shows at all.
  for (int key : surveyKeys) {
    // Success and error both lead to OnListAnswer, so a failed request also counts as the first
    // answer.
    ReadingRequests::ReqStudioCharacterSurveyList(
        key, chapterKey,
        platform::BindToOwner<const StudioCharacterSurveyList_Ack&>(
            Ref(), [this](const StudioCharacterSurveyList_Ack& ack) { OnListAnswer(&ack); }),
        platform::BindToOwner<const Http_Ack_Error&>(
            Ref(),
            [this](const Http_Ack_Error& e) {
              // Gives null when the error carries no record or one of another type.
              const auto* ack = dynamic_cast<const StudioCharacterSurveyList_Ack*>(e.ack.get());
              OnListAnswer(ack);
            }),
        HttpReceiver::Of(this));
  }
}

// The first answer, whichever question it belongs to, opens the popup or closes it for good. A
// later refusal just leaves its question without titles and options from the server.
void UI_Popup_Survey::OnListAnswer(const StudioCharacterSurveyList_Ack* reply) {
  // An error report without a readable record counts as a refusal.
  const bool ok = reply && reply->result.err == 0;
  if (!firstAnswered_) {
    firstAnswered_ = true;
    if (!ok) {
      HideCover();
      CloseAndReport(curSurveyCount);
      return;
    }
    Base::Show();
    StartRoutine(JobAppear());
  }
  if (!ok || closing_) return;
  // The question is taken from the reply, so the answers may arrive in any order.
  const int key = reply->survey.survey_key;
  if (key == SURVEY_AGE) {
    SetText(txtAgeTitle, reply->survey.title);
    SetText(txtAgeSub, reply->survey.intro);
  } else if (key == SURVEY_SEX) {
    SetText(txtSexTitle, reply->survey.title);
    SetText(txtSexSub, reply->survey.intro);
  } else if (key == SURVEY_TIME) {
    SetText(txtTimeTitle, reply->survey.title);
    SetText(txtTimeSub, reply->survey.intro);
  }
  Set(key, reply->surveylist, reply->survey_list_key);
}

platform::Routine UI_Popup_Survey::JobAppear() {
  co_await Play_TP(ETweenDirection::Bottom_Top, kTweenSeconds, false);
  // The cover stays up through the slide, so options cannot be tapped while they move. If the
  // popup is closed meanwhile, OnDestroy lowers it.
  if (!closing_) HideCover();
}

// Fills one question's elements from list; keys holds the answers the reader has already given to
// it. A non-empty keys locks the question and adds one to curSurveyCount, however many keys there
// are.
void UI_Popup_Survey::Set(int key, const std::vector<StudioCharacterSurveyData>& list,
                          const std::vector<SurveyListKey>& keys) {
  std::vector<Element*>* elements = ElementsOf(key);
  if (!elements) return;
  // A second list of a question counts it once.
  if (!keys.empty() && !alreadySurveyed[key]) {
    alreadySurveyed[key] = true;
    ++curSurveyCount;
  }
  // Options beyond the template's elements are not shown; unused elements stay hidden.
  for (size_t i = 0; i < elements->size(); ++i) {
    Element* element = (*elements)[i];
    if (!element) continue;
    if (i >= list.size()) {
      element->gameObject().SetActive(false);
      continue;
    }
    element->gameObject().SetActive(true);
    // OnTapElement finds the question by this key, and JobSubmit sends the survey_list_key from
    // data.
    element->key = key;
    element->data = list[i];
    SetText(element->txtSelect, list[i].title);
    bool chosen = false;
    for (const SurveyListKey& k : keys)
      if (k.survey_list_key == list[i].survey_list_key) chosen = true;
    // An earlier answer goes into selected too, so JobSubmit does not take a fully answered survey
    // for an empty one. If several options match, the last one is kept.
    if (chosen) selected[key] = element;
    element->SetChosen(chosen);
  }
}

// Keeps one choice per question. Taps are ignored while a submission holds the latch, so the
// choices cannot shift under it, and on questions answered before.
void UI_Popup_Survey::OnTapElement(Element* element) {
  if (!element || closing_ || submitLatch_.IsHeld()) return;
  if (alreadySurveyed[element->key]) return;
  auto it = selected.find(element->key);
  // Tapping the chosen element again leaves it chosen; there is no way to take a choice back, only
  // to move it.
  if (it != selected.end() && it->second && it->second != element) it->second->SetChosen(false);
  selected[element->key] = element;
  element->SetChosen(true);
}

// ---- submitting -----------------------------------------------------------------------------

void UI_Popup_Survey::OnClickEnd() {
  if (closing_) return;
  // One submission at a time: a tap while one is out is ignored.
  if (auto job = submitLatch_.Guard(JobSubmit())) StartRoutine(std::move(*job));
}

// Asks for confirmation if questions are open, sends the new answers, then the message, then shows
// the result through End. Each early co_return leaves the popup either open for another try or
// already closed through CloseAndReport.
platform::Routine UI_Popup_Survey::JobSubmit() {
  // With no option chosen nothing is sent, not even a typed message.
  if (selected.empty() || !iGameUI) co_return;
  // An answer given before is in selected too; it counts once.
  int answered = curSurveyCount;
  for (const auto& [key, element] : selected)
    if (!alreadySurveyed[key]) ++answered;
  // With age answered earlier, sex chosen now and a total of 3, answered is 1 + 1 = 2, so the
  // reader is asked first.
  if (answered < surveyedTotal) {
    platform::TaskSource<bool> asked;
    auto* ask = iGameUI->ShowUI<UI_Popup_Common_C>();
    if (!ask) co_return;
    ask->Set(TxtMgr::Get("Popup_Survey_01"), TxtMgr::Get("Popup_Survey_02"), ePopupBtnType::YesOrNo);
    ask->SetButtonText(TxtMgr::Get("Popup_Survey_03"), TxtMgr::Get("Popup_Survey_04"));
    // Any answer but yes keeps the survey as it is.
    ask->onResult = [asked](ePopupResult result) { asked.SetResult(result == ePopupResult::Yes); };
    const bool yes = co_await asked.GetTask();
    if (!yes) co_return;
  }
  ShowCover();
  // Stays -1 unless a reply brings energy; End picks its text by this.
  int energy = -1;
  int stored = 0;
  // Reported if a request fails, as the count is not raised until the whole loop is through.
  const int before = curSurveyCount;
  // Copied: the map is not changed while the answers go, but the elements are read after each wait.
  const std::vector<std::pair<int, int>> answers = [&] {
    std::vector<std::pair<int, int>> out;
    for (const auto& [key, element] : selected)
      if (!alreadySurveyed[key] && element) out.emplace_back(key, element->data.survey_list_key);
    return out;
  }();
  for (const auto& [key, surveyListKey] : answers) {
    const auto answer = co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterSurveyAdd,
                                                                 chapterKey, surveyListKey);
    // A missing reply is treated as error -1.
    const int err = answer.reply ? answer.reply->result.err : -1;
    // A skipped answer is neither counted nor locked, and the remaining ones still go out.
    if (err == kErrAnswerSkipped) continue;
    // Any other error ends the survey at once; the remaining answers and the message are not sent.
    if (err != 0) {
      HideCover();
      CloseAndReport(before);
      co_return;
    }
    ++stored;
    // Stored now: counted and locked, whatever the message's answer.
    alreadySurveyed[key] = true;
    if (answer.reply->energy > 0) {
      // Replaced, not summed: replies with 5 and then 0 leave 5.
      energy = answer.reply->energy;
      if (iUser) iUser->SetEnergy(energy);
    }
  }
  // If the message is refused and the reader submits again, the locked answers are not resent and
  // stored is 0, so nothing is counted twice: 1 + 2 = 3, then 3 + 0 = 3.
  curSurveyCount += stored;
  const std::string message = inpWhisper ? inpWhisper->Text() : std::string();
  if (message.empty()) {
    End(energy);
    co_return;
  }
  const auto sent =
      co_await HttpConnector::Instance().Await(&ReadingRequests::ReqStudioCharacterSurveyWhisper, chapterKey, message);
  // This one code keeps the survey open. Any other outcome, a missing reply included, goes on to
  // End, since the answers are already stored.
  if (sent.reply && sent.reply->result.err == kErrWhisperRefused) {
    HideCover();
    // The survey stays open under the server's text, with the message as typed.
    iGameUI->OpenPopupOnlyTitleNormal(sent.reply->result.msg);
    co_return;
  }
  End(energy);
}

// Shows the closing popup, with one text for energy of 1 or more and another for less. The survey
// closes once that popup is answered, whatever the answer, or right away if it could not be
// opened.
void UI_Popup_Survey::End(int energy) {
  if (!iGameUI) return;
  // Lowered first, so that the cover does not lie over the popup opened next.
  HideCover();
  auto* done = iGameUI->OpenPopupNormal(TxtMgr::Get("Popup_Survey_05"),
                                        TxtMgr::Get(energy < 1 ? "Popup_Survey_07" : "Popup_Survey_06"));
  if (!done) {
    CloseAndReport(curSurveyCount);
    return;
  }
  done->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { CloseAndReport(curSurveyCount); });
}

// ---- every frame ----------------------------------------------------------------------------

void UI_Popup_Survey::SetScrollContentRootHeight() {
  if (!trScroll || !trScrollContentRoot) return;
  // Rebuilt before the height is read, so that the value is the current one and not that of an
  // earlier layout.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*trScroll);
  platform::Vector2 size = trScrollContentRoot->sizeDelta;
  size.y = trScroll->rect().height;
  trScrollContentRoot->sizeDelta = size;
}

void UI_Popup_Survey::Update() {
  if (closing_ || !gameObject().activeInHierarchy()) return;
  SetScrollContentRootHeight();
  if (!iGameUI || !platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // Another popup on top, such as the confirmation, keeps Escape from closing the survey beneath
  // it.
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  CloseAndReport(curSurveyCount);
}

// ---- closing --------------------------------------------------------------------------------

void UI_Popup_Survey::ShowCover() {
  if (!iGameUI) return;
  iGameUI->ShowLoadingUI(true, true);
  // Remembers that this popup raised the cover, so HideCover can be called from any path and more
  // than once without lowering a cover it did not raise.
  coverUp_ = true;
}

void UI_Popup_Survey::HideCover() {
  if (!iGameUI || !coverUp_) return;
  coverUp_ = false;
  iGameUI->HideLoadingUI();
}

// A popup taken down while its request is out leaves no cover holding the touches.
void UI_Popup_Survey::OnDestroy() {
  HideCover();
  Base::OnDestroy();
}

// Every way of closing that must tell the caller comes through here; the first call wins and later
// ones do nothing. Hide on its own closes without a report.
void UI_Popup_Survey::CloseAndReport(int count) {
  if (reported_) return;
  reported_ = true;
  Hide();
  // Moved to a local and run last: no member is touched after the call, so the callback is free to
  // affect this popup, and a call back into this method stops at reported_.
  std::function<void(int)> report = std::move(onComplete);
  onComplete = nullptr;
  if (report) report(count);
}

void UI_Popup_Survey::Hide() { HideThenDestroy(closing_); }

// The survey does not scroll back on a tap of the bar; asking it to is harmless.
void UI_Popup_Survey::ScrollToTop() {}

// ---- the template ---------------------------------------------------------------------------

std::unique_ptr<GameObject> UI_Popup_Survey::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_Survey>();

  GameObject* body = GameObject::Create("TrScroll", root.get());
  body->transform().Stretch();
  // The scroll area leaves out the heights of the top bar and the end button, so neither covers
  // the content.
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  body->transform().SetOffsetMin({0, kEndBarHeight});
  auto* scroll = body->AddComponent<platform::ScrollRect>();
  scroll->horizontal = false;
  view->trScroll = &body->transform();
  GameObject* content = GameObject::Create("TrScrollContentRoot", body);
  // Full width, with anchors and pivot at the top edge, so a change of height moves the bottom
  // edge and the first line stays in place.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->AddComponent<platform::VerticalLayoutGroup>();
  scroll->SetContent(content);
  view->trScrollContentRoot = &content->transform();

  GameObject* example = GameObject::Create("BtnExample", content);
  example->transform().sizeDelta = {kContentWidth, kLabelSize.y};
  example->AddComponent<platform::LayoutElement>()->preferredHeight = kLabelSize.y;
  example->AddComponent<platform::Image>();
  view->btnExample = example->AddComponent<platform::Button>();
  view->txtExample = Label("TxtExample", example);

  // Points at the view's own fields, so one loop below can build all three questions and store the
  // results where Awake and Set look for them.
  struct Question {
    const char* name;
    platform::Text** title;
    platform::Text** sub;
    std::vector<Element*>* elements;
  };
  const Question questions[] = {
      {"Age", &view->txtAgeTitle, &view->txtAgeSub, &view->ages},
      {"Sex", &view->txtSexTitle, &view->txtSexSub, &view->sexes},
      {"Time", &view->txtTimeTitle, &view->txtTimeSub, &view->times},
  };
  for (const Question& q : questions) {
    *q.title = Label(std::string("Txt") + q.name + "Title", content);
    *q.sub = Label(std::string("Txt") + q.name + "Sub", content);
    GameObject* row = GameObject::Create(std::string(q.name) + "s", content);
    row->transform().sizeDelta = {kContentWidth, kElementSize.y};
    row->AddComponent<platform::LayoutElement>()->preferredHeight = kElementSize.y;
    row->AddComponent<platform::HorizontalLayoutGroup>();
    // Every question gets the same number of elements; Set hides those its list does not fill.
    for (int i = 0; i < kElementsPerQuestion; ++i)
      q.elements->push_back(MakeElement(std::string(q.name) + std::to_string(i), row));
  }

  view->txtWhisperTitle = Label("TxtWhisperTitle", content);
  view->txtWhisperSub = Label("TxtWhisperSub", content);
  GameObject* input = GameObject::Create("InpWhisper", content);
  input->transform().sizeDelta = {kContentWidth, 200};
  input->AddComponent<platform::LayoutElement>()->preferredHeight = 200;
  view->inpWhisper = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  view->inpWhisper->SetCharacterLimit(kWhisperLimit);
  view->txtWhisperCount = Label("TxtWhisperCount", content);
  // Left as the raw format on purpose: Awake reads it from here into strFormat.
  view->txtWhisperCount->text = kCountFormat;
  view->txtGuide = Label("TxtGuide", content);
  view->txtFinalGuide = Label("TxtFinalGuide", content);

  GameObject* end = GameObject::Create("BtnEnd", root.get());
  platform::RectTransform& ert = end->transform();
  ert.anchorMin = {0, 0};
  ert.anchorMax = {1, 0};
  ert.pivot = {0.5f, 0};
  // Width 0 on stretched anchors means the full width of the root; the height matches the space
  // left free under the scroll area.
  ert.sizeDelta = {0, kEndBarHeight};
  end->AddComponent<platform::Image>();
  view->btnEnd = end->AddComponent<platform::Button>();
  view->txtEnd = Label("TxtEnd", end);

  view->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
