/*
 * Keeps the image base address in one string shared by the whole process, which the setters
 * replace and the address functions read; role texts and the verify key are fetched from their
 * owners on each call.
 */
#include "services/world/globals.h"

#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/messages/world_home_messages.h"

namespace Common {

namespace {

std::string& ImageBase() {
  // Built on first use from default settings, so there is a base even before ApplySettings runs.
  static std::string base = ClientSettings{}.imageStorageBase;
  return base;
}

}  // namespace

const std::string& Globals::ImageUrl() { return ImageBase(); }

void Globals::SetImageUrl(std::string url) { ImageBase() = std::move(url); }

void Globals::ApplySettings(const ClientSettings& settings) { SetImageUrl(settings.imageStorageBase); }

// Joined as they stand: no slash is added between base and path.
std::string Globals::GlobalImageUrl(std::string_view url) { return ImageBase() + std::string(url); }

std::string Globals::ToString(eWorldRole role) {
  switch (role) {
    case eWorldRole::Owner:
      return TxtMgr::Get("WorldRole_Owner");
    case eWorldRole::Manager:
      return TxtMgr::Get("WorldRole_Manager");
    case eWorldRole::Creator:
      return TxtMgr::Get("WorldRole_Creator");
    default:
      return std::string();
  }
}

const std::string& Globals::GetVerifyKey() { return HttpConnector::Instance().VerifyKey(); }

}  // namespace Common
