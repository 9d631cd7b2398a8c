#pragma once

// The message types of this group's endpoints, for HttpConnector's declarations.
#include "net/messages/mypage_messages.h"
#include "net/messages/service_messages.h"
