#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Art {

/// Adds the effect of that name in data/art/effects.json as a child. It plays whenever it is enabled; the system that
/// is returned drives all its emitters. `turn` is for an object that its owner will tip over: the effect's up is +Y.
ParticleSystem& AddEffect(Object& parent, std::string_view name, Quat turn = {});

/// Plays an effect once at a point of the world; it removes itself.
void PlayEffect(std::string_view name, Vec3 position, float scale = 1);

std::vector<std::string> EffectNames();

/// A band of arrows that march from its first point to its last. Set its texture scale to the length in metres times
/// `GuideArrowsPerMetre`.
LineRenderer& AddGuideArrow(Object& object, Color color = Color::Hex(0xffe14a));
inline constexpr float GuideArrowsPerMetre = 0.7f;

}  // namespace Art
