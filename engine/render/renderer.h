#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/signal.h"

namespace Engine {

class Camera;
class DrawList;
class MeshRenderer;
struct View;

/// How the interface and mere show get into the picture. All are heard only in frames that are drawn.
namespace DrawHooks {

/// For each camera, before anything is culled: the time to pose what moves only to be seen.
Signal<const View&>& Pose();

/// For each camera: shapes in the world, hidden by what stands in front of them, and shapes that nothing hides.
Signal<const View&, DrawList& /*inWorld*/, DrawList& /*onTop*/>& World();

/// Once, after the cameras: shapes on the screen.
Signal<DrawList&>& Overlay();

/// Asked first. A listener sets the flag when the overlay hides the whole screen, and the world is then not drawn.
Signal<bool&>& WorldHidden();

}  // namespace DrawHooks

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;  // of all passes, shadows included
    double cpuMs = 0;   // on the main thread, outside the driver's drawing
};

/// RGBA, in rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// False if the file could not be written.
    bool SavePng(const std::filesystem::path& file) const;
};

/// What each pixel of a camera's picture shows, for checks that must see what the eye sees. Rows from the bottom.
struct MarkedPicture {
    static constexpr std::uint8_t Sky = 0;         // nothing drawn there
    static constexpr std::uint8_t Level = 1;       // the merged scenery
    static constexpr float FarDistance = 6553.5f;  // metres: all that is farther reads as this

    int width = 0, height = 0;
    std::vector<std::uint8_t> marks;
    std::vector<std::uint16_t> distances;  // from the eye, in tenths of a metre

    std::uint8_t MarkAt(int x, int y) const { return marks[y * width + x]; }
    float DistanceAt(int x, int y) const { return distances[y * width + x] / 10.0f; }
};

/// The mark that a model is drawn with, from 2 to 255, or a negative number to leave it out.
using MarkOf = std::function<int(const MeshRenderer&)>;

/// Draws the loaded scenes and the interface at the size of `Screen`. It needs a current OpenGL ES 3.0 context for
/// as long as it lives, and must not outlive the `Runtime`. The window needs no depth buffer and no multisampling.
class Renderer {
public:
    /// Throws a `FatalFault` if the driver refuses a shader.
    Renderer();
    ~Renderer();

    /// Draws a frame into the window's back buffer; the caller swaps.
    void DrawFrame();

    /// Draws a frame off screen and waits until it is finished, for measuring without a window.
    FrameStats DrawOffscreen();

    /// Draws a frame off screen, with every portrait in it painted, and reads it back.
    Picture Screenshot();

    /// Draws the camera's view of the models at `size` pixels, each as the mark that `markOf` gives it, and of the
    /// merged scenery too when `withLevel`, all as `MarkedPicture::Level` but for the pieces that `markOf` leaves
    /// out. Every model is drawn solid, but for those that add light, as effects do, which hide nothing. It draws only
    /// when asked, apart from the frame, and leaves the frame as it was.
    MarkedPicture DrawMarks(const Camera& camera, glm::ivec2 size, const MarkOf& markOf, bool withLevel);

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace Engine
