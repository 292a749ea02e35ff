/*
 * Turns score text into notes on a grid of steps. FromJson clears the score and splits each line
 * into words, and AddStep places one word at the current end of the grid, so that an array's lines
 * follow on from each other.
 */
#include "platform/engine/audio/score.h"

#include <sstream>

#include "platform/base/json.h"

namespace romp {
namespace {

int ReadPitch(const Json& line, const std::string& name) {
    // A letter's index is its semitone above C, with blanks for the altered notes: E is 4 and F is
    // 5.
    constexpr std::string_view Octave = "C D EF G A B";
    const bool isAltered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !isAltered) || Octave.find(name[0]) == std::string_view::npos || name.back() < '0' ||
        name.back() > '9') {
        line.Fail("\"" + name + "\" is not a note such as C4, F#5 or Bb3");
    }
    const int alteration = !isAltered ? 0 : name[1] == '#' ? 1 : -1;
    // Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
    return (name.back() - '0' + 1) * 12 + static_cast<int>(Octave.find(name[0])) + alteration;
}

void AddStep(Score& score, const Json& line, const std::string& word) {
    if (word == "-") {
        for (Score::Note& note : score.Notes) {
            // Lengthens every note of a chord that ends here. After a silence none does, so the
            // silence goes on.
            if (note.Start + note.Steps == score.Steps) ++note.Steps;
        }
    } else if (word != ".") {
        std::istringstream chord{word};
        for (std::string name; std::getline(chord, name, '+');)
            score.Notes.push_back({ReadPitch(line, name), score.Steps});
    }
    ++score.Steps;
}

}  // namespace

void FromJson(const Json& json, Score& score) {
    score = {};
    for (const Json& line : json.IsString() ? std::vector{json} : json.Items()) {
        std::istringstream words{line.AsString()};
        for (std::string word; words >> word;) {
            if (word != "|") AddStep(score, line, word);
        }
    }
}

}  // namespace romp
