#pragma once

// Shared by the edit units' tests: records and a unit built from its template under the canvas.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/messages/world_page_messages.h"
#include "platform/scene/game_object.h"

namespace sheets_test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

inline std::shared_ptr<WorldCharacterComponent> Record(int componentType, Pairs pairs, int rootType = 1,
                                                       std::string title = "Component_Title_Name") {
  auto r = std::make_shared<WorldCharacterComponent>();
  r->type = rootType;
  r->component_type = componentType;
  r->title = std::move(title);
  for (auto& [k, v] : pairs) {
    WorldCharacterComponentContent c;
    c.key = k;
    c.value = v;
    r->contentList.push_back(std::move(c));
  }
  return r;
}

inline Pairs PairsOf(const WorldCharacterComponent& r) {
  Pairs out;
  for (const auto& c : r.contentList) out.emplace_back(c.key, c.value);
  return out;
}

// A unit of class U built from its template under the canvas, named "Unit", as the pool would hand it out; Fixture
// is the feature test fixture.
template <class U, class Fixture>
class UnitFixture : public Fixture {
 protected:
  void SetUp() override {
    this->Start();
    std::unique_ptr<platform::GameObject> tree = U::BuildTemplate();
    tree->SetName("Unit");
    unit_ = this->gm().UICanvas()->Adopt(std::move(tree))->template GetComponent<U>();
    unit_->InitAfterCreation(&this->gm());
    this->host().RunFrames(1);
  }
  // The node's path under the unit, for taps and typing.
  static std::string At(const std::string& path) { return "UICanvas/Unit/Move/" + path; }

  U* unit_ = nullptr;
};

}  // namespace sheets_test
