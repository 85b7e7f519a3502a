/*
 * Wraps a growing text piece by piece and writes one page of it to the view. Setting, adding and
 * scrolling only change the state and mark it dirty; the next Update wraps what is pending and
 * then shows the page. Text added before there is a view waits in pending_. Remembered wrappings
 * are keyed by the line alone, so they hold for the width and font size they were measured with.
 */
#include "console/ScrolledText.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace console {

namespace {
// Lines are measured a little narrower than the view, so that the view never
// wraps a measured line again at another density.
constexpr float kWrapMargin = 8;
// Distinct lines remembered with their wrapping before the memory starts over.
constexpr std::size_t kWrapCacheSize = 4096;
} // namespace

// The position is left as it was, so a rewritten panel stays on its page and ShowPage pulls it
// back if the new text is shorter. The copy into pending_ must come before the move.
void ScrolledText::SetText(std::string text) {
    lines_.clear();
    partialLines_ = 0;
    partial_.clear();
    pending_ = text;
    text_ = std::move(text);
    dirty_ = true;
}

void ScrolledText::Append(std::string_view text) {
    text_ += text;
    pending_ += text;
    dirty_ = true;
}

void ScrolledText::ScrollUp() {
    WrapPending();
    const std::size_t step = PageStep();
    // The position is unsigned, so it stops at 0 instead of wrapping round. With three rows the
    // step is 2, and a page starting at 7 goes back to 5.
    first_ = first_ > step ? first_ - step : 0;
    atEnd_ = false;
    dirty_ = true;
}

void ScrolledText::ScrollDown() {
    WrapPending();
    // May run past the last page; ShowPage brings it back. Pending text is wrapped first so that
    // AtEnd compares with the full number of lines.
    first_ += PageStep();
    atEnd_ = AtEnd();
    dirty_ = true;
}

void ScrolledText::Update() {
    if (!dirty_) return;
    WrapPending();
    ShowPage();
    dirty_ = false;
}

// The reference points into the cache, which a later call may clear, so callers copy the lines
// before asking again.
const std::vector<std::string>& ScrolledText::Wrapped(const std::string& sourceLine) {
    if (const auto known = wrapCache_.find(sourceLine); known != wrapCache_.end()) return known->second;
    if (wrapCache_.size() >= kWrapCacheSize) wrapCache_.clear();
    std::vector<std::string> wrapped;
    if (sourceLine.empty()) {
        // A blank line still takes one row.
        wrapped.emplace_back();
    } else {
        const int width = view ? static_cast<int>(view->GetRectTransform()->GetSize().x - kWrapMargin) : 0;
        const int fontSize = view ? view->fontSize : 0;
        for (engine::TextLine& line :
             engine::TextLayout::Arrange(engine::FontLibrary::Shared().At(fontSize), sourceLine, width).lines)
            wrapped.push_back(std::move(line.text));
    }
    return wrapCache_.emplace(sourceLine, std::move(wrapped)).first->second;
}

void ScrolledText::WrapPending() {
    if (pending_.empty() || !view) return;
    // The rows of the unfinished line are dropped and wrapped again together with the new text,
    // since added words can change where it breaks.
    lines_.resize(lines_.size() - partialLines_);
    std::string rest = partial_ + pending_;
    pending_.clear();
    std::size_t start = 0;
    for (std::size_t end = rest.find('\n'); end != std::string::npos; end = rest.find('\n', start)) {
        const std::vector<std::string>& wrapped = Wrapped(rest.substr(start, end - start));
        lines_.insert(lines_.end(), wrapped.begin(), wrapped.end());
        start = end + 1;
    }
    // Empty when the text ends in a line break, so that a final break adds no blank row.
    partial_ = rest.substr(start);
    partialLines_ = 0;
    if (partial_.empty()) return;
    const std::vector<std::string>& wrapped = Wrapped(partial_);
    lines_.insert(lines_.end(), wrapped.begin(), wrapped.end());
    partialLines_ = wrapped.size();
}

std::size_t ScrolledText::PageStep() const {
    const std::size_t rows = Rows();
    return rows > 1 ? rows - 1 : 1;
}

std::size_t ScrolledText::Rows() const {
    if (!view) return 0;
    const int lineHeight =
        engine::TextLayout::Arrange(engine::FontLibrary::Shared().At(view->fontSize), "X", 0).lineHeight;
    if (lineHeight <= 0) return 0;
    // The division is cut to whole rows but never below one: a view 90 high with lines of 28 gives
    // 3.2, so 3.
    return static_cast<std::size_t>(
        std::max(1.0f, view->GetRectTransform()->GetSize().y / static_cast<float>(lineHeight)));
}

void ScrolledText::ShowPage() {
    if (!view) return;
    const std::size_t rows = Rows();
    const std::size_t lastFirst = lines_.size() > rows ? lines_.size() - rows : 0;
    // Ten lines in three rows have their last page at 7. A following view at the end jumps there;
    // otherwise the position is only limited to it.
    first_ = followsNewest && atEnd_ ? lastFirst : std::min(first_, lastFirst);
    std::string page;
    for (std::size_t line = first_; line < std::min(lines_.size(), first_ + rows); ++line) {
        if (line > first_) page += '\n';
        page += lines_[line];
    }
    view->SetText(std::move(page));
}

} // namespace console
