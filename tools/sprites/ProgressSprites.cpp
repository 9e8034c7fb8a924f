// The level-progress bar's pictures: the pin backgrounds (blank, and filled
// in the colour of what the passed level brought), the gift and bonus-level
// icons, and the icons of the three chest designs on the reward screens.

#include "Sprites.h"

namespace SpriteTool {
namespace {

constexpr Colour Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255,
            static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255,
            alpha};
}

// A round pin with a rim; the face in `face`.
Raster Pin(Colour face, Colour rim) {
    Raster r(96, 96);
    r.Fill(Circle(48, 48, 46), rim);
    r.Fill(Circle(48, 48, 39), face);
    return r;
}

// A gift box: body, lid and a cross ribbon with a bow, in the given colours.
Raster Box(Colour body, Colour lid, Colour ribbon) {
    Raster r(96, 96);
    r.Fill(RoundedRect(14, 40, 68, 48, 6), body);
    r.Fill(RoundedRect(8, 28, 80, 16, 5), lid);
    r.Fill(Union({RoundedRect(42, 28, 12, 60, 2), Ring(36, 20, 9, 6), Ring(60, 20, 9, 6)}),
           ribbon);
    return r;
}

Raster Car() {
    Raster r(96, 96);
    const Colour body = Hex(0x3FA9F5);
    r.Fill(Polygon({{8, 62}, {12, 46}, {28, 44}, {38, 28}, {66, 28}, {78, 44}, {88, 48}, {88, 62}}),
           body);
    r.Fill(Polygon({{42, 33}, {62, 33}, {70, 44}, {36, 44}}), Hex(0xD6F0FF));
    r.Fill(Union({Circle(28, 64, 11), Circle(70, 64, 11)}), Hex(0x1E2433));
    r.Fill(Union({Circle(28, 64, 4), Circle(70, 64, 4)}), Hex(0xB8C2D6));
    return r;
}

}  // namespace

std::vector<Sprite> ProgressSprites() {
    std::vector<Sprite> sprites;
    const auto add = [&](const std::string& name, Raster raster) {
        sprites.push_back({"Ui/Progress/" + name, std::move(raster), std::nullopt});
    };
    add("PinBlank", Pin(Hex(0x1A2340), Hex(0xFFFFFF, 0.55f)));
    add("PinGiftBox", Pin(Hex(0xF5B021), Hex(0xFFF3B0)));
    add("PinCar", Pin(Hex(0x2F7FD8), Hex(0xD6F0FF)));
    add("PinZombie", Pin(Hex(0x5DBB3A), Hex(0xD8F5C8)));
    add("PinGun", Pin(Hex(0xF27A1A), Hex(0xFFD9B0)));
    add("GiftBox", Box(Hex(0xE8453C), Hex(0xFF6A5C), Hex(0xFFD54A)));
    add("CarLevel", Car());
    add("Chest1", Box(Hex(0xA0642C), Hex(0xC8843E), Hex(0xFFD54A)));
    add("Chest2", Box(Hex(0x6B4FD8), Hex(0x8E74F0), Hex(0x7BE3FF)));
    add("Chest3", Box(Hex(0x2E9E5B), Hex(0x49C27A), Hex(0xFFFFFF)));
    return sprites;
}

}  // namespace SpriteTool
