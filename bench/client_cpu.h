#pragma once

#include <ctime>

// CPU seconds of the calling thread. Benchmarks drive the client on their own thread while the loopback backend
// answers on others, so this counts the client's work and not the backend's.
inline double ClientCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
