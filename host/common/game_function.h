// The game a host plays: the program passes game::runFlow, tests their own small games. The
// hosts never name the flow themselves.
#pragma once

#include <functional>

#include "console/console.h"

namespace kw58::host {

using GameFunction = std::function<int(console::Console&)>;

}  // namespace kw58::host
