/*
 * Starts a theme without looping and returns its length as a wait, so the playlist moves on when
 * that time has passed.
 */
#include "modes/vannoch/sound/audio_manager.h"

namespace Vannoch {

Task Vh_AudioManager::PlayBackgroundMusicPlaylist() {
    if (mainIntroTheme) co_await PlayThrough(mainIntroTheme);
    while (!randomLoopThemes.empty()) co_await PlayThrough(shuffle.Pick(randomLoopThemes));
}

Seconds Vh_AudioManager::PlayThrough(const AudioClip& theme) {
    _audioBG->clip = theme;
    _audioBG->loop = false;
    _audioBG->Play();
    return Seconds(theme.length());
}

}  // namespace Vannoch
