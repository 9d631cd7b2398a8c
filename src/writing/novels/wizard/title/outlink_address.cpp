#include "writing/novels/wizard/title/outlink_address.h"

#include <algorithm>
#include <string>

namespace OutlinkAddress {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

// The host of an http(s) address, lower case; empty when the address is no such address or names a user before
// its host, which only looks like a host.
std::string HostOf(std::string_view address) {
  const std::string lower = Lower(address);
  std::string_view rest = lower;
  bool schemed = false;
  for (std::string_view scheme : {"https://", "http://"}) {
    if (rest.starts_with(scheme)) {
      rest.remove_prefix(scheme.size());
      schemed = true;
      break;
    }
  }
  if (!schemed) return {};
  std::string_view host = rest.substr(0, rest.find_first_of("/?#\\"));
  if (host.find('@') != std::string_view::npos) return {};
  host = host.substr(0, host.find(':'));
  return std::string(host);
}

}  // namespace

bool IsListed(std::string_view address, const std::vector<BookWhiteDomain_Ack>& domains) {
  const std::string host = HostOf(address);
  if (host.empty()) return false;
  return std::any_of(domains.begin(), domains.end(), [&](const BookWhiteDomain_Ack& listed) {
    const std::string domain = Lower(listed.domain);
    if (domain.empty()) return false;
    return host == domain ||
           (host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.');
  });
}

}  // namespace OutlinkAddress
