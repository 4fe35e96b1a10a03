// Computes the packaged sun and tide tables, and prints any port's tides for checking.

#include "TableWriter.h"
#include "common/Numbers.h"
#include "tides/TideRun.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace nautelo;

namespace {

constexpr const char* usage = "usage: tide_tables --print PORT YEAR\n"
                              "       tide_tables --write LAST_YEAR";

/// The packaged assets beside this program, which hold the constants and take the tables.
std::filesystem::path assetsFolder()
{
    // The link names the running program itself, so the assets are found from any working
    // directory. It exists on Linux only, and read_symlink throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path()
           / "../share/nautelo/assets";
}

Status print(std::string_view tideData, std::string_view portName, int year)
{
    const auto port = parseXmlData(tideData, portName);
    const auto run =
        port ? tideRun(*port, makeDate(year, 1, 1), makeDate(year, 12, 31)) : port.error();
    if (!run)
        return run.error();
    for (const auto& [day, tides] : *run) {
        for (const auto& [kind, point] : tides) {
            // The year can be taken from the argument because the run spans that year alone.
            // Months count from 0, hence the 1 added.
            std::cout << year << '-' << leadingZero(monthIndex(day) + 1) << '-'
                      << leadingZero(dayOfMonth(day)) << ',' << clockText(point.time) << ','
                      << (kind == Extreme::Kind::High ? "HW" : "LW") << ','
                      << fixedDecimal(point.metres, 2) << '\n';
        }
    }
    return Done{};
}

Status write(std::string_view tideData, int lastYear)
{
    const Date last = makeDate(lastYear, 12, 31);
    // The sun table goes first, and its failure stops the work before the tides. If the tides
    // fail, the new sun table stays.
    if (auto sun = writeSunTable(assetsFolder() / "soleil.xml", last); !sun)
        return sun;
    return writeTideTimes(assetsFolder() / "horaires3.xml", tideData, last);
}

Status run(const std::vector<std::string_view>& arguments)
{
    // The year is the last argument in both forms, so it is checked once for both. The test for an
    // empty list comes first because back() needs an element.
    const auto year = arguments.empty() ? std::nullopt : parseInteger(arguments.back());
    if (!year || *year < 1900 || *year > 2200)
        return Error{usage};

    std::ostringstream tideData;
    // An empty file fails here too, as no characters are inserted.
    if (!(tideData << std::ifstream(assetsFolder() / "tide_data.xml").rdbuf()))
        return Error{"cannot read tide_data.xml"};

    // The view points into the stream's own buffer, so the stream must outlive the call and stay
    // unchanged during it.
    if (arguments.size() == 3 && arguments[0] == "--print")
        return print(tideData.view(), arguments[1], *year);
    if (arguments.size() == 2 && arguments[0] == "--write")
        return write(tideData.view(), *year);
    return Error{usage};
}

} // namespace

int main(int argc, char** argv)
{
    const Status status = run({argv + 1, argv + argc});
    if (!status)
        std::cerr << status.error().message << '\n';
    return status ? EXIT_SUCCESS : EXIT_FAILURE;
}
