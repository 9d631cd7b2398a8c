#include "world/sheets/ui_contents_unit_character_titletextb_view.h"

// The second layout's template is built beside the first's, from the same parts.
