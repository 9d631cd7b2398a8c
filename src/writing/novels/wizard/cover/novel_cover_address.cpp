/*
 * Searches a lower-cased copy of the address for the folder name at any position; an empty address
 * gives false.
 */
#include "writing/novels/wizard/cover/novel_cover_address.h"

#include <algorithm>
#include <cctype>
#include <string>

bool IsOfferedCoverAddress(std::string_view address) {
  std::string lower(address);
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("illust/") != std::string::npos;
}
