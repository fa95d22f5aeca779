#pragma once

#include "modes/shared/shared.h"

namespace Ormund {

// The numbers are in saves and never change meaning. 46 creatures come with three variants each, then Jacko with
// four, then the cursed variants of the 46, then three late creatures with four variants each: 251 members in all.
// clang-format off
#define ORMUND_FIRST_CREATURES(X)                                                                                   \
    X(NoobiniPizzanini) X(Fluriflura) X(LiriliLarila) X(TimCheese) X(BonecaAmbalabu) X(TaTaTaSahur) X(TrippiTroppi) \
    X(TungTungTungSahur) X(BananitaDolphinita) X(BrBrBrPatapim) X(BrriDicusBombicus) X(CappuccinoAssassino)         \
    X(BallerinaCappuccina) X(BurbaloniLoliloli) X(ChefCrabracada) X(GlorboFruttodrillo) X(ChimpaziniBananini)       \
    X(BombardiroCrocodilo) X(OrangutiniAnanassini) X(PipiKiwi) X(BanditoBobritto) X(CactoHipoptamo)                 \
    X(TricTracBaraboom) X(PerochelloLemonchello) X(BambiniCrostini) X(LionelCactuseli) X(PandacciniBananini)        \
    X(SaturmoSarturnita) X(BombmbiniGusini) X(SalaminoPenguino) X(KarkerkarKurkur) X(StrawBerrelliFiamingelli)      \
    X(BlueberriniOctopusini) X(ZibrazubraZibralini) X(TigriliniWatermelini) X(LuckyBlock)                           \
    X(GorilloWatermerlondrillo) X(FrigoCameri) X(TralaleroTralala) X(PiccioneMacchina) X(OdinDinDinDin)             \
    X(CocoFantoElefanto) X(PotHotspot) X(LosTralaleritos) X(LasTralaleritas) X(LaGrandeCombinasion)
#define ORMUND_FOUR(Base) Base, Base##_Golden, Base##_Diamond, Base##_Rainbow,
#define ORMUND_CURSED(Base) Base##_Cursed,
#define ORMUND_FIVE(Base) Base, Base##_Golden, Base##_Diamond, Base##_Rainbow, Base##_Cursed,
#define ORMUND_ZIBBIT_TYPES(...) NAMED_ENUM(ZibbitType, std::uint8_t, None, __VA_ARGS__)
ORMUND_ZIBBIT_TYPES(
    ORMUND_FIRST_CREATURES(ORMUND_FOUR)
    ORMUND_FIVE(JackoJackJack)
    ORMUND_FIRST_CREATURES(ORMUND_CURSED)
    ORMUND_FIVE(JobJobJobSahur) ORMUND_FIVE(Number67) ORMUND_FIVE(StrawberryElephant));
#undef ORMUND_ZIBBIT_TYPES
#undef ORMUND_FIVE
#undef ORMUND_CURSED
#undef ORMUND_FOUR
#undef ORMUND_FIRST_CREATURES
// clang-format on

}  // namespace Ormund
