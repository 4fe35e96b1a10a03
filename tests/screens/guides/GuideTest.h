#pragma once

#include "support/AppDriver.h"

#include <set>

namespace nautelo::test {

/// A test that reads the guides on the real screens.
struct GuideTest : AppTest {
    void open(ScreenId screen);
    /// The identifier of the page on show.
    std::string page() const;
    std::string guideName() const;
    /// The names of the buttons that show, the close button aside.
    std::set<std::string> buttons() const;
    /// Waits for the page's drawings, and fails if one is missing, a text is cut or there is none.
    void expectSoundPage();
    void picture(const std::string& name);
};

} // namespace nautelo::test
