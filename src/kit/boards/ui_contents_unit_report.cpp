/*
 * Runs one selectable reason row: a SetData overload fills it, SetSelected switches between its
 * blocks and ReportText reads its text back. Data, UseInputField and isBanishWorldMember are
 * written together by SetData and steer both of those calls, so a row needs its data before it is
 * selected. Clicks and typing leave through onClick and onValueChanged, which receive the row
 * itself; a click alone does not change the selection here. BuildTemplate makes the object tree
 * and sets the pointers into it, and a pointer left null is skipped.
 */
#include "kit/boards/ui_contents_unit_report.h"

#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kRowWidth = 960;
// These two heights also become the row heights, since Awake reads them back from the built
// blocks.
constexpr float kDefaultBlockHeight = 110;
constexpr float kSelectedBlockHeight = 420;
constexpr Vector2 kLabelPlace{-200, 0};
constexpr Vector2 kLabelSize{480, 60};
constexpr Vector2 kDetailPlace{0, 120};
constexpr Vector2 kDetailSize{880, 60};
constexpr Vector2 kInputPlace{0, -20};
constexpr Vector2 kInputSize{880, 200};
constexpr Vector2 kCountPlace{380, -150};
constexpr Vector2 kCountSize{120, 40};

GameObject* Block(const char* name, GameObject* parent, float height) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().sizeDelta = {kRowWidth, height};
  return go;
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 place, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = place;
  go->transform().sizeDelta = size;
  return go->AddComponent<platform::Text>();
}

}  // namespace

void UI_ContentsUnit_Report::Awake() {
  Base::Awake();
  // With the template's blocks this gives 110 and 420; a missing block leaves its height at 0.
  if (objDefault) defaultHeight = objDefault->transform().sizeDelta.y;
  if (objSelectedReport) selectedHeight = objSelectedReport->transform().sizeDelta.y;
  if (btnSelect)
    btnSelect->onClick().Subscribe(lifetime(), [this] {
      // Read at click time, so the callback may be assigned after Awake.
      if (onClick) onClick(this);
    });
  if (inputCustom) {
    inputCustom->SetCharacterLimit(kMaxCharacters);
    inputCustom->SetPlaceHolderText(TxtMgr::Get("Report_Placeholder"));
    inputCustom->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnInputChanged(text); });
  }
  // The 100 is written out here and in OnInputChanged; both must change together with
  // kMaxCharacters.
  if (textWordCount) textWordCount->text = platform::text::Format("{0}/100", 0);
}

// Neither overload touches the blocks, the height or the typed text, so SetSelected has to follow
// for the view to match the new flags.
void UI_ContentsUnit_Report::SetData(const ReportListStructure& record) {
  Data = record;
  UseInputField = true;
  isBanishWorldMember = false;
  SetLabel(record.content);
  if (textContentDetail) textContentDetail->text = record.desc;
}

void UI_ContentsUnit_Report::SetData(int index, const std::string& content, bool useInputField) {
  // Starts from an empty record so that no field of an earlier reason stays behind; the index then
  // serves as the report key.
  Data = ReportListStructure{};
  Data.c_report_key = index;
  Data.content = content;
  UseInputField = useInputField;
  isBanishWorldMember = true;
  SetLabel(content);
  if (textContentDetail) textContentDetail->text.clear();
}

void UI_ContentsUnit_Report::SetLabel(const std::string& content) {
  // The template has one label in each of its three blocks, so the reason stays readable whichever
  // block is showing.
  for (platform::Text* text : textContent)
    if (text) text->text = content;
}

void UI_ContentsUnit_Report::SetSelected(bool isSelected) {
  isSelected_ = isSelected;
  if (objDefault) objDefault->SetActive(!isSelected);
  if (UseInputField) {
    if (objSelectedReport) objSelectedReport->SetActive(isSelected);
    // The other kind's block is switched off too, because the row may have been refilled with a
    // different UseInputField.
    if (objSelectedWithdraw) objSelectedWithdraw->SetActive(false);
    SetHeight(isSelected ? selectedHeight : defaultHeight);
  } else {
    if (objSelectedWithdraw) objSelectedWithdraw->SetActive(isSelected);
    if (objSelectedReport) objSelectedReport->SetActive(false);
  }
}

void UI_ContentsUnit_Report::SetHeight(float height) {
  // The layout element tells a parent layout how much room to give, while sizeDelta below sizes
  // the row itself; the width is kept.
  if (auto* layout = gameObject().GetComponent<platform::LayoutElement>()) layout->preferredHeight = height;
  platform::Vector2 size = gameObject().transform().sizeDelta;
  size.y = height;
  gameObject().transform().sizeDelta = size;
}

std::string UI_ContentsUnit_Report::ReportText() const {
  if (isBanishWorldMember && !UseInputField) return Data.content;
  // Empty when nothing is typed or the row has no input field.
  return inputCustom ? inputCustom->Text() : std::string();
}

void UI_ContentsUnit_Report::OnInputChanged(const std::string& text) {
  // Counted as the input counts its limit, in UTF-16 units.
  if (textWordCount)
    textWordCount->text = platform::text::Format("{0}/100", static_cast<int>(platform::text::Utf16Length(text)));
  // The counter is already up to date when the listener runs; a single emoji outside the basic
  // plane shows as 2/100.
  if (onValueChanged) onValueChanged(this, text);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Report::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kRowWidth, kDefaultBlockHeight};
  root->AddComponent<platform::LayoutElement>()->preferredHeight = kDefaultBlockHeight;
  auto* view = root->AddComponent<UI_ContentsUnit_Report>();
  view->btnSelect = root->AddComponent<platform::Button>();

  GameObject* def = Block("ObjDefault", root.get(), kDefaultBlockHeight);
  view->textContent.push_back(Label("TextContent", def, kLabelPlace, kLabelSize));
  view->objDefault = def;

  GameObject* selected = Block("ObjSelectedReport", root.get(), kSelectedBlockHeight);
  view->textContent.push_back(Label("TextContent", selected, kLabelPlace, kLabelSize));
  view->textContentDetail = Label("TextContentDetail", selected, kDetailPlace, kDetailSize);
  GameObject* input = GameObject::Create("InputCustom", selected);
  input->transform().anchoredPosition = kInputPlace;
  input->transform().sizeDelta = kInputSize;
  view->inputCustom = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  view->textWordCount = Label("TextWordCount", selected, kCountPlace, kCountSize);
  // Hidden like the mark below, so a new row looks unselected; its size is already set for Awake
  // to measure.
  selected->SetActive(false);
  view->objSelectedReport = selected;

  GameObject* withdraw = Block("ObjSelectedWithdraw", root.get(), kDefaultBlockHeight);
  view->textContent.push_back(Label("TextContent", withdraw, kLabelPlace, kLabelSize));
  withdraw->SetActive(false);
  view->objSelectedWithdraw = withdraw;
  return root;
}

}  // namespace UI
