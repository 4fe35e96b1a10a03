/*
 * Holds the example configuration, the table of keys and the parser to one another. The example is
 * read as text, once with its keys uncommented and loaded as a real file, once line by line to
 * collect the prose about each key. The remaining tests give the parser small texts and check
 * which comments it skips and what its error messages reveal.
 */
#include "device/ConfigFile.h"

#include "support/Harness.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gmock/gmock.h>

namespace nautelo::test {
namespace {

QString exampleText()
{
    QFile example(EXAMPLE_CONFIG);
    return example.open(QIODevice::ReadOnly) ? QString(example.readAll()) : QString();
}

TEST(ConfigFile, TheExampleListsEveryKeyWithItsDefault)
{
    // Matches only the semicolon of lines such as ";tides = ...", because the lookahead wants one
    // word, a space and an equals sign. Removing the match turns the key on and leaves prose
    // comments as comments.
    const QRegularExpression commentedKey("^;(?=\\w+ =)", QRegularExpression::MultilineOption);
    const TemporaryFolder folder;
    const auto path = QString::fromStdString(
        folder.write("all.ini", exampleText().remove(commentedKey).toStdString()));

    const auto config = readConfigFile(path);
    ASSERT_TRUE(config) << config.error().message;
    // QSettings counts the keys in the file independently of the parser under test, so a key
    // missing from the example, or one that the table does not know, makes the counts differ.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).allKeys().size(), std::ssize(configKeys()));
    for (const auto& key : configKeys())
        EXPECT_EQ((*config).*key.member, Config().*key.member) << key.name;
}

TEST(ConfigFile, TheExampleGivesTheFormOfEachKeyInTheWordsOfItsError)
{
    // What the example says of a key: the comment above it, after its section's opening words.
    const QRegularExpression commentedKey("^;(\\w+) =");
    // Maps "section/key", the form in which the key table names its entries, to the prose found
    // for that key.
    std::map<std::string, std::string> said;
    // `last` gathers the latest block of comment lines and `opening` the words that introduce the
    // section. `ended` says that the block is finished, so the next comment line starts a new one
    // instead of extending it.
    QString section, opening, last;
    bool keySeen = false;
    bool ended = true;
    for (const auto& line : exampleText().split('\n')) {
        if (line.startsWith('[')) {
            section = line.mid(1, line.indexOf(']') - 1) + '/';
            opening.clear();
            keySeen = false;
            ended = true;
        } else if (const auto key = commentedKey.match(line); key.hasMatch()) {
            said[(section + key.captured(1)).toStdString()] = (opening + last).toStdString();
            keySeen = ended = true;
        } else if (line.startsWith(';')) {
            // Clearing is put off until the next block begins, so that two keys in a row under one
            // comment both get its words.
            if (std::exchange(ended, false))
                last.clear();
            last += ' ' + line.mid(1).trimmed();
        } else {
            // A blank line sets a section's opening words apart from its first key's.
            if (!keySeen)
                opening += std::exchange(last, {});
            ended = true;
        }
    }
    ASSERT_FALSE(said.empty());
    for (const auto& key : configKeys()) {
        // Indexing the map gives an empty text for a key that the example leaves out, so the
        // expectation fails with the key's name.
        EXPECT_THAT(said[std::string(key.name)],
                    testing::HasSubstr(std::string("must be ") + key.form.description))
            << key.name;
    }
}

TEST(ConfigFile, CommentsOfEitherKindAreSkippedAndAnAddressKeepsItsSigns)
{
    // The text starts with a UTF-8 byte order mark and ends its lines in CRLF. Comment signs after
    // a blank start a comment here, while those inside the social address, with no blank before
    // them, belong to the value.
    const auto config = parseConfig("\xEF\xBB\xBF# Mine\r\n"
                                    "[hosts] ; two\r\n"
                                    "#tides = example.com\r\n"
                                    "maker = \"example.org\" # for now\r\n"
                                    "[pages]\r\n"
                                    "social = https://example.org/a;b=1,2#c\r\n");
    ASSERT_TRUE(config) << config.error().message;
    EXPECT_EQ(config->tidesHost, Config().tidesHost);
    EXPECT_EQ(config->makerHost, "example.org");
    EXPECT_EQ(config->socialPage, "https://example.org/a;b=1,2#c");
}

TEST(ConfigFile, AFaultNamesItsKeyAndNeverItsValue)
{
    // Where "secret" occurs it stands for what a user typed, so no message may contain it. 65536
    // is one more than the largest port number.
    const std::pair<const char*, const char*> cases[] = {
        {"[hosts]\nmakr = example.org", "unknown key hosts/makr"},
        {"[hosts]\nwind = secret:65536", "hosts/wind must be"},
        {"[hosts]\nmaker = ftp://secret", "hosts/maker must be"},
        {"[keys]\nobservations = secret", "keys/observations must be"},
        {"[pages]\nprobe = secret.org", "pages/probe must be"},
        {"[hosts]\nsecret", "line 2: not a"},
    };
    for (const auto& [text, message] : cases) {
        const TemporaryFolder folder;
        const auto config = readConfigFile(QString::fromStdString(folder.write("bad.ini", text)));
        ASSERT_FALSE(config) << text;
        EXPECT_THAT(config.error().message, testing::HasSubstr(message));
        EXPECT_THAT(config.error().message, testing::Not(testing::HasSubstr("secret")));
    }
}

} // namespace
} // namespace nautelo::test
