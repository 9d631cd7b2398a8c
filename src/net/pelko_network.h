#pragma once

#include <cstdint>
#include <string>

namespace PelkoNetwork {

// Transport settings that start-up reads and sets.
struct Transaction {
  enum class eTarget : int32_t { Local = 0, QA = 1, Live = 2, Dev = 3, Temp = 4, PC = 5, PCQA = 6 };

  static inline std::string SERVER_ADDRESS;
  static inline eTarget TARGE = eTarget::Live;
  static inline std::string CDN_IMG_PATH;
  static inline std::string CDN_MOV_PATH;
  static inline int32_t TimeOut = 30;
};

}  // namespace PelkoNetwork
