#include "platform/scene/content_size_fitter.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace platform {

void ContentSizeFitter::SetLayout() {
  const Text* label = gameObject().GetComponent<Text>();
  if (!label) return;
  const Runtime* runtime = Runtime::TryInstance();
  const uint64_t measurer = runtime ? runtime->textMeasurerGeneration() : UINT64_MAX;
  if (label->text != measuredText_ || label->fontSize != measuredFontSize_ || measurer != measuredWith_) {
    measured_ = label->preferredSize();
    measuredText_ = label->text;
    measuredFontSize_ = label->fontSize;
    measuredWith_ = measurer;
  }
  RectTransform& rt = transform();
  // The part of the size the anchors give; sizeDelta holds the rest.
  Vector2 anchored{};
  if (const RectTransform* parent = rt.parent()) anchored = (rt.anchorMax - rt.anchorMin) * parent->rect().size();
  if (horizontalFit == FitMode::PreferredSize) rt.sizeDelta.x = measured_.width - anchored.x;
  if (verticalFit == FitMode::PreferredSize) rt.sizeDelta.y = measured_.height - anchored.y;
}

}  // namespace platform
