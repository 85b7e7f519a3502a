#pragma once
// A long text shown a page at a time, for the console's event log and panels:
// it keeps its whole text and shows, in the Text on its `view`, the lines
// (wrapped to the view's width in the view's font) that fit the view's
// rectangle from the first line scrolled to. The page is worked out once a
// frame.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace console {

class ScrolledText : public engine::Component {
public:
    // Where the page is shown; set when the scene is built.
    engine::Ref<engine::Text> view;
    // A view at the end stays there as text is added (the log); otherwise the
    // view stays on its page (the panels).
    bool followsNewest = false;

    // The whole text.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void Append(std::string_view text);
    void Clear() { SetText({}); }

    // A page back or on, overlapping the last line.
    void ScrollUp();
    void ScrollDown();
    bool AtEnd() const { return first_ + Rows() >= lines_.size(); }

    // The page shown, once the text or the position changed.
    void Update() override;

private:
    // Wraps what was added since the last page into lines_.
    void WrapPending();
    const std::vector<std::string>& Wrapped(const std::string& sourceLine);
    std::size_t Rows() const;
    std::size_t PageStep() const;
    void ShowPage();

    std::string text_;
    // The wrapped lines of every complete line of the text, then those of the
    // unfinished last line (the partial lines, rewrapped as it grows).
    std::vector<std::string> lines_;
    std::size_t partialLines_ = 0;
    std::string partial_;
    std::string pending_;
    std::size_t first_ = 0;
    bool atEnd_ = true;
    bool dirty_ = true;
    std::unordered_map<std::string, std::vector<std::string>> wrapCache_;
};

} // namespace console
