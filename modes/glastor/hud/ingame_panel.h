#pragma once

#include <optional>
#include <vector>

#include "engine/async/tween.h"
#include "modes/glastor/data/enums.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Glastor {

class Player;
class UIAttackPlayerx;
class Glas_ItemBar;

/// The chapter's clock: the seconds spent in it over all visits, kept under "cd_C1" to "cd_C6".
class TitleInGame : public Component {
public:
    Ref<Text> txCoutDown;
    int CountDown = 0;  // seconds
    bool isCountDown = false;
    float time = 0;  // seconds since the last tick

    /// Starts it from what the chapter has saved.
    void SetInfo();
    int GetCountDown() const { return CountDown; }

    /// Stops it and saves it.
    void DisCount();

    /// Writes a running clock and makes it last: the game may stop at any moment.
    void SaveClock() const;

    static std::string Key(ChappterType chapter);

private:
    void OnUpdate() override;
    ChappterType chapter{};
};

/// The gold that the profile holds.
class GoldUi : public Component {
public:
    Ref<Text> txGold;
    int gold = 0;

private:
    void OnStart() override;

    Tween count;
};

/// The HUD of a running chapter: progress, health, the clock, and the buttons that move the player.
class InGamePanel : public BaseUI {
public:
    Ref<Image> slideCheckPoint;
    Ref<Text> txCheckPoint;
    Ref<Glastor::TitleInGame> titleInGame;
    Ref<Object> ttTutorial;
    Ref<Image> FillHealthBar;
    Ref<Image> TakeDamage;
    Ref<Text> FillHealthText;
    Ref<Glastor::Player> player;
    Ref<Object> btDropWood;                         // while a plank is carried
    Ref<Object> btAction;                           // while a ball is held
    Ref<Glastor::UIAttackPlayerx> UIAttackPlayerx;  // the duel bar, shown by a boss
    Ref<Object> UIInGameBossMapGrummy;              // the wave game's display, with its own shoot button
    std::vector<Ref<Glas_ItemBar>> itemBars;
    Ref<Object> groupJetpack;  // its up and down arrows
    Ref<Object> btnMeleeAttack;
    Ref<Image> meleeWeaponImage;
    Ref<Image> meleeWeaponImageCoolDown;
    Ref<Object> HookModeHolder;  // in place of the slap while the hook is equipped
    Ref<Image> coolDownHook;
    float hookCooldown = 5;  // seconds
    bool isHookOnCooldown = false;
    float hookCooldownTimer = 0;

    /// Starts the clock and shows the panel.
    void Open();
    /// Stops and saves the clock, and hides the panel.
    void Close();

    Glastor::TitleInGame& TitleInGame() const { return *titleInGame; }

    void UpdateCheckPoint(int checkPoint, int totalCheckPoints);
    void RefreshItemBar();
    void OnJetpack(bool state);
    /// -1 down, 1 up, anything else hovers.
    void JetpackAction(int direction);
    void UpdateHealthUI(float currentHealth, float maxHealth);
    void PlayTakeDamageEffect();

    // Buttons.
    void Jump();
    void Setting();
    void PlayerAction();
    void MeleeAttack();
    void OnHook();

    /// The slap's button with its picture, or the hook's controls.
    void UpdateAttackButtons(SlapType id);
    void HideAllAttackButtons();
    void ShowHookControls(bool shown);
    void DropWood();
    /// The skin shop, in the HUD's place.
    void OpenShop();
    /// The weapon shop, over the HUD.
    void OpenWeapon();
    /// The chapter list, over the running chapter.
    void OpenChapters();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    Task MeleeCooldown(float duration);
    Task HookLock();

    Tween healthTween;
    Tween damageEffectTween;
    TaskHandle meleeCooldownRoutine;
    TaskHandle hookRoutine;
    std::optional<Vec3> tutorialFrom;  // where the player stood when the tip was first seen
};

}  // namespace Glastor
