// Base of the tower's (and the nexus's) views: the minion views' base (fetches the model
// interface T when enabled; Listen subscriptions are released when disabled). Views turn model
// events into animation, bar and circle colours, the target line and the announcer's record;
// they never change the model.
#pragma once

#include "lanes/views/VYR_Minion_View.h"

namespace VYR::Views::Tower {

template <class T>
using VYR_Tower_View = Minion::VYR_Minion_View<T>;

}  // namespace VYR::Views::Tower
