/*
 * Reads the packaged guides, seasons and drawings through the running app and checks their
 * content, so that a slip in a content file shows up as a failed test. Pages are searched block by
 * block after their fields have been flattened to plain text. The last test also paints the
 * drawings onto one sheet and saves it as a picture to look at.
 */
#include "common/Text.h"
#include "guides/FishingSeasons.h"
#include "guides/GuideReader.h"
#include "guides/Pictures.h"
#include "screens/QtText.h"
#include "support/AppDriver.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace nautelo::test {
namespace {

using GuideContent = AppTest;
using enum GuideBlock::Kind;

std::string textOf(const GuideBlock& block)
{
    // Fields are joined with a space but lines with nothing between them: the lines {a, b} and {c}
    // give "a bc". A phrase that runs over two lines is therefore not found as it reads on screen.
    std::string text;
    for (const auto& line : block.lines)
        text += join(line, " ");
    return text;
}

bool says(const GuidePage& page, GuideBlock::Kind kind, std::string_view words)
{
    return std::ranges::any_of(page.blocks, [&](const GuideBlock& block) {
        return block.kind == kind && contains(textOf(block), words);
    });
}

TEST_F(GuideContent, EveryFileCanBeRead)
{
    const Folder& package = app.platform().package;
    const auto seasons = loadFishingSeasons(package);
    EXPECT_TRUE(seasons) << seasons.error().message;
    for (const std::string folder : {"", "species/"}) {
        for (const FileInfo& file : package.list("assets/guides/" + folder)) {
            // The seasons have a format of their own and were read above. For the rest, the name
            // passed on is relative and has no ending, as in "species/turtle".
            if (!file.name.ends_with(".txt") || file.name == "seasons.txt")
                continue;
            const auto guide = loadGuide(package, folder + replaceAll(file.name, ".txt", ""));
            EXPECT_TRUE(guide) << guide.error().message;
        }
    }
}

TEST_F(GuideContent, EveryPageOfRulesNamesItsProvinceAndEndsWithTheNotice)
{
    for (const std::string name :
         {"quotas", "professional", "recreational", "safety", "birds", "ashore", "species/turtle",
          "species/napoleon", "species/shark", "species/nautilus", "species/dugong",
          "species/toutoute", "species/gorgonian", "species/helmet", "species/volute"}) {
        const auto guide = loadGuide(app.platform().package, name);
        ASSERT_TRUE(guide) << guide.error().message;
        for (const auto& [id, page] : guide->pages) {
            if (page.isMenu)
                continue;
            SCOPED_TRACE(name + ", page " + id);
            // The first letter is left out so that both "Province" and "province" match.
            EXPECT_TRUE(says(page, Scope, "rovince"));
            EXPECT_THAT(textOf(page.blocks.back()), testing::ContainsRegex("Seuls? le.* foi"));
        }
    }
}

TEST_F(GuideContent, EachOfThe48FishHasItsOwnDrawingAndAWayBack)
{
    const auto guide = loadGuide(app.platform().package, "fish");
    ASSERT_TRUE(guide) << guide.error().message;
    std::set<std::string> drawings;
    // Pages 13 to 60 are the 48 fish. The set holds the bytes of the drawings, not their names, so
    // two fish with identical files would bring its size down to 47.
    for (int number = 13; number <= 60; ++number) {
        const GuidePage& page = guide->pages.at(std::to_string(number));
        const auto drawing = app.platform().package.read(picturePath(page.blocks[0].lines[0][0]));
        ASSERT_TRUE(drawing) << page.title;
        drawings.insert(*drawing);
        EXPECT_EQ(page.foot.at(0).name, "sommaire");
    }
    EXPECT_EQ(drawings.size(), 48U);
}

TEST_F(GuideContent, EveryDrawingRendersOntoTheSheet)
{
    const Folder& package = app.platform().package;
    std::vector<std::string> files;
    for (const std::string folder : {"fish", "species", "guides", "maps"}) {
        for (const FileInfo& file : package.list("assets/pictures/" + folder)) {
            if (file.name.ends_with(".svg"))
                files.push_back(folder + '/' + file.name);
        }
    }
    ASSERT_GE(files.size(), 48U + 16U);

    constexpr int columns = 8;
    constexpr QSize cell(260, 180);
    // Rounds up so that a last, partly filled row has room: 65 files give (65 + 7) / 8 = 9 rows.
    const int rows = (std::ssize(files) + columns - 1) / columns;
    QImage sheet(columns * cell.width(), rows * cell.height(), QImage::Format_RGB32);
    sheet.fill(QColor("#E2F4FC"));
    QPainter painter(&sheet);
    painter.setFont(QFont("Inter", 10));
    for (int i = 0; i < std::ssize(files); ++i) {
        QImageReader reader(QUrl(qt(package.url("assets/pictures/" + files[i]))).toLocalFile());
        // The size is set before reading, so the drawing is rendered at that size. At most 150
        // high and placed 6 below the top of a cell of 180, it leaves 24 for the file name.
        reader.setScaledSize(reader.size().scaled(250, 150, Qt::KeepAspectRatio));
        const QImage drawing = reader.read();
        ASSERT_FALSE(drawing.isNull()) << files[i];
        // A drawing can be read without error and still show nothing. The copy has the same size
        // and format, which the comparison of images also takes into account, so only the pixels
        // can differ.
        QImage blank = drawing;
        blank.fill(Qt::transparent);
        EXPECT_NE(drawing, blank) << files[i];

        const QRect place({i % columns * cell.width(), i / columns * cell.height()}, cell);
        painter.drawImage(place.center().x() - drawing.width() / 2, place.y() + 6, drawing);
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignBottom, qt(files[i]));
    }
    const QDir folder(qt(programPath("../../screens")));
    EXPECT_TRUE(folder.mkpath(".") && sheet.save(folder.filePath("drawings.png")));
}

} // namespace
} // namespace nautelo::test
