/*
 * Arrange cuts the text at newlines and passes each piece to one LineBreaker, which gathers words
 * into a current line and emits it to the shared block when the next word would not fit. Each
 * attempt measures the whole candidate line, not a sum of word widths, so spacing between glyphs
 * is counted. The block's width grows as lines are emitted, while its height is worked out once at
 * the end.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

class LineBreaker {
public:
    LineBreaker(TTF_Font* font, int maxWidth, TextBlock& block) : font_(font), maxWidth_(maxWidth), block_(block) {}

    void Paragraph(std::string_view paragraph) {
        line_.clear();
        std::size_t start = 0;
        // The bound includes the size so that an empty paragraph, or a space at the very end,
        // still yields one empty word.
        while (start <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', start);
            std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
            Word(paragraph.substr(start, end - start));
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        Emit();
    }

private:
    void Word(std::string_view word) {
        // started_ tells a line holding an empty first word from a line with no word yet. For " a"
        // the first word is empty and the second joins it as " a", so the leading space survives.
        std::string candidate = line_.empty() && !started_ ? std::string(word) : line_ + " " + std::string(word);
        if (maxWidth_ <= 0 || TextLayout::MeasureWidth(font_, candidate) <= maxWidth_) {
            line_ = std::move(candidate);
            started_ = true;
            return;
        }
        // The space where the line breaks belongs to neither line.
        if (started_) Emit();
        if (TextLayout::MeasureWidth(font_, word) <= maxWidth_) {
            line_ = std::string(word);
            started_ = true;
            return;
        }
        SplitLongWord(word);
    }

    void SplitLongWord(std::string_view word) {
        for (std::string_view character : Utf8Characters(word)) {
            std::string candidate = line_ + std::string(character);
            // A line takes its first character even if that alone is too wide; otherwise empty
            // lines would be emitted. The last piece stays in line_, so the next word can follow
            // it.
            if (!line_.empty() && TextLayout::MeasureWidth(font_, candidate) > maxWidth_) {
                Emit();
                candidate = std::string(character);
            }
            line_ = std::move(candidate);
            started_ = true;
        }
    }

    void Emit() {
        int width = TextLayout::MeasureWidth(font_, line_);
        block_.lines.push_back(TextLine{line_, width});
        if (width > block_.width) block_.width = width;
        line_.clear();
        started_ = false;
    }

    TTF_Font* font_;
    int maxWidth_;
    TextBlock& block_;
    std::string line_;
    bool started_ = false;
};

} // namespace

int TextLayout::MeasureWidth(TTF_Font* font, std::string_view text) {
    if (text.empty()) return 0;
    int width = 0;
    // A string_view need not end in a null byte, which SDL_ttf relies on.
    std::string owned(text);
    TTF_SizeUTF8(font, owned.c_str(), &width, nullptr);
    return width;
}

TextBlock TextLayout::Arrange(TTF_Font* font, std::string_view text, int maxWidth) {
    TextBlock block;
    block.lineHeight = TTF_FontLineSkip(font);
    if (text.empty()) return block;
    LineBreaker breaker(font, maxWidth, block);
    std::size_t start = 0;
    while (true) {
        std::size_t newline = text.find('\n', start);
        breaker.Paragraph(text.substr(start, newline == std::string_view::npos ? text.size() - start : newline - start));
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    block.height = static_cast<int>(block.lines.size()) * block.lineHeight;
    return block;
}

} // namespace engine
