#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

// The node a script names by its path from the root: names joined by "/", each of which may end in "[n]" to take the
// n-th child of that name (counting from 1) where several siblings share it, as the pages and widgets of a world home
// do. A plain name takes the first, as the scene's own lookup does. A part written "{text}" takes the first child,
// whatever its name, under which a shown label reads that text (without "/"): a recycled list's cell by what it
// shows, as its name follows the order cells were made in. Nothing when any part is missing or malformed.
platform::GameObject* FindNodeByPath(const platform::GameObject& root, std::string_view path);
