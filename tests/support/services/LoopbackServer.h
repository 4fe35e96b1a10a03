#pragma once

#include "settings/Config.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nautelo::test {

struct Request {
    std::string method;
    std::string path;
    /// The path and the query, as they were sent.
    std::string target;
    std::map<std::string, std::string> query;
    std::string contentType;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
};

/// Holds a reply back and lets its bytes go only as a test says, so that they come when the test's
/// own clock says and never several steps at once.
class Valve {
public:
    /// Lets that many more bytes go.
    void open(std::size_t bytes);
    /// Waits until some of the bytes from `offset` on may go, and tells how many. None when the
    /// test has let none go for some seconds.
    std::size_t wait(std::size_t offset);

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    std::size_t m_allowed = 0;
};

struct Response {
    std::string body;
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::map<std::string, std::string> headers;
    /// Sends the body in chunks, without announcing its length.
    bool chunked = false;
    /// Sends the body a byte at a time, this long apart, as over a link that barely holds.
    std::chrono::milliseconds pace{};
    /// Sends the body only as fast as this lets it.
    std::shared_ptr<Valve> valve;
};

/// A real web server on 127.0.0.1. A path that nothing serves answers 404.
class LoopbackServer {
public:
    enum class Transport { Plain, Tls };
    /// Runs on one of the server's threads.
    using Handler = std::function<Response(const Request&)>;

    explicit LoopbackServer(Transport transport = Transport::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:port", or its https form.
    std::string origin() const;
    /// The self-signed certificate of a TLS server, in PEM form.
    const std::string& certificate() const;

    // A path that ends with "*" stands for all that begin so. Serving a path again replaces it.
    void serve(const std::string& path, std::string body);
    void respond(const std::string& path, Response response);
    void handle(const std::string& path, Handler handler);
    void fail(const std::string& path, int status = 500);

    /// Keeps requests for the path waiting, without a byte, until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    /// The requests that have arrived for the path, oldest first.
    std::vector<Request> requests(const std::string& path = "*") const;
    /// The bytes of body that the replies to them have carried, before any compression.
    std::size_t bodyBytes(const std::string& path = "*") const;
    void forgetRequests();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A file as a static web server gives it: with an "ETag" and a "Last-Modified", and a 304 without
/// a body to a request that sends either back while the file is the same. Without an ETag of its
/// own, the file's is made from its body.
LoopbackServer::Handler staticFile(std::string body, std::string lastModified,
                                   std::string etag = {});

/// Settings that send every request to that server, with made-up service keys.
Config loopbackConfig(const LoopbackServer& server);

/// The probe page's path in those settings.
inline constexpr const char* probePath = "/probe";

/// An origin on this machine where nothing listens.
inline constexpr const char* deadOrigin = "http://127.0.0.1:1";

/// The text of a settings file that says just that.
std::string iniText(const Config& config);

} // namespace nautelo::test
