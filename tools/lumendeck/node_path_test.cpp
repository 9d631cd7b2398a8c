#include "node_path.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::GameObject;

// A root with two pages of the same name, each holding a widget named alike.
struct Tree {
  std::unique_ptr<GameObject> root = std::make_unique<GameObject>("Root");
  GameObject* page1 = GameObject::Create("Page", root.get());
  GameObject* page2 = GameObject::Create("Page", root.get());
  GameObject* widget1 = GameObject::Create("Widget", page1);
  GameObject* widget2a = GameObject::Create("Widget", page2);
  GameObject* widget2b = GameObject::Create("Widget", page2);
};

TEST(NodePathTest, APlaceInBracketsTakesThatSiblingOfTheName) {
  Tree t;
  struct Case {
    const char* path;
    GameObject* Tree::*expected;
  } cases[] = {
      {"Page", &Tree::page1},          {"Page[1]", &Tree::page1},           {"Page[2]", &Tree::page2},
      {"Page/Widget", &Tree::widget1}, {"Page[2]/Widget", &Tree::widget2a}, {"Page[2]/Widget[2]", &Tree::widget2b},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FindNodeByPath(*t.root, c.path), t.*c.expected);
  }
}

TEST(NodePathTest, AMissingPlaceOrAMalformedPartFindsNothing) {
  Tree t;
  for (const char* path : {"Page[3]", "Page[0]", "Page[-1]", "Page[]", "Page[x]", "Page[2", "[2]", "Page[1]/Widget[2]",
                           "Nothing", "Page//Widget"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(FindNodeByPath(*t.root, path), nullptr);
  }
}

}  // namespace
