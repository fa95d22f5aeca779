#pragma once

// What nearly all game code needs. Physics, drawing, the interface and the rest are included where they are used.
#include "engine/base/named_enum.h"
#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
