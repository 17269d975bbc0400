// The homing projectile's launch interface lives with the projectile models.
#pragma once

#include "actors/projectiles/IHomingProjectile.h"
