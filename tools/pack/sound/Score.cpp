/*
 * Parses sound descriptions into Score values, line by line. readScores gathers the statements of
 * the whole folder and passes over them twice: once for instruments, once for sounds and their
 * notes. The Reader keeps the instruments by name and appends each line of notes to the latest
 * sound. Along the way it collects the text that shaped each sound, which later serves as the
 * sound's recipe. Mistakes in a line end the whole run with a SourceError that carries the line's
 * position.
 */
#include "tools/pack/sound/Score.h"

#include <map>
#include <span>

#include <fmt/format.h>

namespace pack {
namespace {

template <class Owner>
using Settings = std::map<std::string, double Owner::*>;

const Settings<Voice> kVoiceSettings{
    {"noise", &Voice::noise},     {"attack", &Voice::attack},       {"decay", &Voice::decay},
    {"damping", &Voice::damping}, {"release", &Voice::release},     {"glide", &Voice::glide},
    {"vibrato", &Voice::vibrato}, {"gain", &Voice::gain},           {"pan", &Voice::pan},
    {"step", &Voice::step},       {"transpose", &Voice::transpose},
};

const Settings<Score> kScoreSettings{
    {"tempo", &Score::tempo}, {"loop", &Score::loop}, {"reverb", &Score::reverb}, {"peak", &Score::peak}};

double toNumber(const std::string& text, const SourceLine& where) {
    if (const std::optional<double> number = parseNumber(text)) return *number;
    throw SourceError(where, fmt::format("'{}' is not a number", text));
}

template <class Owner>
void applySetting(Owner& owner, const Settings<Owner>& settings, const std::string& word, const SourceLine& where) {
    // A word without '=' is its own first and last part, so it fails either as an unknown setting
    // or as text that is no number.
    const std::vector<std::string> sides = split(word, '=');
    const auto setting = settings.find(sides.front());
    if (setting == settings.end()) throw SourceError(where, fmt::format("no setting '{}'", sides.front()));
    owner.*setting->second = toNumber(sides.back(), where);
}

// Levels of the harmonics in turn, or ratio:level for a partial that is no harmonic.
std::vector<Voice::Partial> parsePartials(const std::string& list, const SourceLine& where) {
    std::vector<Voice::Partial> partials;
    for (const std::string& item : split(list, ',')) {
        const std::vector<std::string> sides = split(item, ':');
        // An item without a ratio takes its place in the list, counting from 1.
        // "1,0.5,2.7:0.3,0.2" gives the ratios 1, 2, 2.7 and 4, so an explicit ratio uses up a
        // place too.
        const double ratio = sides.size() > 1 ? toNumber(sides.front(), where) : partials.size() + 1.0;
        partials.push_back({ratio, toNumber(sides.back(), where)});
    }
    return partials;
}

void applySetting(Voice& voice, const std::string& word, const SourceLine& where) {
    // The partials are a list rather than one number, so they cannot go through the table of
    // settings.
    if (word.starts_with("partials=")) {
        voice.partials = parsePartials(split(word, '=').back(), where);
        return;
    }
    applySetting(voice, kVoiceSettings, word, where);
    // The synthesiser divides by attack and release for a note's envelope, and by step to fit a
    // track into a loop, so zero must not get through.
    if (voice.step <= 0 || voice.attack <= 0 || voice.release <= 0) {
        throw SourceError(where, "step, attack and release must be above 0");
    }
}

// "C4", "F#3", "Bb5"
int parsePitch(const std::string& name, const SourceLine& where) {
    // A letter's position is its distance from C in semitones; the dots stand for the black keys.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        throw SourceError(where, fmt::format("'{}' is not a note", name));
    }
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // Octave 4 starts at 60, so "C4" is 0 + 0 + 12 * 5 = 60, "F#3" is 5 + 1 + 48 = 54 and "Bb5" is
    // 11 - 1 + 72 = 82.
    return static_cast<int>(kScale.find(name[0])) + alteration + 12 * (name.back() - '0' + 1);
}

void addToTrack(Track& track, const std::string& word, const SourceLine& where) {
    // A bar line is for the reader's eye and takes no time.
    if (word == "|") return;
    // Notes carry no voice of their own, so a setting in mid-line changes the whole track, the
    // notes before it included.
    if (word.find('=') != std::string::npos) return applySetting(track.voice, word, where);
    if (word == "-") {
        // Lengthens what still sounds at this step, a chord's notes together. In "C4 - . -" the
        // first dash makes the note 2 steps long; at the last one the note ended at step 2 while
        // the track is at 3, so that step stays silent.
        for (Note& note : track.notes) {
            if (note.start + note.length == track.steps) ++note.length;
        }
    } else if (word != ".") {
        for (const std::string& name : split(word, '+'))
            track.notes.push_back({track.steps, 1, parsePitch(name, where)});
    }
    ++track.steps;
}

class Reader {
public:
    void defineInstrument(const Statement& line) {
        Instrument instrument{{}, textOf(line)};
        for (const std::string& word : settingsOf(line)) applySetting(instrument.voice, word, line.where);
        // settingsOf has thrown by now if the line has no name, so words[1] exists. emplace keeps
        // an earlier instrument of the same name and reports the clash.
        if (!mInstruments.emplace(line.words[1], instrument).second) {
            throw SourceError(line.where, fmt::format("{} is already defined", line.words[1]));
        }
    }

