#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where a text posted through the bridge came from, as the browser judged it when the text was
// posted: the origin of the posting document, and whether that document is the page itself or one
// of the frames inside it. An opaque origin (a sandboxed frame, a data: page) has an empty scheme
// and host.
struct WebViewMessageOrigin {
  std::string scheme;  // "https", lower case
  std::string host;    // "127.0.0.1", "[::1]", lower case
  int port = 0;        // the scheme's default port when the address names none; 0 when unknown
  bool mainFrame = false;

  bool IsOpaque() const { return scheme.empty() || host.empty(); }
  // "http://127.0.0.1:8080"; "null" for an opaque origin.
  std::string Serialized() const;
  bool SameOrigin(const WebViewMessageOrigin& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
  }

  // The origin of an address or of a serialized origin ("http://h:1/path", "http://h:1"); opaque
  // for anything without a scheme and a host, or with a port that is no number from 1 to 65535.
  static WebViewMessageOrigin FromUrl(std::string_view url, bool mainFrame);
};

}  // namespace platform
