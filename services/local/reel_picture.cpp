/*
 * Paints the whole film from one white disc texture, tinted and stretched into ovals or sliced
 * into pills. `AddReelPicture` lays the layers from back to front: sky, hoppers, then the texts.
 * Whatever moves carries a `Flipbook`, which computes its pose from elapsed time alone, so no
 * animation keeps a state of its own.
 */
#include "services/local/reel_picture.h"

namespace Core {
namespace {

constexpr int DiscPixels = 256;
constexpr float HopsPerSecond = 1.4f;
constexpr float HopHeight = 90;  // units

// Every pixel is white and just the alpha varies, so a widget's colour tints the disc exactly.
struct Disc {
    Disc() {
        constexpr float radius = DiscPixels / 2.0f;
        std::vector<std::uint8_t> pixels(DiscPixels * DiscPixels * 4, 255);
        for (int y = 0; y < DiscPixels; ++y) {
            for (int x = 0; x < DiscPixels; ++x) {
                // The distance from the pixel's centre to the rim, positive inside. Alpha climbs
                // over 1.5 pixels to smooth the edge: at x 0, y 128 the distance is about 0.5,
                // which gives an alpha of 84, while a corner lies far outside and clamps to 0.
                const float inside = radius - Length(Vec2(x, y) + 0.5f - radius);
                pixels[(y * DiscPixels + x) * 4 + 3] = static_cast<std::uint8_t>(255 * Clamp01(inside / 1.5f));
            }
        }
        sprite.texture = MakeTexture(DiscPixels, DiscPixels, {.mipmaps = true}, std::move(pixels));
    }

    Sprite sprite;
};

/// Poses its object by the seconds that it has been on screen. Tweens stand still under the reel.
class Flipbook : public Component {
public:
    explicit Flipbook(std::function<void(Transform&, float)> pose) : pose(std::move(pose)) {}

private:
    // The time is advanced first, so the first pose already includes that frame's delta.
    void OnUpdate() override { pose(transform(), elapsed += Time::UnscaledDelta()); }

