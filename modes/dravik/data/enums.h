#pragma once

#include "hub/tables/weapon_type.h"
#include "modes/dravik/dravik.h"
#include "modes/shared/book/zibbit_grades.h"

namespace Dravik {

using Ormund::WeaponType;
using Shared::RarityType;

/// The weapons that are also slaps map both ways as they do in Sky Tower.
namespace WeaponSlapMapper = Kelvora::WeaponSlapMapper;

// The kinds of zibbit, one row of the book each. The numbers are in saves.
// clang-format off
NAMED_ENUM(DKZibbitType, std::int32_t,
    NoobiniPizzanini, Fluriflura, LiriliLarila, TimCheese, PipiKiwi, SvininaBombardino, BonecaAmbalabu, TaTaTaSahur,
    TrippiTroppi, BanditoBobritto, CactoHipoptamo, PinealottoFruttarino, BananitaDolphinita, BrBrBrPatapim,
    BrriDicusBombicus, CappuccinoAssassino, TricTracBaraboom, PerochelloLemonchello, BambiniCrostini,
    AvocadiniAntilopini, BanditoAxolito, MummioRappitto, SalaminoPenguino, KarkerkarKurkur, BallerinaCappuccina,
    BurbaloniLoliloli, ChefCrabracada, GlorboFruttodrillo, ChimpaziniBananini, QuivioliAmeleonni, SigmaBoy,
    BuhoDeFuego, CocosiniMama, LionelCactuseli, StrawBerrelliFiamingelli, BlueberriniOctopusini, BombardiroCrocodilo,
    OrangutiniAnanassini, PandacciniBananini, SaturmoSarturnita, Avocadorilla, BruttoGialutto, Lerulerulerule,
    RhinoToasterino, SpioniroGolubiro, ToilettoFocaccino, NoMyCandy, BombmbiniGusini, ZibrazubraZibralini,
    TigriliniWatermelini, LuckyBlock, GorilloWatermerlondrillo, FrigoCameri, Squalanana, LumacaLanterna, AnpaliBabel,
    CacasitoSatalito, ChristmasTree, TralaleroTralala, PiccioneMacchina, CocoFantoElefanto, PotHotspot,
    ChihuaniniTaconini, GattatinoNyanino, MastodonticoTelepiedone, TigroligreFrutonni, UrubiniFlamenguini,
    LosTralaleritos, LasTralaleritas, LaGrandeCombinasion, ToToToSahur, ChillinChili, GaramaAndMadundung,
    KetupatKepat, NoooMyHotspot, QuesadilloVampiro, TangTangKeletang, TictacSahur, TorrtuginniDragonfrutini,
    TrenostruzzoTurbo4000, SantaMafia, StrawberryElephant, JackoJackJack, JobJobJobSahur, Number67);
// clang-format on

/// How a zibbit on the map moves: along a lane, or not at all.
NAMED_ENUM(ZibbitSpawnType, std::uint8_t, None, Move, DontMove);

/// The mode's sounds, by their number in the audio profile.
NAMED_ENUM(Dk_SoundType, std::int32_t, buttonClick, attack, move, jump, getHit, moveFlash, vfx_HookFire = 8,
           FoundZibbit, Coin);

/// The six equipment slots: their pictures, the stands and the shop's items.
NAMED_ENUM(KvSLotHomeType, std::uint8_t, speedCoil, jumpCoil, fusionCoil, hook, Slap1, Slap2, None);

/// The coins of the map, in the order that the machine mounts them.
NAMED_ENUM(CoinType, std::uint8_t, blue, green, yellow);

/// The rarity tabs of the outfit shop.
NAMED_ENUM(TabIndex, std::uint8_t, Common, Rare, Epic, Legend, Mythic, Cosmic, Godly, Secret);

/// The admin panel's switches.
NAMED_ENUM(AdminType, std::uint8_t, Fly, Speed, Jump_Height, Double_Jump, Invincible);

/// What the shop slots of the profile stand for; only the admin pack is sold.
NAMED_ENUM(ShopPackageType, std::uint8_t, None, Admin, FinishObby);

}  // namespace Dravik
