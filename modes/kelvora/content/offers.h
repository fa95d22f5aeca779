#pragma once

#include "modes/kelvora/kelvora.h"

namespace Kelvora {

class AdminPanel;
class CashShopPanel;
class FinishObby;
class InGamePanel;
class kvObjectPool;

/// The stands along the avenue, and the handler of their rewards.
void AddStands(Object& map);

/// The four panels that sell something, and the HUD's buttons that open them.
void AddOfferTemplates(kvObjectPool& pool);
void AddOfferButtons(Object& menu, InGamePanel& hud);

Template<CashShopPanel> CashShopTemplate();
Template<AdminPanel> AdminPanelTemplate();
Template<FinishObby> FinishObbyTemplate();

}  // namespace Kelvora
