// Reads the .snd files: instruments, and the sounds whose tracks play them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/Source.h"

namespace pack {

// How a track sounds. Times are in seconds, intervals in semitones.
struct Voice {
    struct Partial {
        double ratio = 1;
        double level = 1;
    };

    std::vector<Partial> partials{{}};
    double noise = 0;  // The level of a band of noise around the note's pitch.
    double attack = 0.004;
    double decay = 0;    // The time in which a held note falls to a third; 0 sustains it.
    double damping = 0;  // How much faster each further partial decays.
    double release = 0.08;
    double glide = 0;  // Over the whole note.
    double vibrato = 0;
    double gain = 1;
    double pan = 0;
    double transpose = 0;
    double step = 1;  // In beats.
};

struct Note {
    int start = 0;  // In steps, like the length.
    int length = 1;
    int pitch = 0;  // A MIDI note number.
};

struct Track {
    Voice voice;
    std::vector<Note> notes = {};
    int steps = 0;
};

struct Score {
    std::string name;
    SourceLine where;
    double tempo = 60;
    double loop = 0;
    double reverb = 0.15;
    double peak = 0.5;
    std::vector<Track> tracks = {};
    // All the words that went into it, its instruments' included.
    std::string source = {};
};

// Reads every file in the folder. An instrument that one file defines serves them all.
std::vector<Score> readScores(const std::filesystem::path& folder);

}  // namespace pack
