// The page a scrolled text shows in its view, on a real canvas: a view of
// three rows of 24-unit text.
#include "console/ScrolledText.h"

#include "engine/testhost/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

class ScrolledTextTest : public ::testing::Test {
protected:
    // The view's height of 90 at font size 24 gives the three rows that every expected page relies
    // on. The scrolled text sits on the same object as the view it writes to.
    ScrolledTextTest() {
        engine::SceneObject& canvas = host.GetRuntime().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& panel = host.GetRuntime().CreateObject("Panel", &canvas);
        panel.AddComponent<engine::RectTransform>().SetSizeDelta({600, 90});
        engine::Text& view = panel.AddComponent<engine::Text>();
        view.fontSize = 24;
        scrolled = &panel.AddComponent<ScrolledText>();
        scrolled->view = view;
    }
    // A frame has to run first, because the page is written in Update and not when the text or
    // position changes.
    std::string Shown() {
        host.RunFrame();
        return scrolled->view->GetText();
    }
    // Every line ends in a break, so the last one counts as complete and adds no blank row.
    static std::string Lines(int first, int last) {
        std::string text;
        for (int line = first; line <= last; ++line) text += "line " + std::to_string(line) + "\n";
        return text;
    }

    engine::TestHost host;
    ScrolledText* scrolled = nullptr;
};

// The first line shown goes from index 7 back to 5, then on to 7. With eleven lines that is not
// yet the end, as 7 + 3 is 10, so a second step is needed: it reaches 9, is limited to 8 and turns
// following on again.
TEST_F(ScrolledTextTest, ALogFollowsItsNewestLinesUntilScrolledBack) {
    scrolled->followsNewest = true;
    scrolled->Append(Lines(1, 10));
    EXPECT_EQ(Shown(), "line 8\nline 9\nline 10");
    scrolled->ScrollUp();
    EXPECT_EQ(Shown(), "line 6\nline 7\nline 8") << "a page back keeps one line of the page before";
    scrolled->Append(Lines(11, 11));
    EXPECT_EQ(Shown(), "line 6\nline 7\nline 8") << "scrolled back, the view stays";
    scrolled->ScrollDown();
    EXPECT_EQ(Shown(), "line 8\nline 9\nline 10");
    scrolled->ScrollDown();
    EXPECT_EQ(Shown(), "line 9\nline 10\nline 11") << "back at the end, it follows again";
    scrolled->Append(Lines(12, 12));
    EXPECT_EQ(Shown(), "line 10\nline 11\nline 12");
    EXPECT_EQ(scrolled->GetText(), Lines(1, 12)) << "the whole text is kept";
}

// Two steps of 2 lead to index 4. Six lines have their last page at 3, so the rewritten text is
// shown from there, and three steps back go to 1, 0 and 0.
TEST_F(ScrolledTextTest, APanelShowsItsFirstPageAndKeepsItsPageWhenRewritten) {
    scrolled->SetText(Lines(1, 10));
    EXPECT_EQ(Shown(), "line 1\nline 2\nline 3");
    scrolled->ScrollDown();
    scrolled->ScrollDown();
    EXPECT_EQ(Shown(), "line 5\nline 6\nline 7");
    scrolled->SetText(Lines(1, 6));
    EXPECT_EQ(Shown(), "line 4\nline 5\nline 6") << "a shorter text shows its last page";
    scrolled->ScrollUp();
    scrolled->ScrollUp();
    scrolled->ScrollUp();
    EXPECT_EQ(Shown(), "line 1\nline 2\nline 3");
}

TEST_F(ScrolledTextTest, ALongLineTakesAsManyRowsAsItWraps) {
    scrolled->followsNewest = true;
    const std::string words = "una oferta de negociación que no cabe en una sola línea del panel de la consola";
    scrolled->Append("zero\nfirst\n" + words + "\n");
    const std::string shown = Shown();
    ASSERT_EQ(shown.rfind("first\n", 0), 0u) << "the long line takes the last two rows: " << shown;
    // Skips the 6 characters of "first\n", leaving only the rows of the long line.
    std::string unwrapped = shown.substr(6);
    EXPECT_NE(unwrapped.find('\n'), std::string::npos) << "the long line is wrapped: " << shown;
    // Wrapping puts a row break where a space was, so turning the breaks back into spaces must
    // give the original words with none lost or doubled.
    for (char& character : unwrapped)
        if (character == '\n') character = ' ';
    EXPECT_EQ(unwrapped, words);
}

// The second piece completes the line the first one left open, so both share a row. Clearing must
// also empty the view, not just the stored text.
TEST_F(ScrolledTextTest, TextAddedWithoutALineBreakJoinsTheLastLine) {
    scrolled->Append("Ha pagado 10 por el tile ");
    scrolled->Append("Salida.\n");
    EXPECT_EQ(Shown(), "Ha pagado 10 por el tile Salida.");
    scrolled->Clear();
    EXPECT_EQ(Shown(), "");
}

} // namespace
} // namespace console
