/*
 * Joins the client's feature folders to the host. The folders put their states, view templates and
 * routes into the registries of a ScreenRegistration, and the hooks let the host make a world and
 * start services without naming the concrete classes. ClientRoot gathers all this in its
 * constructor, and RegisterScenes then passes the states and hooks on to the main scene, so the
 * root must be built first.
 */
#include "client/client_root.h"

#include "account/account_screens.h"
#include "aiimage/aiimage_screens.h"
#include "app/controls/native_small_static_ad_format_for_tmp.h"
#include "app/host/embedded_views.h"
#include "app/host/main_scene.h"
#include "app/popups/ui_popup_image_select.h"
#include "app/popups/ui_popup_media_player.h"
#include "app/popups/ui_popup_media_upload.h"
#include "content/assets/asset_manager.h"
#include "economy/coins/coin_store.h"
#include "economy/economy_screens.h"
#include "home/home_screens.h"
#include "reading/reading_screens.h"
#include "services/agents/firebase_agent.h"
#include "services/agents/google_mobile_ads_agent.h"
#include "services/boot/boot_screens.h"
#include "services/boot/startup_download_popup.h"
#include "services/sign_in/sign_in_screens.h"
#include "services/utilities/utilities.h"
#include "services/webview/webview_screens.h"
#include "services/world/globals.h"
#include "services/world/screen_registration.h"
#include "services/world/world.h"
#include "testscenes/testscenes_screens.h"
#include "world/categories/world_categories_screens.h"
#include "world/community/world_community_screens.h"
#include "world/home/world_home_screens.h"
#include "world/sheets/world_sheets_screens.h"
#include "writing/editor/writing_editor_screens.h"
#include "writing/novels/writing_novels_screens.h"

namespace {

// The framework's own views that the pages bundle names.
void RegisterFrameworkViews(platform::TemplateRegistry& pages) {
  // These go into the bundle pages, not the embedded views, so each must also be listed as a
  // template in bundles.json or BundleTemplatesTest fails.
  AddBuiltView<Native_Small_Static_Ad_Format_ForTmp>(pages);
  AddBuiltView<UI::UI_Popup_MediaPlayer>(pages);
  AddBuiltView<UI::UI_Popup_ImageSelect>(pages);
  AddBuiltView<UI::UI_Popup_Media_Upload>(pages);
}

// What the host calls of the services: they are made and set up here, above both.
void FillServiceHooks(HostHooks& hooks, const ScreenRoutes& routes) {
  // routes is captured by reference: it must outlive every call of this hook, and a world is made
  // with the routes as they stand at that moment.
  hooks.makeWorld = [&routes](IGame& host) {
    auto world = std::make_unique<World>(host, routes);
    // The plain pointer is taken before ownership moves into the result, because world is null
    // after the move. MadeWorld carries both, the owner and the pointer to the concrete World.
    World* made = world.get();
    // Store purchases a run left unreported go again once their buyer is signed in.
    made->SetOnSignedIn([&host] { CoinStore::Instance().ResumeAfterSignIn(host); });
    return HostHooks::MadeWorld{std::move(world), made};
  };
  hooks.wakeAgents = [](IGameApplication& host, std::function<void(const std::string&)> onDynamicLink) {
    FirebaseAgent::Initialize(host, std::move(onDynamicLink));
  };
  hooks.applySettings = [](const ClientSettings& settings) {
    Utilities::SetCipherKey(settings.cipherKey);
    Common::Globals::ApplySettings(settings);
  };
}

}  // namespace

// The single list of the client's screens, used by ClientRoot, RegisterClientPages and
// BundleTemplatesTest, so a folder added here reaches all three. It does not call
// FillServiceHooks; ClientRoot does that itself.
void RegisterClientScreens(ScreenRegistration& r) {
  RegisterBootScreens(r);
  RegisterSignInScreens(r);
  // Takes just the two template registries, so this folder adds no states, routes or hooks through
  // the registration.
  RegisterWebviewScreens(r.pages, r.embedded);
  RegisterFrameworkViews(r.pages);
  RegisterHomeScreens(r);
  RegisterWorldHomeScreens(r);
  RegisterWorldSheetsScreens(r);
  RegisterWorldCategoriesScreens(r);
  RegisterWorldCommunityScreens(r);
  RegisterWritingEditorScreens(r);
  RegisterWritingNovelsScreens(r);
  RegisterReadingScreens(r);
  RegisterAiimageScreens(r);
  RegisterEconomyScreens(r);
  RegisterAccountScreens(r);
  RegisterTestscenesScreens(r);
}

// Only the templates outlive this call. The other registries are locals that the shared
// registration needs to write into, and they are dropped on return.
void RegisterClientPages(platform::TemplateRegistry& templates) {
  StateRegistry states;
  platform::TemplateRegistry embedded;
  ScreenRoutes routes;
  HostHooks hooks;
  ScreenRegistration registration{states, templates, embedded, routes, hooks};
  RegisterClientScreens(registration);
}

ClientRoot::ClientRoot(AssetManager& assets) {
  // Lower layers reach a few services through links the services fill in here: the start-up downloads reach the
  // download and its Retry question, the native ad cells the ads agent.
  StartupDownloadPopup::FillContentDownloads();
  GoogleMobileAdsAgent::FillNativeAdAgents();
  // Embedded views and bundle pages are written straight into assets, while the states, routes and
  // hooks stay in this object.
  RegisterEmbeddedViews(assets);
  ScreenRegistration registration{states_, assets.BundleTemplates(), assets.Embedded(), routes_, hooks_};
  RegisterClientScreens(registration);
  FillServiceHooks(hooks_, routes_);
}

// The settings are taken by value and moved on, while the states and hooks come from what the
// constructor collected.
void ClientRoot::RegisterScenes(platform::SceneManager& scenes, ClientSettings settings) const {
  MainScene::RegisterScenes(scenes, states_, hooks_, std::move(settings));
}
