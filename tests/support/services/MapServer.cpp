/*
 * Answers the map's requests on a loopback server from two sources: the packaged site's files,
 * read from disk at each request, and zip archives built in memory from the requested name alone.
 * The archive builder can also store symbolic links, which the tile answers do not use.
 */
#include "support/services/MapServer.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace nautelo::test {
namespace {

Response siteFile(const std::filesystem::path& path)
{
    static const std::map<std::string, std::string> types{
        {".html", "text/html"}, {".css", "text/css"}, {".js", "text/javascript"}};
    std::ostringstream bytes;
    // The insertion fails when it copies no byte, so an empty file answers 404 just like a missing
    // one.
    if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf()))
        return {"not found", 404};
    const auto type = types.find(path.extension());
    return {bytes.str(), 200, type == types.end() ? "image/png" : type->second};
}

/// "14_003.zip" holds "14/003/0.png", a tile far from New Caledonia that is never drawn.
Response tileArchive(const Request& request)
{
    const std::string name = std::filesystem::path(request.path).stem();
    const auto underscore = name.find('_');
    if (underscore == std::string::npos)
        return {"not found", 404};
    const auto tile = name.substr(0, underscore) + '/' + name.substr(underscore + 1) + "/0.png";
    return {zipArchive({{tile, "tile of " + name}}), 200, "application/zip"};
}

} // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries)
{
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its reference to the buffer; this second one keeps the written
    // bytes readable until the free below.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const auto& entry : entries) {
        // The zero leaves the text with the caller: libzip reads it while closing, so the entries
        // must outlive that call.
        auto* content = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        const auto index = zip_file_add(zip, entry.name.c_str(), content, 0);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);
        // Unix keeps a file's mode in the upper 16 bits of these attributes.
        if (entry.isLink)
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777U) << 16);
    }
    zip_close(zip);

    zip_stat_t written;
    zip_source_stat(buffer, &written);
    std::string bytes(written.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

void serveMaps(LoopbackServer& server, const std::string& siteFolder)
{
    server.handle("/maps/*", [siteFolder](const Request& request) {
        // The path is appended to the folder as it came, so two dots anywhere in it are refused.
        if (request.path.find("..") != std::string::npos)
            return Response{"not found", 404};
        return siteFile(siteFolder + request.path);
    });
    server.handle(tileArchivesPath, tileArchive);
    server.respond(signInPath, {"{}", 200, "application/json"});
}

} // namespace nautelo::test
