/*
 * Lets a writer pick one main genre from buttons and type free tags, then hands both to a callback
 * with the direction taken. Init is a routine in two stages: it binds and builds the buttons, then
 * a frame later lays them out, marks the earlier genre and fills the inputs. A genre button
 * reports to OnTag, which keeps the main tag in txtHashRequired. The next and previous buttons
 * read that label and the inputs when clicked.
 */
#include "writing/editor/legacy/ui_contents_writing_new_set_hash_tag4.h"

#include "app/views/template_parts.h"
#include "kit/writing/ui_btn_hash_tag.h"

namespace UI {

// The arguments are taken by value because the routine uses main and sub after its wait, when the
// caller's own strings may be gone.
platform::Routine UI_Contents_Writing_new_SetHashTag4::Init(std::vector<GenreInfo> genreList, std::string main,
                                                            std::string sub, OnClickNext onClickNext) {
  // Drops the bindings of an earlier Init, so that one click does not call both the old and the
  // new callback.
  next_.Dispose();
  prev_.Dispose();
  // Captured by copy in both handlers, as this local ends with the routine. The texts are read at
  // the click, so later edits are included.
  const auto tell = [this, onClickNext](bool forward) {
    if (onClickNext) onClickNext(txtHashRequired ? txtHashRequired->text : std::string(), GetTagString(), forward);
  };
  if (btnNext) next_ = btnNext->onClick().Subscribe(lifetime(), [tell] { tell(true); });
  if (btnPrev) prev_ = btnPrev->onClick().Subscribe(lifetime(), [tell] { tell(false); });
  if (txtHashRequired) txtHashRequired->text.clear();
  // With no genres the routine ends here, so sub is not put into the inputs; next and previous are
  // already bound and still work.
  if (genreList.empty() || !btnHashTagEmnt) {
    if (btnHashTagEmnt) btnHashTagEmnt->gameObject().SetActive(false);
    co_return;
  }
  for (size_t i = 0; i < genreList.size(); ++i) {
    // The template button itself serves the first genre, so four genres need three new buttons.
    UI_Btn_HashTag* button = btnHashTagEmnt;
    if (i > 0) {
      platform::GameObject* holder = btnHashTagEmnt->gameObject().parent();
      button = holder->Adopt(UI_Btn_HashTag::BuildTemplate())->GetComponent<UI_Btn_HashTag>();
    }
    btnsGenre.push_back(button);
    button->SetData(genreList[i], [this](const std::string& tag, int32_t key, bool on) { OnTag(tag, key, on); });
  }
  // The labels just set get a frame before LayOutRows measures their width.
  co_await platform::NextFrame();
  LayOutRows();
  // The main genre chosen before is marked by its name, as its button shows it.
  for (UI_Btn_HashTag* button : btnsGenre)
    if (!main.empty() && button->TagString() == main) {
      // Must follow LayOutRows, which resets the buttons. Turning the button on reports through
      // OnTag, and that fills txtHashRequired.
      button->SetActive(true);
      break;
    }
  if (!sub.empty()) {
    // Splits by position: "a,,b" gives "a", an empty text and "b", so an empty tag still takes up
    // an input. The last piece has no comma and runs to the end of sub. Tags left over when the
    // inputs run out are dropped.
    size_t input = 0;
    for (size_t start = 0; input < inputsHashTag.size(); ++input) {
      const size_t comma = sub.find(',', start);
      if (inputsHashTag[input]) inputsHashTag[input]->SetText(sub.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
}

void UI_Contents_Writing_new_SetHashTag4::LayOutRows() {
  UI_Btn_HashTag* previous = nullptr;
  UI_Btn_HashTag* rowStart = nullptr;
  for (UI_Btn_HashTag* button : btnsGenre) {
    platform::RectTransform& rt = button->transform();
    button->gameObject().SetParent(&gameObject());
    rt.localScale = {1, 1, 1};
    rt.sizeDelta.x = button->GetTextCompWidth() + UI_Btn_HashTag::kWidthPadding;
    button->ResetHashTag();
    if (!previous) {
      previous = rowStart = button;
      continue;
    }
    const platform::RectTransform& prev = previous->transform();
    const platform::RectTransform& start = rowStart->transform();
    const float x = prev.anchoredPosition.x + prev.sizeDelta.x + kGap;
    // Adds half of the first and of this button to the distance between them. With widths 122, 122
    // and 66, the second gives 132 + 61 + 61 = 254 and stays within 264; the third gives 264 + 61
    // + 33 = 358 and opens a new row under the first.
    if (x - start.anchoredPosition.x + start.sizeDelta.x / 2 + rt.sizeDelta.x / 2 > kRowWidth) {
      rt.anchoredPosition = {start.anchoredPosition.x, prev.anchoredPosition.y - (prev.sizeDelta.y + kGap)};
      rowStart = button;
    } else {
      rt.anchoredPosition = {x, prev.anchoredPosition.y};
    }
    previous = button;
  }
}

void UI_Contents_Writing_new_SetHashTag4::OnTag(const std::string& tag, int32_t genreKey, bool on) {
  if (txtHashRequired) txtHashRequired->text = on ? tag : std::string();
  // The others are reset without reporting; a report from them would come back here and clear the
  // tag just written.
  RefreshTagButton(genreKey);
}

void UI_Contents_Writing_new_SetHashTag4::RefreshTagButton(int32_t genreKey) {
  for (UI_Btn_HashTag* button : btnsGenre)
    if (!button->EqualTagKey(genreKey)) button->ResetHashTag();
}

std::string UI_Contents_Writing_new_SetHashTag4::GetTagString() const {
  std::string out;
  for (const platform::InputField* input : inputsHashTag) {
    // Empty inputs are skipped, so "a", "" and "b" join as "a,b" with no doubled comma.
    if (!input || input->text().empty()) continue;
    if (!out.empty()) out += ",";
    out += input->text();
  }
  return out;
}

UI_Contents_Writing_new_SetHashTag4* UI_Contents_Writing_new_SetHashTag4::BuildUnder(platform::GameObject* parent,
                                                                                     int tagInputs) {
  platform::GameObject* root = parts::Place("UI_Contents_Writing_new_SetHashTag4", parent, {}, {1000, 1400});
  auto* panel = root->AddComponent<UI_Contents_Writing_new_SetHashTag4>();
  panel->txtHashRequired = parts::Label("TxtHashRequired", root, {0, 620});
  platform::GameObject* genres = parts::Place("Genres", root, {0, 400}, {1000, 400});
  panel->btnHashTagEmnt = genres->Adopt(UI_Btn_HashTag::BuildTemplate())->GetComponent<UI_Btn_HashTag>();
  platform::Text* label = nullptr;
  panel->btnCancelGenre = parts::TextButton("BtnCancelGenre", root, {400, 620}, {80, 80}, label);
  for (int i = 0; i < tagInputs; ++i) {
    platform::GameObject* input = parts::Place("InputHashTag", root, {0, 100.0f - 100.0f * i}, {900, 80});
    input->AddComponent<platform::Image>();
    auto* field = input->AddComponent<platform::InputField>();
    field->textComponent = parts::Label("Text", input);
    panel->inputsHashTag.push_back(field);
  }
  panel->btnNext = parts::TextButton("BtnNext", root, {250, -620}, {400, 100}, label);
  panel->btnPrev = parts::TextButton("BtnPrev", root, {-250, -620}, {400, 100}, label);
  return panel;
}

}  // namespace UI
