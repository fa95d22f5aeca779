/*
 * Declares the enum that numbers the creatures and their variants. A helper macro turns one base
 * number into five consecutive enumerators, a second macro wraps the list in the enum declaration,
 * and both are undefined at the end so that their short names don't leak into files that include
 * this one. Zero is `None`, so a value-initialised `ZibbitType` means no creature.
 */
#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

// Each creature is followed by its four variants. The numbers are in saves.
// clang-format off
#define KIND(Base, number) Base = number, Base##_Golden, Base##_Diamond, Base##_Rainbow, Base##_Cursed
// The `KIND` calls are expanded before the list is passed on, so `NAMED_ENUM` receives plain
// enumerators and never sees `KIND` itself. The underlying type holds values up to 65535.
#define ZIBBIT_TYPES(...) NAMED_ENUM(ZibbitType, std::uint16_t, None, __VA_ARGS__)
// Bases are ten apart within a block and a new block starts at each thousand. `KIND(Fluriflura,
// 11)` gives 11 for the base, then 12 Golden, 13 Diamond, 14 Rainbow and 15 Cursed, which leaves
// 16 to 20 free. Since each base is written out, adding a creature doesn't shift the others, but
// its five numbers must not overlap those of a neighbour.
ZIBBIT_TYPES(
    KIND(NoobiniPizzanini, 1), KIND(Fluriflura, 11), KIND(LiriliLarila, 21), KIND(TimCheese, 31),
    KIND(PipiKiwi, 41), KIND(SvininaBombardino, 51), KIND(PipiCorni, 61), KIND(BonecaAmbalabu, 1001),
    KIND(TaTaTaSahur, 1011), KIND(TrippiTroppi, 1021), KIND(TungTungTungSahur, 1031), KIND(BanditoBobritto, 1041),
    KIND(CactoHipoptamo, 1051), KIND(PinealottoFruttarino, 1061), KIND(BananitaDolphinita, 2001),
    KIND(BrBrBrPatapim, 2011), KIND(BrriDicusBombicus, 2021), KIND(CappuccinoAssassino, 2031),
    KIND(TricTracBaraboom, 2041), KIND(PerochelloLemonchello, 2051), KIND(BambiniCrostini, 2061),
    KIND(AvocadiniAntilopini, 2071), KIND(BanditoAxolito, 2081), KIND(MummioRappitto, 2091),
    KIND(MangoliniParrocini, 2101), KIND(SalaminoPenguino, 3001), KIND(KarkerkarKurkur, 3011),
    KIND(BallerinaCappuccina, 3021), KIND(BurbaloniLoliloli, 3031), KIND(ChefCrabracada, 3041),
    KIND(GlorboFruttodrillo, 3051), KIND(ChimpaziniBananini, 3061), KIND(QuivioliAmeleonni, 3071),
    KIND(SigmaBoy, 3081), KIND(BuhoDeFuego, 3091), KIND(CocosiniMama, 3101), KIND(LionelCactuseli, 4001),
    KIND(StrawBerrelliFiamingelli, 4011), KIND(BlueberriniOctopusini, 4021), KIND(BombardiroCrocodilo, 4031),
    KIND(OrangutiniAnanassini, 4041), KIND(PandacciniBananini, 4051), KIND(SaturmoSarturnita, 4061),
    KIND(Avocadorilla, 4071), KIND(BruttoGialutto, 4081), KIND(Lerulerulerule, 4091), KIND(RhinoToasterino, 4101),
    KIND(SpioniroGolubiro, 4111), KIND(ToilettoFocaccino, 4121), KIND(BombmbiniGusini, 5001),
    KIND(ZibrazubraZibralini, 5011), KIND(TigriliniWatermelini, 5021), KIND(LuckyBlock, 5031),
    KIND(GorilloWatermerlondrillo, 5041), KIND(FrigoCameri, 5051), KIND(Squalanana, 5061),
    KIND(LumacaLanterna, 5071), KIND(AnpaliBabel, 5081), KIND(CacasitoSatalito, 5091), KIND(TralaleroTralala, 6001),
    KIND(PiccioneMacchina, 6011), KIND(OdinDinDinDin, 6021), KIND(CocoFantoElefanto, 6031), KIND(PotHotspot, 6041),
    KIND(StrawberryElephant, 6051), KIND(ChihuaniniTaconini, 6061), KIND(GattatinoNyanino, 6071),
    KIND(MastodonticoTelepiedone, 6081), KIND(TigroligreFrutonni, 6091), KIND(UrubiniFlamenguini, 6101),
    KIND(LosTralaleritos, 7001), KIND(LasTralaleritas, 7011), KIND(LaGrandeCombinasion, 7021),
    KIND(JackoJackJack, 7031), KIND(JobJobJobSahur, 7041), KIND(Number67, 7051), KIND(ToToToSahur, 7061),
    KIND(ChillinChili, 7071), KIND(GaramaAndMadundung, 7081), KIND(KetupatKepat, 7091), KIND(NoooMyHotspot, 7101),
    KIND(QuesadilloVampiro, 7111), KIND(TangTangKeletang, 7121), KIND(TictacSahur, 7131),
    KIND(TorrtuginniDragonfrutini, 7141), KIND(TrenostruzzoTurbo4000, 7151));
#undef ZIBBIT_TYPES
#undef KIND
// clang-format on

}  // namespace Vannoch
