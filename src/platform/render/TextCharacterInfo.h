#pragma once
// One character of a laid-out text (line breaks and markup not counted), in the text
// rectangle's own space: where its pen stands and how far it advances, whether it has ink, and
// its line (0 the top one).

namespace Platform {

struct TextCharacterInfo {
    char32_t character = 0;
    bool isVisible = false;
    float origin = 0;
    float xAdvance = 0;
    int line = 0;
};

}  // namespace Platform
