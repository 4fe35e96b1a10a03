#include "support/services/LoopbackServer.h"

#include <httplib.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>

namespace nautelo::test {
namespace {

bool matches(const std::string& pattern, const std::string& path)
{
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                                  : path == pattern;
}

/// A server with a fresh certificate for 127.0.0.1, which is written to `pem`.
std::unique_ptr<httplib::Server> makeTlsServer(std::string& pem)
{
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                        EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from an hour ago until a day from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same, so the certificate vouches for itself and a client needs to
    // add only this one.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // Clients check an address against the alternative names, so the common name alone would not
    // do.
    const std::shared_ptr<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
        X509_EXTENSION_free);
    X509_add_ext(x509, names.get(), -1);
    // The signature covers all that is set above, so nothing may be changed after it.
    X509_sign(x509, key.get(), EVP_sha256());

    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), x509);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    pem.assign(bytes, size);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

void write(const Response& response, httplib::Response& wire)
{
    wire.status = response.status;
    for (const auto& [name, value] : response.headers)
        wire.set_header(name, value);
    // Providers, unlike plain content, are sent as they are, never compressed if they have a
    // length.
    const auto body = std::make_shared<std::string>(response.body);
    if (response.valve) {
        wire.set_content_provider(
            body->size(), response.contentType,
            [body, valve = response.valve](size_t offset, size_t length, auto& sink) {
                // With 40 bytes let through of a body of 100, the first call sends up to 40 and
                // the next waits at offset 40. If the wait gives up with 0, the provider returns
                // false and the reply breaks off unfinished.
                const auto bytes = std::min(valve->wait(offset), length);
                return bytes > 0 && sink.write(body->data() + offset, bytes);
            });
    } else if (response.pace > std::chrono::milliseconds()) {
        wire.set_content_provider(body->size(), response.contentType,
                                  [body, pace = response.pace](size_t offset, size_t, auto& sink) {
                                      // One byte for each call: a body of 20 bytes at a pace of 10
                                      // ms takes at least 200 ms.
                                      std::this_thread::sleep_for(pace);
                                      return sink.write(body->data() + offset, 1);
                                  });
    } else if (response.chunked) {
        wire.set_chunked_content_provider(response.contentType, [body](size_t, auto& sink) {
            sink.write(body->data(), body->size());
            sink.done();
            return true;
        });
    } else if (!body->empty()) {
        wire.set_content_provider(body->size(), response.contentType,
                                  [body](size_t offset, size_t length, auto& sink) {
                                      return sink.write(body->data() + offset, length);
                                  });
    }
}

} // namespace

void Valve::open(std::size_t bytes)
{
    const std::scoped_lock lock(m_mutex);
    m_allowed += bytes;
    m_opened.notify_all();
}

std::size_t Valve::wait(std::size_t offset)
{
    std::unique_lock lock(m_mutex);
    // The condition also covers an opening that came before the wait. The time limit keeps a valve
    // that nobody opens from holding its server thread for good.
    m_opened.wait_for(lock, std::chrono::seconds(10), [&] { return m_allowed > offset; });
    return m_allowed > offset ? m_allowed - offset : 0;
}