    void beginScore(const Statement& line) {
        // This must come before words[1] is read below, since it is what checks that there is a
        // name.
        const auto settings = settingsOf(line);
        Score& score = mScores.emplace_back(Score{line.words[1], line.where});
        for (const std::string& word : settings) applySetting(score, kScoreSettings, word, line.where);
        if (score.tempo <= 0) throw SourceError(line.where, "the tempo must be above 0");
        score.source = textOf(line);
    }

    void addNotes(const Statement& line) {
        // A file's first lines belong to no sound of the file before it.
        if (mScores.empty() || mScores.back().where.file != line.where.file) {
            throw SourceError(line.where, "there is no sound above to add this to");
        }
        Score& score = mScores.back();
        // A leading "+" continues the track above. In a sound without tracks it is looked up as an
        // instrument instead, and so normally reported as unknown.
        if (line.words.front() != "+" || score.tracks.empty()) {
            const auto found = mInstruments.find(line.words.front());
            if (found == mInstruments.end()) {
                throw SourceError(line.where, fmt::format("no instrument '{}'", line.words.front()));
            }
            // The track gets a copy of the voice, so settings on its line leave the instrument
            // unchanged for other tracks.
            score.tracks.push_back({found->second.voice});
            // With the instrument's text included, an edit to an instrument changes the recipe of
            // each sound that plays it.
            score.source += found->second.source;
        }
        for (const std::string& word : std::span(line.words).subspan(1))
            addToTrack(score.tracks.back(), word, line.where);
        score.source += textOf(line);
    }

    // Empties the reader, so it is called once, after the last line.
    std::vector<Score> takeScores() { return std::move(mScores); }

private:
    struct Instrument {
        Voice voice;
        std::string source;
    };

    static std::string textOf(const Statement& line) { return fmt::format("{}\n", fmt::join(line.words, " ")); }

    static std::span<const std::string> settingsOf(const Statement& line) {
        if (line.words.size() < 2) throw SourceError(line.where, "expected a name");
        return std::span(line.words).subspan(2);
    }

    std::map<std::string, Instrument> mInstruments;
    std::vector<Score> mScores;
};

}  // namespace

std::vector<Score> readScores(const std::filesystem::path& folder) {
    std::vector<Statement> lines;
    for (const auto& file : findFiles(folder, ".snd")) {
        for (Statement& line : readStatements(file)) lines.push_back(std::move(line));
    }
    Reader reader;
    // Instruments go first, so that a sound may use one defined further down or in a later file.
    for (const Statement& line : lines) {
        if (line.words.front() == "instrument") reader.defineInstrument(line);
    }
    for (const Statement& line : lines) {
        if (line.words.front() == "sound") {
            reader.beginScore(line);
        } else if (line.words.front() != "instrument") {
            reader.addNotes(line);
        }
    }
    return reader.takeScores();
}

}  // namespace pack
