#pragma once

#include <string>

namespace backend {

// Shuts down the server side of the TCP connection with these ends, so that the client gets no
// answer at all. The HTTP server gives its handlers no socket, so the connection is found among
// the process's descriptors by its two ends. False when no such connection is open.
bool DropConnection(const std::string& localAddress, int localPort, const std::string& remoteAddress, int remotePort);

}  // namespace backend
