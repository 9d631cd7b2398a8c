/*
 * Turns an address into the origin it belongs to, and an origin back into text. FromUrl cuts out
 * scheme, host and port by position, lowers the case of the first two and fills in a default port,
 * so that two spellings of one origin compare equal. Each failed check returns the same opaque
 * value, which keeps only mainFrame.
 */
#include "platform/webview/web_view_message_origin.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

int DefaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return 0;
}

bool IsSchemeText(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace

std::string WebViewMessageOrigin::Serialized() const {
  if (IsOpaque()) return "null";
  std::string out = scheme + "://" + host;
  if (port != 0 && port != DefaultPort(scheme)) out += ":" + std::to_string(port);
  return out;
}

WebViewMessageOrigin WebViewMessageOrigin::FromUrl(std::string_view url, bool mainFrame) {
  WebViewMessageOrigin opaque;
  opaque.mainFrame = mainFrame;
  const size_t separator = url.find("://");
  if (separator == std::string_view::npos || !IsSchemeText(url.substr(0, separator))) return opaque;
  std::string_view rest = url.substr(separator + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials are no part of an origin.
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);

  std::string_view host = authority;
  std::string_view port;
  // A bracketed host holds colons of its own, so the port is sought only after the bracket:
  // "[::1]:8080" splits into "[::1]" and "8080".
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return opaque;
    host = authority.substr(0, close + 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return opaque;
      port = after.substr(1);
    }
  } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return opaque;

  WebViewMessageOrigin origin;
  origin.mainFrame = mainFrame;
  origin.scheme = Lower(url.substr(0, separator));
  origin.host = Lower(host);
  if (port.empty()) {
    origin.port = DefaultPort(origin.scheme);
  } else {
    // Five digits at most keep std::stoi from overflowing; 99999 passes here and falls to the
    // range check below.
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
      return opaque;
    const int number = std::stoi(std::string(port));
    if (number < 1 || number > 65535) return opaque;
    origin.port = number;
  }
  return origin;
}

}  // namespace platform
