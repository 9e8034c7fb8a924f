// The effects' recipes. Each gun's four sounds come from one set of numbers, so
// the guns differ in weight and pitch while sharing how a shot, a reload, an
// empty click and a switch are built.

#include <cmath>
#include <string>
#include <utility>

#include "Sounds.h"

namespace SoundTool {
namespace {

// All layers are made, filtered and mixed at this one rate, and the clips carry it along.
constexpr int Rate = EffectRate;

// The last step of each recipe. Fading comes before normalising, so the peak is set on the sound
// as it ends up; recipes can mix at any level because of this.
Clip Finish(std::string name, Samples sound, double peak) {
    Fade(sound, 0.003, Rate);
    Normalise(sound, peak);
    return {std::move(name), Rate, std::move(sound)};
}

// Recipes add their own offsets to Seed, so the layers of one gun don't repeat the same noise.
struct GunVoice {
    const char* Gun;
    uint64_t Seed;
    double Length;      // of the shot, seconds
    double Tau;         // how fast its crack dies away
    double Thump;       // the low punch's starting pitch, hertz
    double Brightness;  // the crack's cutoff, hertz
    double Room;        // echo feedback: the sniper rings down the street
    double Click;       // pitch of the mechanism's clicks, hertz
    double ReloadPace;  // seconds between the reload's steps
};

// Gun is the start of the clip names, and Effects also compares it with "Rocket" and "AirStrike"
// to choose their recipes, so those two spellings matter.
constexpr GunVoice Guns[] = {
    {"Sniper", 11, 0.75, 0.07, 95, 5200, 0.35, 2300, 0.22},
    {"M4", 12, 0.28, 0.035, 140, 4800, 0.2, 2800, 0.16},
    {"Minigun", 13, 0.13, 0.02, 170, 4200, 0, 3200, 0.12},
    {"Shotgun", 14, 0.55, 0.06, 70, 3200, 0.25, 1700, 0.2},
    {"Rocket", 15, 0.6, 0.08, 60, 2500, 0.15, 1400, 0.26},
    {"AirStrike", 16, 0.5, 0.05, 300, 3000, 0, 3600, 0.14},
};

// A mechanism's click: a tick of bright noise and a short metallic ring.
Samples MetalClick(uint64_t seed, double pitch, double length = 0.06) {
    // The noise dies away faster than the two tones, which leaves the ring after the tick. The
    // tones stand at a ratio of 1.53, not a whole number, so they sound like metal instead of a
    // note.
    Samples click = NoiseBurst(length, Rate, seed, Decay(0.004));
    Highpass(click, 1500, Rate);
    Mix(click, Tone(length, Rate, Wave::Sine, Steady(pitch), Decay(0.012)), 0, 0.6, Rate);
    Mix(click, Tone(length, Rate, Wave::Sine, Steady(pitch * 1.53), Decay(0.008)), 0, 0.3, Rate);
    return click;
}

// Three layers with their own decay: a bright crack, a duller body lasting 2.5 times as long, and
// a falling sine. For the Sniper the sine drops from 95 to 38 hertz.
Samples GunShot(const GunVoice& gun) {
    Samples crack = NoiseBurst(gun.Length, Rate, gun.Seed, AttackDecay(0.001, gun.Tau));
    Lowpass(crack, gun.Brightness, Rate);
    Samples body = NoiseBurst(gun.Length, Rate, gun.Seed + 100, AttackDecay(0.002, gun.Tau * 2.5));
    Lowpass(body, 700, Rate);
    Samples thump = Tone(gun.Length, Rate, Wave::Sine, Glide(gun.Thump, gun.Thump * 0.4, 0.15),
                         AttackDecay(0.002, gun.Tau * 1.2));
    Samples shot = crack;
    Mix(shot, body, 0, 1.2, Rate);
    Mix(shot, thump, 0, 0.9, Rate);
    // Saturating the finished mix binds the layers together; the echo follows, so it repeats the
    // already saturated shot.
    Saturate(shot, 1.6);
    if (gun.Room > 0) Echo(shot, 0.11, gun.Room, 3, Rate);
    return shot;
}

// An ordinary shot with a slower whoosh laid over it. The whoosh takes 0.08 seconds to rise, so
// the pop is heard first.
Samples RocketLaunch(const GunVoice& gun) {
    Samples pop = GunShot(gun);
    Samples whoosh = NoiseBurst(0.9, Rate, gun.Seed + 7, AttackDecay(0.08, 0.3));
    Bandpass(whoosh, 400, 2600, Rate);
    Mix(pop, whoosh, 0.02, 1.4, Rate);
    return pop;
}

// Radio chirps and static: the air strike's call.
Samples RadioCall(const GunVoice& gun) {
    // Of the gun's numbers only the seed is used here.
    Samples call = NoiseBurst(0.55, Rate, gun.Seed, Swell(0.55));
    Bandpass(call, 800, 3000, Rate);
    for (int i = 0; i < 3; ++i) {
        // The middle beep is a fifth higher, 1320 against 880 hertz.
        const double pitch = i == 1 ? 1320 : 880;
        Samples beep = Tone(0.09, Rate, Wave::Square, Steady(pitch), Swell(0.09));
        Lowpass(beep, 3000, Rate);
        // Beeps start at 0.05, 0.19 and 0.33 seconds and last 0.09, so the last ends at 0.42,
        // inside the 0.55 of static.
        Mix(call, beep, 0.05 + 0.14 * i, 2.2, Rate);
    }
    return call;
}

Samples Reload(const GunVoice& gun) {
    // Out, in, and the bolt or pump sent home, each step a click of its own pitch.
    Samples reload = Silence(gun.ReloadPace * 3 + 0.12, Rate);
    // A quiet rattle fills the time before the first click.
    Samples rattle = NoiseBurst(gun.ReloadPace, Rate, gun.Seed + 30, Swell(gun.ReloadPace));
    Bandpass(rattle, 300, 1800, Rate);
    Mix(reload, rattle, 0.02, 0.25, Rate);
    Mix(reload, MetalClick(gun.Seed + 31, gun.Click * 0.8), gun.ReloadPace, 0.8, Rate);
    Mix(reload, MetalClick(gun.Seed + 32, gun.Click), gun.ReloadPace * 2, 1.0, Rate);
    // The last click is longer, 0.1 seconds, and fits the 0.12 left after the third step. With the
    // Sniper's pace of 0.22 the clicks fall at 0.22, 0.44 and 0.66 in a length of 0.78.
    Mix(reload, MetalClick(gun.Seed + 33, gun.Click * 1.25, 0.1), gun.ReloadPace * 3, 1.0, Rate);
    return reload;
}

Samples Empty(const GunVoice& gun) {
    // Pitched above the gun's reload clicks, whose highest factor is 1.25, so it stands apart from
    // them.
    return MetalClick(gun.Seed + 40, gun.Click * 1.4, 0.07);
}

Samples Switch(const GunVoice& gun) {
    // Cloth-like noise first, then a low click near its end at 0.14 seconds.
    Samples rustle = NoiseBurst(0.18, Rate, gun.Seed + 50, Swell(0.18));
    Bandpass(rustle, 200, 1400, Rate);
    Mix(rustle, MetalClick(gun.Seed + 51, gun.Click * 0.7), 0.14, 1.2, Rate);
    return rustle;
}

// The cutoff and attack set the distance: a low cutoff and slow attack sound far away. Two
// low-pass filters in a row cut the highs more steeply than one.
Samples Explosion(uint64_t seed, double cutoff, double attack, double tau, double length) {
    Samples rumble = NoiseBurst(length, Rate, seed, AttackDecay(attack, tau));
    Lowpass(rumble, cutoff, Rate);
    Lowpass(rumble, cutoff * 1.5, Rate);
    Samples boom =
        Tone(length, Rate, Wave::Sine, Glide(65, 28, 0.6), AttackDecay(attack, tau * 1.2));
    Mix(rumble, boom, 0, 1.1, Rate);
    Saturate(rumble, 3);
    return rumble;
}

// Debris and crackle after a near blast.
Samples Crackle(uint64_t seed, double length) {
    Noise noise(seed);
    Samples crackle = Silence(length, Rate);
    for (int i = 0; i < 40; ++i) {
        // Maps noise from -1 to 1 onto 0 to length minus 0.05, so each 0.02-second grain ends in
        // time; the length must be above 0.05. Later grains are quieter.
        const double at = (noise.Next() * 0.5 + 0.5) * (length - 0.05);
        Mix(crackle, NoiseBurst(0.02, Rate, seed + i, Decay(0.003)), at, 0.4 * std::exp(-at * 2),
            Rate);
    }
    Highpass(crackle, 1200, Rate);
    return crackle;
}

// The band gives the material its character and tau its hardness: a short one clicks, a long one
// thuds or hisses.
Samples Impact(uint64_t seed, double low, double high, double tau, double length) {
    Samples hit = NoiseBurst(length, Rate, seed, AttackDecay(0.0008, tau));
    Bandpass(hit, low, high, Rate);
    return hit;
}

// Struck metal or glass: inharmonic partials ringing down.
Samples Ring(double base, const std::initializer_list<double>& ratios, double tau, double length) {
    // Higher partials are weaker and fade sooner, as in struck metal. A fourth partial has a gain
    // of 0.7 cubed, 0.343, and one at ratio 3.05 decays about three times as fast as the base.
    Samples ring = Silence(length, Rate);
    double gain = 1;
    for (const double ratio : ratios) {
        Mix(ring, Tone(length, Rate, Wave::Sine, Steady(base * ratio), Decay(tau / ratio)), 0, gain,
            Rate);
        gain *= 0.7;
    }
    return ring;
}

// A voice: a buzzing source through two rough formant bands, with vibrato.
Samples Voice(uint64_t seed, double length, const Curve& pitch, double vibrato, double formant,
              double breath) {
    // The pitch curve is captured by copy, so the new curve doesn't depend on the caller's. A
    // vibrato of 0.04 moves a pitch of 95 hertz by up to 3.8 either way.
    const Curve wobbly = [pitch, vibrato](double t) {
        return pitch(t) * (1 + vibrato * std::sin(2 * 3.14159265 * 5.5 * t));
    };
    Samples buzz = Tone(length, Rate, Wave::Saw, wobbly, Swell(length));
    // Both bands are cut from copies of the same buzz. A formant of 500 gives 250 to 500 and 1000
    // to 1500 hertz.
    Samples low = buzz;
    Bandpass(low, formant * 0.5, formant, Rate);
    Samples high = buzz;
    Bandpass(high, formant * 2, formant * 3, Rate);
    Samples voice = low;
    Mix(voice, high, 0, 0.5, Rate);
    Samples air = NoiseBurst(length, Rate, seed, Swell(length));
    Bandpass(air, formant, formant * 4, Rate);
    Mix(voice, air, 0, breath, Rate);
    return voice;
}

// Each note lasts four tau longer than the step, so it rings on under the next. With a step of
// 0.045 and a tau of 0.03 that is 0.165 seconds.
Samples Notes(const std::initializer_list<double>& pitches, double step, Wave wave, double tau) {
    Samples out;
    double at = 0;
    for (const double pitch : pitches) {
        Mix(out, Tone(step + tau * 4, Rate, wave, Steady(pitch), AttackDecay(0.004, tau)), at, 0.6,
            Rate);
        at += step;
    }
    return out;
}

}  // namespace

// Builds all clips afresh, four per gun and then the single effects. The last number given to
// Finish is the clip's peak, which balances the clips against each other.
std::vector<Clip> Effects() {
    std::vector<Clip> clips;
    for (const GunVoice& gun : Guns) {
        const std::string name = gun.Gun;
        Samples shot = name == "Rocket"      ? RocketLaunch(gun)
                       : name == "AirStrike" ? RadioCall(gun)
                                             : GunShot(gun);
        // The rocket's shot alone breaks the naming pattern.
        clips.push_back(Finish(name == "Rocket" ? "RocketLaunch" : name + "Shot", shot, 0.95));
        clips.push_back(Finish(name + "Reload", Reload(gun), 0.7));
        clips.push_back(Finish(name + "Empty", Empty(gun), 0.6));
        clips.push_back(Finish(name + "Switch", Switch(gun), 0.6));
    }

    Samples flight = NoiseBurst(1.3, Rate, 20, Swell(1.3));
    Bandpass(flight, 600, 2400, Rate);
    clips.push_back(Finish("RocketFlight", flight, 0.5));

    // The near blast is brighter, starts faster and has debris on top; the far one keeps only the
    // dull rumble.
    Samples near = Explosion(21, 700, 0.003, 0.32, 1.3);
    Mix(near, Crackle(22, 1.1), 0.05, 1, Rate);
    clips.push_back(Finish("ExplosionNear", near, 0.98));
    clips.push_back(Finish("ExplosionFar", Explosion(23, 260, 0.03, 0.45, 1.5), 0.8));

    Samples flesh = Impact(30, 80, 900, 0.03, 0.15);
    Mix(flesh, Tone(0.15, Rate, Wave::Sine, Glide(140, 60, 0.1), Decay(0.03)), 0, 0.8, Rate);
    clips.push_back(Finish("ImpactFlesh", flesh, 0.8));
    // The ring carries the sound, and a very short burst of high noise marks the moment of the
    // hit.
    Samples metal = Ring(1850, {1, 1.47, 2.21, 3.05}, 0.16, 0.4);
    Mix(metal, Impact(31, 2000, 7000, 0.004, 0.05), 0, 1, Rate);
    clips.push_back(Finish("ImpactMetal", metal, 0.7));
    // The tone falls only from 420 to 380 hertz, enough for a knock without an audible slide.
    Samples wood = Impact(32, 400, 1800, 0.02, 0.2);
    Mix(wood, Tone(0.2, Rate, Wave::Sine, Glide(420, 380, 0.1), Decay(0.035)), 0, 0.9, Rate);
    clips.push_back(Finish("ImpactWood", wood, 0.75));
    Samples glass = Ring(3100, {1, 1.31, 1.87, 2.4}, 0.12, 0.55);
    // Nine small splinters follow the main ring, from 0.03 to 0.43 seconds, at random base pitches
    // between 2600 and 5400 hertz. The fixed seed keeps them the same on every run.
    Noise sparkle(33);
    for (int i = 0; i < 9; ++i)
        Mix(glass, Ring(2600 + 1400 * (sparkle.Next() + 1), {1, 1.5}, 0.03, 0.08), 0.03 + 0.05 * i,
            0.5, Rate);
    clips.push_back(Finish("ImpactGlass", glass, 0.7));
    // The hard hit is over quickly, and a lower, slower layer trails behind it as dust.
    Samples concrete = Impact(34, 900, 4500, 0.025, 0.22);
    Samples dust = Impact(35, 300, 1200, 0.08, 0.22);
    Mix(concrete, dust, 0, 0.4, Rate);
    clips.push_back(Finish("ImpactConcrete", concrete, 0.75));

    clips.push_back(
        Finish("ZombieGroan1", Voice(40, 1.1, Glide(95, 80, 1.1), 0.04, 500, 0.5), 0.7));
    clips.push_back(
        Finish("ZombieGroan2", Voice(41, 0.9, Glide(120, 90, 0.9), 0.07, 650, 0.6), 0.7));
    // Three snaps at 0.05, 0.13 and 0.21 seconds break up a falling growl.
    Samples bite = Voice(42, 0.35, Glide(140, 100, 0.35), 0.1, 700, 0.8);
    for (int i = 0; i < 3; ++i)
        Mix(bite, Impact(43 + i, 300, 3000, 0.012, 0.06), 0.05 + 0.08 * i, 1.5, Rate);
    clips.push_back(Finish("ZombieBite", bite, 0.8));
    clips.push_back(
        Finish("ZombieDeath", Voice(46, 0.9, Glide(130, 45, 0.9), 0.05, 450, 0.7), 0.8));
    // Hostage voices rise in pitch and have higher formants, against the falling, darker ones of
    // the zombies.
    clips.push_back(
        Finish("HostageCry", Voice(47, 0.7, Glide(520, 820, 0.35), 0.03, 1100, 0.2), 0.7));
    clips.push_back(
        Finish("HostageCheer", Voice(48, 0.8, Glide(380, 620, 0.3), 0.02, 1000, 0.3), 0.7));

    clips.push_back(
        Finish("UiTap", Tone(0.06, Rate, Wave::Sine, Glide(1300, 900, 0.05), Decay(0.015)), 0.6));
    clips.push_back(Finish("CoinCount", Notes({1568, 2093}, 0.045, Wave::Square, 0.03), 0.45));
    // A rising creak; the notes come in at 0.35 seconds, before it has ended at 0.45.
    Samples chest = Voice(50, 0.45, Glide(180, 240, 0.45), 0.02, 600, 0.1);
    Mix(chest, Notes({1047, 1319, 1568, 2093}, 0.08, Wave::Triangle, 0.12), 0.35, 1, Rate);
    clips.push_back(Finish("ChestOpen", chest, 0.7));
    Samples spin = Silence(0.7, Rate);
    double at = 0;
    // The step is added after i has grown, so the gaps widen from 0.029 to 0.077 seconds like a
    // wheel slowing down, and the fourteenth click starts at 0.689.
    for (int i = 0; i < 14; ++i, at += 0.025 + 0.004 * i)
        Mix(spin, MetalClick(60 + i, 2400, 0.04), at, 0.8, Rate);
    clips.push_back(Finish("Spin", spin, 0.6));
    clips.push_back(
        Finish("Success", Notes({523, 659, 784, 1047, 1319}, 0.11, Wave::Triangle, 0.18), 0.75));
    // Ratios of 1, 1.5 and 2 are in tune with each other, so this rings like a bell, unlike the
    // impacts.
    clips.push_back(Finish("Headshot", Ring(1760, {1, 1.5, 2}, 0.15, 0.35), 0.6));
    clips.push_back(Finish("HitMarker", MetalClick(70, 3400, 0.05), 0.4));
    clips.push_back(Finish("KillMarker", Notes({880, 1320}, 0.05, Wave::Triangle, 0.04), 0.5));
    return clips;
}

}  // namespace SoundTool