struct LoopbackServer::State {
    Response answer(const Request& request)
    {
        std::unique_lock lock(mutex);
        // Logged before any waiting, so a test can see that a held request has arrived.
        log.push_back(request);
        // The answer is the one in force when the request arrived; the longest pattern wins.
        Handler handler = [](const Request&) { return Response{"not found", 404}; };
        std::size_t longest = 0;
        for (const auto& [pattern, candidate] : handlers) {
            if (matches(pattern, request.path) && pattern.size() > longest) {
                longest = pattern.size();
                handler = candidate;
            }
        }
        released.wait(lock, [&] {
            return std::ranges::none_of(held,
                                        [&](auto& one) { return matches(one, request.path); });
        });
        // The handler is a copy and runs unlocked, so it may take its time or call the server's
        // own methods without blocking other requests. Several threads may be in the same handler
        // at once.
        lock.unlock();
        Response response = handler(request);
        lock.lock();
        // Noted before the body goes out, so this is the length meant to be sent, even if the
        // client leaves halfway.
        sent.emplace_back(request.path, response.body.size());
        return response;
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::string certificate;
    std::thread thread;

    // Guards the handlers, the holds and both logs. The origin and the certificate need no lock,
    // being set before the server's thread starts and left alone after.
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Handler> handlers;
    std::set<std::string> held;
    std::vector<Request> log;
    /// The path of each reply and the length of its body.
    std::vector<std::pair<std::string, std::size_t>> sent;
};

LoopbackServer::LoopbackServer(Transport transport)
    : m_state(std::make_unique<State>())
{
    // A client that hangs up during a reply would otherwise end the whole test process. This stays
    // in force after the server is gone.
    std::signal(SIGPIPE, SIG_IGN);
    const bool tls = transport == Transport::Tls;
    m_state->server =
        tls ? makeTlsServer(m_state->certificate) : std::make_unique<httplib::Server>();
    httplib::Server& server = *m_state->server;

    const auto route = [this](const httplib::Request& in, httplib::Response& out) {
        std::map<std::string, std::string> headers;
        // Header names ignore case, so handlers look them up in lower case. Of a repeated header,
        // the last value stays.
        for (const auto& [name, value] : in.headers) {
            std::string lower = name;
            std::ranges::transform(lower, lower.begin(),
                                   [](unsigned char c) { return std::tolower(c); });
            headers[lower] = value;
        }
        write(m_state->answer({in.method,
                               in.path,
                               in.target,
                               {in.params.begin(), in.params.end()},
                               in.get_header_value("Content-Type"),
                               in.body,
                               std::move(headers)}),
              out);
    };
    server.Get(".*", route).Post(".*", route);
    // A held, paced or valve-bound reply keeps its thread busy meanwhile, so the pool needs room
    // for many of them beside ordinary requests.
    server.new_task_queue = [] { return new httplib::ThreadPool(24); };
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

    const int port = server.bind_to_any_port("127.0.0.1");
    m_state->origin = (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server is listening, so that a stop soon afterwards finds it running.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Holds go first: a request still waiting on one would keep its pool thread busy, and the
        // join below would not return.
        const std::scoped_lock lock(m_state->mutex);
        m_state->held.clear();
    }
    m_state->released.notify_all();
    m_state->server->stop();
    m_state->thread.join();
}

std::string LoopbackServer::origin() const
{
    return m_state->origin;
}

const std::string& LoopbackServer::certificate() const
{
    return m_state->certificate;
}

void LoopbackServer::serve(const std::string& path, std::string body)
{
    respond(path, {std::move(body)});
}

void LoopbackServer::respond(const std::string& path, Response response)
{
    handle(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::handle(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(m_state->mutex);
    // Replaces an earlier handler of the same pattern. A request that has already chosen its
    // handler keeps the old one.
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::fail(const std::string& path, int status)
{
    respond(path, {"error", status});
}

void LoopbackServer::hold(const std::string& path)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->held.insert(path);
}

void LoopbackServer::release(const std::string& path)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->held.erase(path);
    m_state->released.notify_all();
}

std::vector<Request> LoopbackServer::requests(const std::string& path) const
{
    const std::scoped_lock lock(m_state->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(m_state->log, std::back_inserter(found),
                         [&](const Request& request) { return matches(path, request.path); });
    return found;
}

std::size_t LoopbackServer::bodyBytes(const std::string& path) const
{
    const std::scoped_lock lock(m_state->mutex);
    std::size_t bytes = 0;
    for (const auto& [servedPath, length] : m_state->sent) {
        if (matches(path, servedPath))
            bytes += length;
    }
    return bytes;
}

void LoopbackServer::forgetRequests()
{
    // A request still being answered at this moment adds its reply's length afterwards.
    const std::scoped_lock lock(m_state->mutex);
    m_state->log.clear();
    m_state->sent.clear();
}

LoopbackServer::Handler staticFile(std::string body, std::string lastModified, std::string etag)
{
    if (etag.empty())
        etag = '"' + std::to_string(std::hash<std::string>()(body)) + '"';
    return [=](const Request& request) {
        const auto sent = [&](const char* name) {
            const auto header = request.headers.find(name);
            return header == request.headers.end() ? std::string() : header->second;
        };
        // An "If-None-Match" decides alone when there is one.
        const bool same = sent("if-none-match").empty() ? sent("if-modified-since") == lastModified
                                                        : sent("if-none-match") == etag;
        Response response{same ? std::string() : body, same ? 304 : 200, "application/xml"};
        response.headers = {{"ETag", etag}, {"Last-Modified", lastModified}};
        return response;
    };
}

Config loopbackConfig(const LoopbackServer& server)
{
    Config config;
    for (const auto host :
         {&Config::makerHost, &Config::relayHost, &Config::tidesHost, &Config::windHost,
          &Config::marineWeatherHost, &Config::weatherSiteHost, &Config::observationsHost})
        config.*host = server.origin();
    config.probePage = server.origin() + probePath;
    config.marineWeatherKey = std::string(31, 'w');
    config.observationsKey = std::string(32, 'a');
    return config;
}

std::string iniText(const Config& config)
{
    std::string text;
    for (const ConfigKey& key : configKeys()) {
        const std::string name(key.name);
        // A name "a/b" becomes the section [a] and the key b. The section line is written again
        // for each key, even when neighbours share it.
        const auto slash = name.find('/');
        text += '[' + name.substr(0, slash) + "]\n" + name.substr(slash + 1) + " = \""
                + config.*key.member + "\"\n";
    }
    return text;
}

} // namespace nautelo::test
