#pragma once
// Breaks UTF-8 text into lines that fit a width, measured with the real font:
// at line breaks first, then between words, and inside a word only when the
// word alone is wider than the line. The text is taken literally (no markup).

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;       // widest line
    int height = 0;      // lines x line height
    int lineHeight = 0;
};

class TextLayout {
public:
    // maxWidth <= 0 keeps every line whole (breaks only at '\n').
    static TextBlock Arrange(TTF_Font* font, std::string_view text, int maxWidth);
    static int MeasureWidth(TTF_Font* font, std::string_view text);
};

} // namespace engine
