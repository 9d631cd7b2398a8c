#pragma once

#include "net/messages/book_editing_messages.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/writing_assistant_messages.h"
