#pragma once

#include "backend/stores/account.h"

namespace backend {

// The account the Kakao provider page signs in as, with enough coins for a script to buy a widget package for
// the reader's world and enough energy for a drawing from presets made again and one from a prompt. The driver
// seeds it into its own loopback backend, and lumendeck-backend when asked, so that a script signs in the same
// way against either.
Account KakaoReaderAccount();

}  // namespace backend
