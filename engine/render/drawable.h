#pragma once

#include "engine/render/material.h"
#include "engine/scene/roster.h"

namespace Engine {

class DrawList;
struct View;

/// Anything in the world that is drawn with a material of its own.
class Drawable : public BuiltInComponent {
public:
    /// Metres from the camera beyond which it is not drawn.
    float cullDistance = Infinity;

    const Material& material() const { return surface; }
    void SetMaterial(Material material) { EditMaterial() = std::move(material); }

    /// For a change now: `ring->EditMaterial().SetFloat("_Arc2", angle)`. Do not keep the reference.
    Material& EditMaterial() {
        OnLookChanged();
        return surface;
    }

    Color color() const { return surface.color; }
    void SetColor(Color color) { EditMaterial().color = color; }
    float alpha() const { return surface.color.a; }
    void SetAlpha(float alpha) { EditMaterial().color.a = alpha; }

private:
    virtual void OnLookChanged() {}

    Material surface;
};

/// A drawable made of unlit, blended quads that are laid out anew for each frame: sprites, lines, particles.
/// Of its material it uses colour, texture with offset, scale and scroll, arc, additive blending and fog.
class QuadDrawable : public Drawable {
public:
    /// For the renderer.
    virtual void AddQuads(DrawList& list, const View& view) = 0;

protected:
    void OnEnable() override { roster.Join(*this); }
    void OnDisable() override { roster.Leave(); }

private:
    Roster<QuadDrawable> roster;
};

}  // namespace Engine
