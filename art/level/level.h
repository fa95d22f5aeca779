#pragma once

// Everything that a map is built from. Each piece adds a child to `parent` and brings its collider.
#include "art/layers.h"
#include "art/level/buildings.h"
#include "art/level/fixtures.h"
#include "art/level/hiding_place.h"
#include "art/level/scenery.h"
#include "art/level/terrain.h"
