#include "backend/server/drop_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace backend {
namespace {

struct Endpoint {
  std::string address;
  int port = -1;
};

std::optional<Endpoint> Describe(const sockaddr_storage& storage) {
  char text[INET6_ADDRSTRLEN] = {};
  if (storage.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(storage);
    if (!inet_ntop(AF_INET, &in.sin_addr, text, sizeof text)) return std::nullopt;
    return Endpoint{text, ntohs(in.sin_port)};
  }
  if (storage.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(storage);
    if (!inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text)) return std::nullopt;
    return Endpoint{text, ntohs(in6.sin6_port)};
  }
  return std::nullopt;
}

bool Matches(int fd, const std::string& localAddress, int localPort, const std::string& remoteAddress, int remotePort) {
  sockaddr_storage local{};
  sockaddr_storage remote{};
  socklen_t localLength = sizeof local;
  socklen_t remoteLength = sizeof remote;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) return false;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &remoteLength) != 0) return false;
  std::optional<Endpoint> ours = Describe(local);
  std::optional<Endpoint> theirs = Describe(remote);
  return ours && theirs && ours->port == localPort && theirs->port == remotePort && ours->address == localAddress &&
         theirs->address == remoteAddress;
}

}  // namespace

bool DropConnection(const std::string& localAddress, int localPort, const std::string& remoteAddress, int remotePort) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    int fd = -1;
    auto [last, parsed] = std::from_chars(name.data(), name.data() + name.size(), fd);
    if (parsed != std::errc() || last != name.data() + name.size()) continue;
    if (Matches(fd, localAddress, localPort, remoteAddress, remotePort)) {
      // Only shut down: the server still owns the descriptor and closes it itself.
      return shutdown(fd, SHUT_RDWR) == 0;
    }
  }
  return false;
}

}  // namespace backend
