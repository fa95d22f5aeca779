#pragma once

#include "modes/lunvik/lunvik.h"

namespace Lunvik {

// The mode's own zibbits: 81 creatures, each followed by its golden, diamond and rainbow variants, so that a type's
// number is 4 × creature + variant. The numbers are in saves and never change meaning. `ChristmasTree` is scenery.
// clang-format off
#define LUNVIK_CREATURES(X)                                                                                         \
    X(NoobiniPizzanini) X(Fluriflura) X(LiriliLarila) X(TimCheese) X(PipiKiwi) X(SvininaBombardino)                 \
    X(BonecaAmbalabu) X(TaTaTaSahur) X(TrippiTroppi) X(BanditoBobritto) X(CactoHipoptamo)                           \
    X(PinealottoFruttarino) X(BananitaDolphinita) X(BrBrBrPatapim) X(BrriDicusBombicus) X(CappuccinoAssassino)     \
    X(TricTracBaraboom) X(PerochelloLemonchello) X(BambiniCrostini) X(AvocadiniAntilopini) X(BanditoAxolito)        \
    X(MummioRappitto) X(SalaminoPenguino) X(KarkerkarKurkur) X(BallerinaCappuccina) X(BurbaloniLoliloli)           \
    X(ChefCrabracada) X(GlorboFruttodrillo) X(ChimpaziniBananini) X(QuivioliAmeleonni) X(SigmaBoy) X(BuhoDeFuego)  \
    X(CocosiniMama) X(LionelCactuseli) X(StrawBerrelliFiamingelli) X(BlueberriniOctopusini)                         \
    X(BombardiroCrocodilo) X(OrangutiniAnanassini) X(PandacciniBananini) X(SaturmoSarturnita) X(Avocadorilla)      \
    X(BruttoGialutto) X(Lerulerulerule) X(RhinoToasterino) X(SpioniroGolubiro) X(ToilettoFocaccino) X(NoMyCandy)   \
    X(BombmbiniGusini) X(ZibrazubraZibralini) X(TigriliniWatermelini) X(LuckyBlock) X(GorilloWatermerlondrillo)    \
    X(FrigoCameri) X(Squalanana) X(MangoliniParrocini) X(AnpaliBabel) X(CacasitoSatalito) X(ChristmasTree)           \
    X(TralaleroTralala) X(PiccioneMacchina) X(CocoFantoElefanto) X(PotHotspot) X(ChihuaniniTaconini)               \
    X(GattatinoNyanino) X(MastodonticoTelepiedone) X(TigroligreFrutonni) X(UrubiniFlamenguini) X(LosTralaleritos)  \
    X(LasTralaleritas) X(LaGrandeCombinasion) X(ToToToSahur) X(ChillinChili) X(GaramaAndMadundung) X(KetupatKepat) \
    X(NoooMyHotspot) X(QuesadilloVampiro) X(TangTangKeletang) X(TictacSahur) X(TorrtuginniDragonfrutini)           \
    X(TrenostruzzoTurbo4000) X(SantaMafia)
#define LUNVIK_FOUR(Base) Base, Base##_Golden, Base##_Diamond, Base##_Rainbow,
#define LUNVIK_ZIBBIT_TYPES(...) NAMED_ENUM(LVZibbitType, std::int32_t, __VA_ARGS__)
LUNVIK_ZIBBIT_TYPES(LUNVIK_CREATURES(LUNVIK_FOUR));
#undef LUNVIK_ZIBBIT_TYPES
#undef LUNVIK_FOUR
#undef LUNVIK_CREATURES
// clang-format on

inline constexpr int CreatureCount = 81;
inline constexpr int LVZibbitCount = CreatureCount * 4;

/// The variant that a type's number holds: 0 normal, 1 golden, 2 diamond, 3 rainbow.
constexpr int VariantNumber(LVZibbitType type) {
    return static_cast<int>(type) % 4;
}

/// The four trees are no creatures, and are never drawn.
constexpr bool IsTree(LVZibbitType type) {
    return static_cast<int>(type) / 4 == static_cast<int>(LVZibbitType::ChristmasTree) / 4;
}

}  // namespace Lunvik
