#pragma once

#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

struct PageMiniGameParam;

/// Opens the page of that kind of mini game; none for a kind without a page.
PageHandle OpenMiniGamePage(const PageMiniGameParam& param);

}  // namespace Zorvala
