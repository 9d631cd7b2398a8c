/*
 * Checks the path lookup in three ways: places in brackets, texts in braces, and paths that must
 * find nothing. The first and last build a bare tree; the braces test needs a Runtime's scene with
 * labels that are shown or hidden. Each test goes through a table of paths, with SCOPED_TRACE
 * naming the path in a failure.
 */
#include "node_path.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/scene/widgets.h"

namespace {

using platform::GameObject;

// A root with two pages of the same name, each holding a widget named alike.
struct Tree {
  // Members are initialised in this order, so the root and both pages exist before the nodes
  // created under them.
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

// Cells of a recycled list, named in the order they were made: the one that shows a title is found by it, and a
// hidden label or one under a hidden cell does not count.
TEST(NodePathTest, ATextInBracesTakesTheChildThatShowsIt) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  GameObject& root = runtime.scene().root();
  GameObject* list = GameObject::Create("Content", &root);
  auto cell = [&](const char* name, const char* title) {
    GameObject* c = GameObject::Create(name, list);
    GameObject::Create("Button", c);
    GameObject::Create("Title", c)->AddComponent<platform::Text>()->text = title;
    return c;
  };
  // Made first, so a search that did not skip hidden cells would find this one before Item_2 with
  // the same title.
  GameObject* hidden = cell("Item_1", "여름 끝의 편지");
  hidden->SetActive(false);
  GameObject* other = cell("Item_3", "달빛 계약서 🌙");
  GameObject* shown = cell("Item_2", "여름 끝의 편지");
  GameObject* unshownLabel = cell("Item_4", "안개 도서관");
  // Here the cell stays active and only its label component is off, unlike Item_1.
  unshownLabel->Find("Title")->GetComponent<platform::Text>()->SetEnabled(false);
  // The path ending in "[2]" finds nothing because a part that begins with a brace must also end
  // with one, so braces take no place number.
  struct Case {
    const char* path;
    GameObject* expected;
  } cases[] = {
      {"Content/{여름 끝의 편지}", shown},
      {"Content/{여름 끝의 편지}/Button", shown->Find("Button")},
      {"Content/{달빛 계약서 🌙}", other},
      {"Content/{여름 끝의 편지}[2]", nullptr},
      {"Content/{안개 도서관}", nullptr},
      {"Content/{여름 끝의}", nullptr},
      {"Content/{}", nullptr},
      {"Content/{여름 끝의 편지", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FindNodeByPath(root, c.path), c.expected);
  }
}

TEST(NodePathTest, AMissingPlaceOrAMalformedPartFindsNothing) {
  Tree t;
  // "Page[2" does not end in a bracket, so it is read as a plain name that no child has;
  // "Page[1]/Widget[2]" is well formed, but the first page holds one widget.
  for (const char* path : {"Page[3]", "Page[0]", "Page[-1]", "Page[]", "Page[x]", "Page[2", "[2]", "Page[1]/Widget[2]",
                           "Nothing", "Page//Widget"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(FindNodeByPath(*t.root, path), nullptr);
  }
}

}  // namespace
