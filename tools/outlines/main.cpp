// Usage: reserve-outlines TABLE.csv OUTPUT.geojson OUTPUT.js [LIMITS.geojson]
// Writes the reserves' outlines for the app and for the map page: the official limits when a file
// of them is named, and the table's boxes otherwise.

#include "Outlines.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace nautelo;

namespace {

// Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is an
// error just as a missing one is.
Result<std::string> readFile(const std::string& path)
{
    std::ostringstream text;
    if (!(text << std::ifstream(path).rdbuf()))
        return Error{"cannot read " + path};
    return text.str();
}

// The flush comes before the test, so that a full disk shows up here and not in the destructor,
// which would report nothing.
Status writeFile(const std::string& path, const std::string& text)
{
    if (!(std::ofstream(path) << text << std::flush))
        return Error{"cannot write " + path};
    return Done{};
}

Result<std::vector<Feature>> outlines(const std::string& tablePath, const std::string& limitsPath)
{
    const auto table = readFile(tablePath);
    auto approximate = table ? parseReserveTable(*table) : table.error();
    // Without a path for the limits, the table's own outlines are the answer; a faulty table is
    // returned as its error.
    if (!approximate || limitsPath.empty())
        return approximate;
    const auto text = readFile(limitsPath);
    auto limits = text ? parseFeatures(*text) : text.error();
    return limits ? withOfficialLimits(std::move(*approximate), std::move(*limits)) : limits;
}

Status run(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 3 || arguments.size() > 4)
        return Error{"expected TABLE.csv OUTPUT.geojson OUTPUT.js [LIMITS.geojson]"};
    // All the input is read and checked before an output is opened, so faulty input leaves earlier
    // outputs as they were.
    const auto features = outlines(arguments[0], arguments.size() == 4 ? arguments[3] : "");
    if (!features)
        return features.error();
    const auto geoJson = writeFeatures(*features);
    auto written = writeFile(arguments[1], geoJson + '\n');
    // JSON is also a valid JavaScript expression, so the same text serves both files. The script
    // is written only once the first file has succeeded.
    return written ? writeFile(arguments[2], "const reserves = " + geoJson + ";\n") : written;
}

} // namespace

int main(int argc, char** argv)
{
    const auto outcome = run({argv + 1, argv + argc});
    if (!outcome)
        std::cerr << "reserve-outlines: " << outcome.error().message << '\n';
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}
