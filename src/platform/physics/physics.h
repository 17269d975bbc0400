// The collision world in one include: colliders, the physics world, trigger listeners, rays.
// See physics_world.h for the model.
#pragma once

#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_listener.h"
