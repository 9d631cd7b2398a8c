#pragma once

#include <cstdint>

// The backend deployment the client talks to. The app configuration chooses it, the contents configuration's
// address follows it, and the request layer keeps the chosen one (as PelkoNetwork::Transaction::eTarget).
enum class eServerTarget : int32_t { Local = 0, QA = 1, Live = 2, Dev = 3, Temp = 4, PC = 5, PCQA = 6 };
