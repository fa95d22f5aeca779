#pragma once

#include "engine/base/ref.h"

namespace Engine {

class Object;

/// The application's life cycle, as the system reports it and as components hear it.
namespace Application {

void SetFocused(bool focused);

/// The system has put the application in the background, or brought it back. No frame runs in between.
void SetSuspended(bool suspended);
bool IsSuspended();

/// Both, in the order of a phone: the focus goes before the pause and comes back after it.
void SetInBackground(bool inBackground);

/// Pauses the game under a full-screen tree that stands in for another application, such as a video. Until it is
/// uncovered, only that tree is updated and takes touches; tasks, tweens and both clocks stand still.
void Cover(Object& screen);
void Uncover();
Ref<Object> CoveringScreen();

/// Suspended or covered.
bool IsPaused();

/// Tells every component, once, and then flushes the store. No frame runs afterwards.
void Quit();
bool HasQuit();

/// Whether the outside services can be reached. Theirs are local on a desktop, so there it stays true.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

/// The most frames a second that the main loop runs; 60 at first. It sleeps between them and never waits for vsync.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application
}  // namespace Engine
