/*
 * Keeps view builders by name, turns them into live objects under a parent, and fits the canvas to
 * the screen.
 */
#include "platform/scene/view_template.h"

#include <cmath>

namespace platform {

GameObject* ViewTemplate::Instantiate(GameObject& parent) const {
  if (!build) return nullptr;
  std::unique_ptr<GameObject> tree = build();
  if (!tree) return nullptr;
  // Named while still detached, so hooks run by the adoption already see the template's name.
  tree->SetName(name);
  return parent.Adopt(std::move(tree));
}

void TemplateRegistry::Register(std::string name, std::function<std::unique_ptr<GameObject>()> build) {
  // The template takes a copy of the name because the next line moves the original into the key.
  // Registering a name again replaces its entry, while holders of the old template keep it alive.
  auto t = std::make_shared<ViewTemplate>(ViewTemplate{name, std::move(build)});
  templates_[std::move(name)] = std::move(t);
}

std::shared_ptr<const ViewTemplate> TemplateRegistry::Find(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

void CanvasScaler::Apply(float screenWidth, float screenHeight) {
  // A screen or reference with no area (or not a number) would make every rectangle NaN or infinite.
  auto usable = [](float v) { return std::isfinite(v) && v > 0; };
  if (!usable(screenWidth) || !usable(screenHeight) || !usable(referenceResolution.x) || !usable(referenceResolution.y))
    return;
  float logW = std::log2(screenWidth / referenceResolution.x);
  float logH = std::log2(screenHeight / referenceResolution.y);
  // With a reference of 1080 by 1920, a 2160 by 1920 screen gives logs 1 and 0; a match of 0.5
  // blends them to 0.5, a scale of about 1.41.
  scaleFactor_ = std::pow(2.f, logW + (logH - logW) * matchWidthOrHeight);
  auto& rt = transform();
  rt.anchorMin = rt.anchorMax = {0, 0};
  rt.pivot = {0.5f, 0.5f};
  rt.sizeDelta = {screenWidth / scaleFactor_, screenHeight / scaleFactor_};
  rt.anchoredPosition = rt.sizeDelta * 0.5f;
}

}  // namespace platform
