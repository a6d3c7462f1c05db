#pragma once

#include "Backend/Http/Message.h"

namespace Zorvala::Backend {

/// A small page in the game's colours. Both arguments are HTML.
HttpResponse WebPage(std::string_view title, std::string_view body);

}  // namespace Zorvala::Backend
