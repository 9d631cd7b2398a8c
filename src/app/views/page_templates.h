#pragma once

#include <memory>
#include <string>

#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

// A page with nothing but its background: a stretched root named after the view, carrying it.
template <class View>
void AddLeastPage(platform::TemplateRegistry& templates) {
  templates.Register(std::string(View::kTypeName), [] {
    auto root = std::make_unique<platform::GameObject>(std::string(View::kTypeName));
    root->transform().Stretch();
    root->AddComponent<platform::Image>();
    root->AddComponent<View>();
    return root;
  });
}

// A view whose class builds its own object tree.
template <class View>
void AddBuiltView(platform::TemplateRegistry& templates) {
  templates.Register(std::string(View::kTypeName), View::BuildTemplate);
}
