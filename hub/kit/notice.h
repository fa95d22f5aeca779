#pragma once

#include "engine/ui/canvas.h"
#include "hub/hub.h"

namespace Common {

/// A short message, such as "Not enough cash!", that stands for a second and fades over another. One notice shows at a
/// time: a new one takes the place of any other on the screen.
///
/// A notice of play never lies over an open window: it does not show while one is open, and goes when one opens. Only
/// one placed clear of the windows' tops, which answers a button in a window, shows over them.
class Notice : public Component {
public:
    Ref<Group> group;
    bool clearOfWindows = false;

    /// Does nothing while it is on the screen, or while a window is open that it would cover.
    void Show();

    /// Takes it back at once, for when what it says no longer holds. Nothing happens if it is not on the screen.
    void Hide();

    bool IsShowing() const { return object().activeSelf(); }

private:
    void OnUpdate() override;
    bool WouldCoverAWindow() const;

    CancelToken showing;
};

/// Clear of the top of every window (up to 880 units tall) and below the screen's top edge: for a refusal that
/// answers a button in a window, so that it does not hide the window's title.
inline constexpr float AboveTheWindows = 488;  // units

/// The highest that the top edge of a window narrower than a notice may stand, in units above the middle, for the
/// window's emblem and close button, which rise above that edge, to stay clear of a notice `AboveTheWindows`.
inline constexpr float UnderTheNotices = 400;

/// The sorting order of a notice in front of every window of a mode.
inline constexpr int InFrontOfWindows = 900;

/// A hidden notice, `height` units above the middle of the screen; at `AboveTheWindows` it may show over a window.
Notice& AddNotice(Object& canvas, std::string name, std::string_view text, float height = 250,
                  int order = InFrontOfWindows);

/// Answers every video that will not play with a notice and the sound of a refused tap, wherever it was asked for. A
/// tap that its button has already sounded is not sounded twice.
class VideoRefusal : public Component {
public:
    Ref<Notice> notice;

private:
    void OnWake() override;

    int lastHeardFrame = -1;  // the frame in which a sound last began
};

/// A refusal of videos on that canvas, which must stay active while any mode runs, at that sorting order.
VideoRefusal& AddVideoRefusal(Object& canvas, int order);

}  // namespace Common
