// The view templates the content's bundles name against the ones the client's folders register: a name a bundle
// lists that no folder registers loads nothing on the phone, and a page a folder registers for the bundles that no
// bundle lists is never found by the asset manager. Views compiled into the app (the embedded ones) are found
// before any bundle's, so a bundle may name them too.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "client/client_root.h"
#include "platform/scene/view_template.h"
#include "services/world/screen_registration.h"

namespace {

// Every template asset of every bundle in bundles.json.
std::set<std::string> TemplatesTheBundlesName() {
  std::ifstream in(std::string(LUMENDECK_CONTENT_SOURCE_DIR) + "/bundles.json");
  EXPECT_TRUE(in.good()) << "cannot read bundles.json";
  const nlohmann::json bundles = nlohmann::json::parse(in, nullptr, false);
  EXPECT_TRUE(bundles.is_array()) << "bundles.json is not a list of bundles";
  std::set<std::string> names;
  if (!bundles.is_array()) return names;
  for (const nlohmann::json& bundle : bundles)
    for (const nlohmann::json& asset : bundle.value("assets", nlohmann::json::array()))
      if (asset.value("kind", "") == "template") names.insert(asset.value("name", ""));
  return names;
}

std::string Listed(const std::set<std::string>& names) {
  std::ostringstream out;
  for (const std::string& name : names) out << "\n  " << name;
  return out.str();
}

TEST(BundleTemplatesTest, EveryTemplateABundleNamesIsRegisteredAndEveryPageForTheBundlesIsInOne) {
  const std::set<std::string> named = TemplatesTheBundlesName();
  ASSERT_FALSE(named.empty());
  StateRegistry states;
  platform::TemplateRegistry bundlePages;
  platform::TemplateRegistry embedded;
  ScreenRoutes routes;
  HostHooks hooks;
  ScreenRegistration registration{states, bundlePages, embedded, routes, hooks};
  RegisterClientScreens(registration);
  const std::vector<std::string> pageNames = bundlePages.Names();
  const std::set<std::string> pages(pageNames.begin(), pageNames.end());

  std::set<std::string> unregistered;
  for (const std::string& name : named)
    if (!pages.count(name) && !embedded.Has(name)) unregistered.insert(name);
  EXPECT_TRUE(unregistered.empty()) << "bundles.json names templates no folder registers:" << Listed(unregistered);

  std::set<std::string> unlisted;
  for (const std::string& name : pages)
    if (!named.count(name)) unlisted.insert(name);
  EXPECT_TRUE(unlisted.empty()) << "folders register pages for the bundles that bundles.json does not list:"
                                << Listed(unlisted);
}

}  // namespace
