#pragma once

namespace platform {
class TemplateRegistry;
}

// The web-view pages (into the pages registry) and the web-view popup (compiled in: sign-in pages open in it
// before any bundle has arrived).
void RegisterWebviewScreens(platform::TemplateRegistry& pages, platform::TemplateRegistry& embedded);
