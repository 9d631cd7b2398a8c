#pragma once

// The message types of the reading, chapter comment and studio endpoints.
#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"
