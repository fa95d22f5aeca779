#pragma once

// Every widget, for the recipes that build panels. Other code includes the ones that it uses.
#include "engine/ui/animated_element.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_particles.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