    std::function<void(Transform&, float)> pose;
    float elapsed = 0;
};

Object& AddOval(Object& parent, Vec2 center, Vec2 size, Color color) {
    return AddWidget<Image>(parent, "Oval", Place::Center(center, size), PerRun<Disc>().sprite, color).object();
}

struct Hopper {
    float x;
    Vec2 body;
    Vec2 ear;
    Color color;
};

// `side` mirrors the cheeks and eyes. The pupils shift by `-side * 4`, towards the middle, while
// the glints keep one offset for both eyes, as if lit from the same side.
void AddFace(Object& body) {
    for (const float side : {-1.0f, 1.0f}) {
        AddOval(body, {side * 72, -22}, {42, 26}, Color::Hex(0xff5c8a, 0.55f));
        Object& eye = AddOval(body, {side * 42, 26}, {62, 74}, Colors::White);
        AddOval(AddOval(eye, {-side * 4, -2}, {36, 46}, ReelInk), {7, 11}, {14, 14}, Colors::White);
    }
    AddOval(AddOval(body, {0, -44}, {54, 44}, ReelInk), {0, -10}, {32, 18}, Color::Hex(0xff7a8c));
}

void AddHopper(Object& stage, const Hopper& hopper, float phase) {
    constexpr float ground = -300;
    constexpr float rim = 16;
    AddOval(stage, {hopper.x, ground}, {hopper.body.x * 0.9f, 44}, ReelInk.WithAlpha(0.25f));

    // The centre is raised by half the height so that the feet meet the ground: a body 200 high is
    // centred at -200 and ends at -300. The pivot at the bottom edge makes the squash below work
    // from the feet, which would otherwise sink or lift.
    const Place place = Place::Center({hopper.x, ground + hopper.body.y / 2}, hopper.body);
    Object& body = AddRect(stage, "Hopper", place.WithPivot({0.5f, 0}));
    // All the dark parts are laid down first, each 16 larger and so 8 wider on every side, then
    // all the coloured ones. The colours hide the rims where parts overlap, leaving one outline
    // around the whole figure. Finishing one part at a time would leave dark lines between ears,
    // feet and body.
    for (const bool isRim : {true, false}) {
        const auto addPart = [&](Vec2 center, Vec2 size) {
            AddOval(body, center, size + (isRim ? rim : 0), isRim ? ReelInk : hopper.color);
        };
        for (const float side : {-1.0f, 1.0f}) {
            addPart(hopper.body * Vec2(side * 0.27f, 0.48f), hopper.ear);
            addPart(hopper.body * Vec2(side * 0.24f, -0.44f), {76, 44});
        }
        addPart({0, 0}, hopper.body);
    }
    AddFace(body);

    body.Add<Flipbook>([phase](Transform& self, float seconds) {
        // The absolute sine touches 0 whenever its bracket is a whole number, so each hop lasts 1
        // / 1.4, about 0.71 seconds. `phase` shifts the start so that the row does not jump in
        // step.
        const float height = std::abs(std::sin(Pi * (seconds * HopsPerSecond + phase)));
        const float stretch = Lerp(0.84f, 1.06f, height * 2);
        self.SetLocalPosition({0, height * HopHeight, 0});
        // Width is the inverse of height, which keeps the area: on landing the body is 0.84 high
        // and about 1.19 wide.
        self.SetLocalScale({1 / stretch, stretch, 1});
    });
}

void AddSky(Object& screen) {
    constexpr int beams = 8;
    AddWidget<Image>(screen, "Sky", Place::WholeScreen(), Color::Hex(0x36a9ff));
    // An empty rectangle that serves as the hub, so turning it turns all the beams together.
    Object& burst = AddRect(screen, "Sunburst", Place::Center({0, -60}, {0, 0}));
    for (int i = 0; i < beams; ++i) {
        // Each beam runs through the centre and out on both sides, so half a turn is enough: 8
        // beams, 22.5 degrees apart, make 16 rays.
        AddOval(burst, {0, 0}, {3000, 150}, Colors::White.WithAlpha(0.1f)).Rotate({0, 0, i * 180.0f / beams});
    }
    burst.Add<Flipbook>([](Transform& self, float seconds) { self.SetLocalRotation(Euler(0, 0, seconds * 10)); });
    // The tops of the two hills lie at -170 and -200, so a lighter band of 30 shows behind the
    // front one, on which the hoppers stand.
    AddOval(screen, {0, -760}, {4200, 1180}, Color::Hex(0x8ff06a));
    AddOval(screen, {0, -790}, {4200, 1180}, Color::Hex(0x4fcf55));
}

}  // namespace

TextStyle ReelStyle(float size, Color color) {
    return {.size = size, .color = color, .outline = 0.1f, .outlineColor = ReelInk, .shadow = {0, -0.06f}};
}

Image& AddPill(Object& parent, std::string name, const Place& place, Color color) {
    constexpr float border = DiscPixels / 2.0f - 1;
    // A copy, so the border set here does not reach the sprite that the ovals share.
    Sprite sliced = PerRun<Disc>().sprite;
    sliced.border = Vec4(border);
    auto& pill = AddWidget<Image>(parent, std::move(name), place, sliced, color);
    // Scales the 127-pixel border to half the pill's height, which makes the ends half circles: at
    // 48 high the factor is 24 / 127, about 0.19. The height comes from `extraSize`, so the place
    // has to state it there.
    pill.borderScale = place.extraSize.y / 2 / border;
    return pill;
}

void AddReelPicture(Object& screen) {
    constexpr Hopper hoppers[] = {
        {-660, {230, 200}, {70, 70}, Color::Hex(0xff8a3d)}, {-340, {210, 250}, {54, 150}, Color::Hex(0xb57bff)},
        {0, {300, 270}, {100, 100}, Color::Hex(0xffd93b)},  {340, {250, 210}, {44, 110}, Color::Hex(0xff7ac3)},
        {660, {210, 230}, {84, 56}, Color::Hex(0x45ead0)},
    };

    AddSky(screen);
    // Dividing by 1500 gives phases from -0.44 to 0.44.
    for (const Hopper& hopper : hoppers) AddHopper(screen, hopper, hopper.x / 1500);

    auto& title = AddWidget<Text>(screen, "Title", Place::Center({0, 330}, {1100, 260}), "ZIBBITS",
                                  ReelStyle(200, Color::Hex(0xffd93b)));
    title.object().Add<Flipbook>([](Transform& self, float seconds) {
        // Begins a fifth of the way into the easing and reaches full size after 0.32 seconds. The
        // clamp then holds it there while the title goes on swaying.
        self.SetLocalScale(Eased(Ease::OutBack, Clamp01(0.2f + seconds * 2.5f)));
        self.SetLocalRotation(Euler(0, 0, 2 * std::sin(seconds * 3)));
    });
    AddWidget<Text>(screen, "Slogan", Place::Center({0, 185}, {1100, 80}), "Run, jump and collect!", ReelStyle(60));
}

}  // namespace Core
