#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

// A view template: builds a view's object tree (named after the template, with its view class as
// a component). The tree comes out detached; instantiating it under a parent runs its hooks.
struct ViewTemplate {
  std::string name;
  std::function<std::unique_ptr<GameObject>()> build;

  GameObject* Instantiate(GameObject& parent) const;
};

class TemplateRegistry {
 public:
  void Register(std::string name, std::function<std::unique_ptr<GameObject>()> build);
  std::shared_ptr<const ViewTemplate> Find(const std::string& name) const;
  bool Has(const std::string& name) const { return templates_.count(name) > 0; }
  void Remove(const std::string& name) { templates_.erase(name); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, t] : templates_) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, std::shared_ptr<const ViewTemplate>> templates_;
};

// Scales the canvas from the screen: a reference resolution and a match between width (0) and
// height (1), blended in log space as phones' UI toolkits do.
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  float scaleFactor() const { return scaleFactor_; }
  // Sets the canvas rectangle for a screen of width × height pixels.
  void Apply(float screenWidth, float screenHeight);

 private:
  float scaleFactor_ = 1;
};

}  // namespace platform
