#include "connect/connect_string.h"

#include <cstring>
#include <string_view>

namespace vsk {

int parse_connect_str(const char *text, std::size_t, ConnectTarget *target) {
    *target = ConnectTarget{};
    if (!text) return 0;
    std::string_view s(text);
    if (s.starts_with("postgresql://") || s.starts_with("postgres://")) {
        target->uri = std::string(s);
        target->uriMode = true;
        return 1;
    }
    const bool slashes = s.starts_with("//");
    if (slashes) s.remove_prefix(2);
    const std::size_t colon = s.find(':');
    const std::size_t slash = s.find('/');

    if (colon != std::string_view::npos && slash != std::string_view::npos) {
        if (colon > slash) return 0;
        target->host = std::string(s.substr(0, colon));
        target->port = std::string(s.substr(colon + 1, slash - colon - 1));
        target->dbname = std::string(s.substr(slash + 1));
        return 1;
    }
    if (!slashes) return 0;
    if (colon != std::string_view::npos) {
        target->host = std::string(s.substr(0, colon));
        target->port = std::string(s.substr(colon + 1));
        target->dbname = std::string();
        return 1;
    }
    target->host = std::string(s.substr(0, slash));
    target->port = std::string();
    target->dbname = slash == std::string_view::npos ? std::string() : std::string(s.substr(slash + 1));
    return 1;
}

std::string uri_for_trace(std::string_view uri) {
    std::string out(uri);
    // scheme://user:password@host...: the user part ends at the last '@' before the path.
    const std::size_t start = out.find("://");
    if (start != std::string::npos) {
        const std::size_t authority = start + 3;
        const std::size_t end = out.find_first_of("/?", authority);
        const std::size_t at = out.rfind('@', end);
        if (at != std::string::npos && at >= authority) {
            const std::size_t colon = out.find(':', authority);
            if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
        }
    }
    // ...?password=secret&...: up to the next '&'.
    for (std::size_t p = out.find('?'); p != std::string::npos; p = out.find('&', p + 1)) {
        constexpr std::string_view kKey = "password=";
        if (out.compare(p + 1, kKey.size(), kKey) != 0) continue;
        const std::size_t value = p + 1 + kKey.size();
        const std::size_t stop = out.find('&', value);
        out.replace(value, (stop == std::string::npos ? out.size() : stop) - value, "***");
    }
    return out;
}

}  // namespace vsk
