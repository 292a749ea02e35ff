#pragma once

#include <vector>

namespace romp {

class Json;

/// The notes of one track, on a grid of equal steps. Written as a text, or an array of texts, with one word a step:
///
///     "C5 . F#5 - | C4+E4+G4 - - Bb3"
///
/// A word is a note, a chord, "." for silence, or "-" to hold the step before. "|" only helps the eye.
struct Score {
    struct Note {
        int Pitch = 0;  ///< Semitones; C4 is 60.
        int Start = 0;
        int Steps = 1;
    };

    std::vector<Note> Notes;
    int Steps = 0;
};

void FromJson(const Json& json, Score& score);

}  // namespace romp
