#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// What a mode decides about the money of one home slot.
class IncomeRules {
public:
    /// What the second that has just ended pays. Read at each payment, so that a new multiplier counts at once.
    virtual double Payment() const = 0;

    /// After each payment: the label over the slot.
    virtual void ShowMoney(double money) = 0;

    /// After each payment and each collection, for a mode that keeps the waiting money in its save.
    virtual void KeepMoney(double /*money*/) {}

protected:
    ~IncomeRules() = default;
};

/// The money of a home slot: one payment a second, which waits in the slot until its owner collects it.
/// The slot advances it every frame.
class SlotIncome {
public:
    explicit SlotIncome(IncomeRules& rules) : rules(rules) {}
    SlotIncome(const SlotIncome&) = delete;
    SlotIncome& operator=(const SlotIncome&) = delete;

    double Money() const { return money; }
    bool IsEarning() const { return earning; }
    bool IsPaused() const { return paused; }

    /// Earns on top of `waiting`, the first payment a second from now.
    void Start(double waiting = 0);

    /// Earns nothing more, and the waiting money is gone.
    void Stop();

    /// The seconds go on, and pay nothing.
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    /// One frame of `seconds`: at most one payment, however long it was. Later frames work off what is left.
    void Advance(float seconds);

    /// Hands the waiting money over, and goes on earning from nothing.
    double Collect();

    /// Sets the waiting money, such as a test's or a stored one.
    void SetMoney(double amount) { money = amount; }

private:
    IncomeRules& rules;
    double money = 0;
    float timer = 0;  // seconds towards the next payment
    bool earning = false;
    bool paused = false;
};

}  // namespace Shared
