#include "modes/vannoch/sound/audio_manager.h"

#include "engine/audio/audio.h"

namespace Vannoch {

namespace {

constexpr float Silence = -80;  // decibels

}  // namespace

void Vh_AudioManager::OnSoundChanged(bool on) {
    Audio::SetGroupDecibels("sound", on ? 0 : Silence);
}

void Vh_AudioManager::OnMusicChanged(bool on) {
    Audio::SetGroupDecibels("music", on ? 0 : Silence);
}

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
