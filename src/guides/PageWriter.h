#pragma once

#include "common/Result.h"
#include "guides/Guide.h"

#include <string_view>

namespace nautelo {

/// Fills one page of a guide from its lines.
class PageWriter {
public:
    PageWriter(GuidePage& page, const Guide& common);

    /// Takes a line, split after its first word.
    Status take(std::string_view marker, std::string_view rest);

private:
    Status addLine(GuideBlock::Kind kind, std::vector<std::string> fields);
    Status addControl(GuideBlock::Kind kind, std::string_view text);
    Status addFootButton(std::string_view text);
    Status include(std::string_view passage);
    Status set(std::string_view marker, std::vector<std::string> fields);
    void addProse(std::string text);
    /// The open block if it is of that kind, else a new one.
    GuideBlock& blockOf(GuideBlock::Kind kind);

    GuidePage& m_page;
    const Guide& m_common;
    /// No empty line has ended the last block.
    bool m_blockOpen = false;
};

} // namespace nautelo
