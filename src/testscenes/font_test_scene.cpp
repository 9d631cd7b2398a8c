/*
 * Copies one label's text and look onto a second label that is kept between checks. StartFontTest
 * gets that label from Label, which makes it on first use or after it was destroyed, then resets
 * its placement, copies the settings and waits one frame.
 */
#include "testscenes/font_test_scene.h"

#include <memory>

#include "app/host/i_game.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/text_style.h"
#include "platform/scene/widgets.h"

namespace FM_Utility {

std::string TextTest::WithLineBreaks(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bounds test comes before the look ahead, so a backslash at the very end is copied as it
    // is. Two backslashes and an n give one backslash and a break: the first is not followed by n,
    // the second is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      shown += '\n';
      ++i;
    } else {
      shown += text[i];
    }
  }
  return shown;
}

platform::Text* TextTest::Label() {
  // The page panel may have been cleared since the last check: a label that went is made again.
  if (labelObject_) return txtTest;
  // The object is gone, so the old pointer must not survive, even when there is no host and null
  // is returned.
  txtTest = nullptr;
  if (!iGameUI) return nullptr;
  platform::GameObject* panel = &iGameUI->PageRectTransform().gameObject();
  auto object = std::make_unique<platform::GameObject>("TextTest");
  txtTest = object->AddComponent<platform::Text>();
  labelObject_ = panel->Adopt(std::move(object));
  return txtTest;
}

platform::Routine TextTest::StartFontTest(const platform::Text& from) {
  platform::Text* label = Label();
  if (!label) co_return;
  platform::RectTransform& rt = label->transform();
  // Placement is set on each check because a reused label may have been moved. With both anchors
  // at one point, sizeDelta is the label's actual size.
  rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {0, 0};
  rt.localScale = {1, 1, 1};
  rt.sizeDelta = kLabelSize;
  label->fontSize = from.fontSize;
  label->alignment = from.alignment;
  label->color = from.color;
  // May be null, as a label need not carry a style; the font is then empty and best fit off.
  const platform::TextStyle* given = from.gameObject().GetComponent<platform::TextStyle>();
  platform::TextStyle& style = platform::TextStyle::Of(*label);
  style.font = given ? given->font : std::string();
  style.lineSpacing = platform::TextStyle::LineSpacingOf(from);
  style.resizeTextForBestFit = given && given->resizeTextForBestFit;
  style.raycastTarget = false;
  label->text = WithLineBreaks(from.text);
  co_await platform::NextFrame();
}

}  // namespace FM_Utility
