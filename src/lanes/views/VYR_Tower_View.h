// The base of a tower's (and the nexus's) views: the minion views' base, which fetches the
// model interface T when enabled; Listen subscriptions are released when disabled.
#pragma once

#include "lanes/views/VYR_Minion_View.h"

namespace VYR::Views::Tower {

template <class T>
using VYR_Tower_View = Minion::VYR_Minion_View<T>;

}  // namespace VYR::Views::Tower
