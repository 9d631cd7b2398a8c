// lumendeck-backend: the loopback backend as a program of its own, until SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <exception>
#include <iostream>
#include <string>

#include "backend/pages/sample_readers.h"
#include "backend/server/backend.h"

namespace {

constexpr int kMaxPort = 65535;

void PrintHelp() {
  std::cout << "usage: lumendeck-backend --settings FILE [--port N] [--host ADDRESS] [--print-requests]\n"
               "                         [--kakao-reader]\n"
               "  --settings FILE  the client's settings.json, for the values the backend checks\n"
               "  --port N         the port to listen on (default 0: any free port)\n"
               "  --host ADDRESS   the address to listen on (default 127.0.0.1)\n"
               "  --print-requests print the method and path of every request received when stopped\n"
               "  --kakao-reader   give the Kakao sign-in page's user the account the driver's own backend gives it\n";
}

// The whole text has to be a number: "80x" stops before its end and an empty text is an error, so
// both fail. "70000" and "-1" do parse and are turned down by the range. `port` may already be
// overwritten when this returns false, so the caller must not go on with it.
bool ParsePort(const std::string& text, int& port) {
  auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && last == text.data() + text.size() && port >= 0 && port <= kMaxPort;
}

}  // namespace

int main(int argc, char** argv) {
  backend::Backend::Options options;
  bool printRequests = false;
  bool kakaoReader = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Answers at once, so help needs no settings file and options after it are not looked at.
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    }
    if (arg == "--print-requests") {
      printRequests = true;
      continue;
    }
    if (arg == "--kakao-reader") {
      kakaoReader = true;
      continue;
    }
    // Options without a value are dealt with above, so whatever gets here needs a following
    // argument. A lone last word such as "foo" is reported as unknown, "--port" as lacking its
    // value.
    if (i + 1 >= argc) {
      std::cerr << "lumendeck-backend: " << arg
                << (arg.starts_with("--") ? " needs a value\n" : ": unknown argument\n");
      return 2;
    }
    // Moves the loop past the value, so that it is not read as an option in the next round.
    std::string value = argv[++i];
    if (arg == "--port") {
      if (!ParsePort(value, options.port)) {
        std::cerr << "lumendeck-backend: --port needs a number from 0 to " << kMaxPort << "\n";
        return 2;
      }
    } else if (arg == "--settings") {
      options.settingsFile = value;
    } else if (arg == "--host") {
      options.host = value;
    } else {
      // A stray word followed by another argument ends here too, since it was taken for an option
      // with a value.
      std::cerr << "lumendeck-backend: unknown option " << arg << "\n";
      return 2;
    }
  }
  if (options.settingsFile.empty()) {
    std::cerr << "lumendeck-backend: --settings FILE is required\n";
    PrintHelp();
    return 2;
  }

  // Blocked before the server's threads exist, so that they inherit the mask and only sigwait
  // below sees the signals.
  sigset_t stopSignals;
  // The set is uninitialised until this call, so it must come before the signals are added.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  backend::Backend server(options);
  // Seeded before Start, so the account exists by the time the first request can arrive.
  if (kakaoReader) server.SeedAccount(backend::KakaoReaderAccount());
  try {
    // A failed start exits with 1, while a wrong command line exits with 2, so a calling script
    // can tell them apart.
    server.Start();
  } catch (const std::exception& e) {
    std::cerr << "lumendeck-backend: " << e.what() << "\n";
    return 1;
  }
  // Printed only once the server has started, because with port 0 the port is not known earlier.
  // The endl flushes, so a program reading this through a pipe gets the address right away.
  std::cout << "lumendeck-backend listening on " << server.baseUrl() << " (sign-in providers' pages on "
            << server.providerBaseUrl() << ")" << std::endl;

  int received = 0;
  // The main thread sleeps here until one of the blocked signals is pending; which of the two it
  // was makes no difference.
  sigwait(&stopSignals, &received);
  // Stopped before the requests are listed, so the list is read after serving has ended.
  server.Stop();
  // Paths only: the fields and headers may carry tokens.
  if (printRequests)
    for (const backend::RecordedRequest& r : server.Requests()) std::cout << r.method << " " << r.path << "\n";
  return 0;
}
