// The product's name in block letters, with which the initializer opens.
#pragma once

#include "winlib/desktop.h"

namespace qv::shell {

// A key cuts it short and is dropped.
void show_splash(winlib::desktop& ui, bool animated);

}  // namespace qv::shell
