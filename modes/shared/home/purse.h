#pragma once

#include "modes/shared/shared.h"

namespace Shared {

/// What a mode decides about its cash: what a gain is worth, and what follows a change.
class PurseRules {
public:
    /// What one unit earned is worth now, such as 2 while a doubling is held.
    virtual double GainFactor() const { return 1; }

    /// After every gain and every spend that happened: the mode's events, and its save.
    virtual void OnCashChanged() = 0;

protected:
    ~PurseRules() = default;
};

/// The cash that follows the player from mode to mode ("c"), and the sum of all that was ever earned ("t_m_e").
/// Both are held whole, however they were stored, and written back as text.
class Purse {
public:
    explicit Purse(PurseRules& rules) : rules(rules) {}
    Purse(const Purse&) = delete;
    Purse& operator=(const Purse&) = delete;

    double Cash() const { return cash; }
    double TotalEarned() const { return totalEarned; }

    /// Reads both keys, as an integer, a float or a text.
    void Load();

    /// Writes both keys. Does not flush.
    void Save() const;

    /// Adds `amount` times the gain factor, and counts it as earned. Returns what was added.
    double Earn(double amount);

    /// Takes `amount` when the cash covers it. False when it does not, and then nothing has changed.
    [[nodiscard]] bool Spend(double amount);

    /// A gain when `change` is 0 or more (`Earn`), else a spend of its size (`Spend`). Whether it happened.
    bool Change(double change) { return change >= 0 ? (Earn(change), true) : Spend(-change); }

    /// Whether `Spend(amount)` would happen.
    bool CanAfford(double amount) const { return amount <= cash; }

private:
    PurseRules& rules;
    double cash = 0;
    double totalEarned = 0;
};

}  // namespace Shared
