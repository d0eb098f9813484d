// A reader for the game's sounds: RIFF WAVE files of 16-bit PCM, mono or
// stereo. Anything else, and any file cut short or whose sizes do not add
// up, is refused rather than played as noise.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct TOnda {
    std::uint32_t Taxa = 0;   // frames a second
    std::uint16_t Canais = 0; // 1 or 2
    // The samples, the channels of a frame side by side.
    std::vector<std::int16_t> Amostras;
};

// nullopt for a file this reader cannot play, or one without a single frame.
std::optional<TOnda> LeWav(std::span<const unsigned char> arquivo);
