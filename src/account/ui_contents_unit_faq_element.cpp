/*
 * Shows a question as a closed or an open card inside a recycled list. Taps just set isOpened;
 * LateUpdate then passes it to SetHeight, which measures the texts, swaps the two layouts and
 * stores the state in the row's data. When the cell is reused, OnUpdateScroll reads that state
 * back, so a card stays open after scrolling away.
 */
#include "account/ui_contents_unit_faq_element.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;

constexpr float kWidth = 1000;
constexpr float kTemplateHeight = 140;

}  // namespace

void UI_ContentsUnit_FaqElement::Awake() {
  LoopCellBase::Awake();
  if (btnOpen) btnOpen->onClick().Subscribe(lifetime(), [this] { isOpened = true; });
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { isOpened = false; });
}

void UI_ContentsUnit_FaqElement::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  curData = data;
  std::shared_ptr<FaqDataElement> element = Element();
  if (!element) return;
  isOpened = element->isOpened;
  for (platform::Text* t : textTitle)
    if (t) t->text = element->data.quest;
  if (textDesc) textDesc->text = element->data.answer;
  // The first binding lays the card out closed at once. SetHeight(false) also writes false to the
  // row, but isOpened was read before it, so the next LateUpdate restores an open row.
  if (!isInit) {
    isInit = true;
    SetHeight(false);
  }
}

void UI_ContentsUnit_FaqElement::LateUpdate() {
  if (Element()) SetHeight(isOpened);
}

// Both sizes are computed whichever is shown. With questions 45 high and an answer of 200, closed
// is 45 + 25 = 70 and open is 45 + 200 + 40 = 285; missing texts count as 0.
void UI_ContentsUnit_FaqElement::SetHeight(bool isOpen) {
  const float closedQuestion = textTitle[1] ? textTitle[1]->preferredHeight() : 0;
  const float openQuestion = textTitle[0] ? textTitle[0]->preferredHeight() : 0;
  const float answer = textDesc ? textDesc->preferredHeight() : 0;
  sizeClose = closedQuestion + kClosedPadding;
  sizeShow = openQuestion + answer + kOpenPadding;
  if (orgCloseObject) orgCloseObject->transform().sizeDelta = {kWidth, sizeClose};
  if (backGroundOpen) backGroundOpen->sizeDelta = {kWidth, sizeShow};
  if (orgShowObject) orgShowObject->SetActive(isOpen);
  if (orgCloseObject) orgCloseObject->SetActive(!isOpen);
  const float height = isOpen ? sizeShow : sizeClose;
  transform().sizeDelta = {transform().sizeDelta.x, height};
  if (layoutElmnt) layoutElmnt->preferredHeight = height;
  if (auto element = Element()) element->isOpened = isOpen;
}

std::unique_ptr<GameObject> UI_ContentsUnit_FaqElement::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, kTemplateHeight};
  auto* cell = root->AddComponent<UI_ContentsUnit_FaqElement>();
  cell->layoutElmnt = root->AddComponent<platform::LayoutElement>();
  cell->layoutElmnt->preferredHeight = kTemplateHeight;

  GameObject* closed = Place("Closed", root.get(), {}, {kWidth, kTemplateHeight});
  cell->orgCloseObject = closed;
  closed->AddComponent<platform::Image>();
  cell->btnOpen = closed->AddComponent<platform::Button>();
  cell->textTitle[1] = Label("TextQuest", closed);

  GameObject* open = Place("Opened", root.get(), {}, {kWidth, kTemplateHeight});
  cell->orgShowObject = open;
  cell->backGroundOpen = &open->transform();
  open->AddComponent<platform::Image>();
  cell->btnClose = open->AddComponent<platform::Button>();
  cell->textTitle[0] = Label("TextQuest", open, {0, 30});
  cell->textDesc = Label("TextAnswer", open, {0, -30});
  // The template starts closed, matching the default of isOpened.
  open->SetActive(false);
  return root;
}

}  // namespace UI
