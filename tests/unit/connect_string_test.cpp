// Direct connect strings versus net service names.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "connect/connect_string.h"

namespace {

using vsk::ConnectTarget;
using Opt = std::optional<std::string>;

struct Case {
    const char *text;
    int direct;
    Opt host, port, dbname;
};

void PrintTo(const Case &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class ConnectString : public ::testing::TestWithParam<Case> {};

TEST_P(ConnectString, SplitsDirectFormsAndLeavesNamesAlone) {
    const Case &c = GetParam();
    ConnectTarget t;
    t.host = "stale";  // cleared first
    ASSERT_EQ(vsk::parse_connect_str(c.text, 0, &t), c.direct) << c.text;
    EXPECT_EQ(t.host, c.host) << c.text;
    EXPECT_EQ(t.port, c.port) << c.text;
    EXPECT_EQ(t.dbname, c.dbname) << c.text;
    EXPECT_FALSE(t.uri);
    EXPECT_FALSE(t.uriMode);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ConnectString,
    ::testing::Values(Case{"db1:5444/sales", 1, "db1", "5444", "sales"},
                      Case{"//db1:5444/sales", 1, "db1", "5444", "sales"},
                      Case{"dbhost:5555/sales", 1, "dbhost", "5555", "sales"},
                      // Empty parts stay empty: only unset fields get defaults.
                      Case{":/", 1, "", "", ""},
                      Case{"//db1", 1, "db1", "", ""},
                      Case{"//db1/sales", 1, "db1", "", "sales"},
                      Case{"//db1:5444", 1, "db1", "5444", ""},
                      Case{"//", 1, "", "", ""},
                      // Net service names.
                      Case{"db1", 0, {}, {}, {}},
                      Case{"db1:5444", 0, {}, {}, {}},
                      Case{"sales.world", 0, {}, {}, {}},
                      Case{"db1/sales", 0, {}, {}, {}},
                      Case{"", 0, {}, {}, {}},
                      // A colon after the slash is no port.
                      Case{"db1/sales:5444", 0, {}, {}, {}},
                      Case{"//db1/sales:5444", 0, {}, {}, {}}));

TEST(ConnectStringUri, IsHandedOverWhole) {
    for (const char *uri : {"postgresql://u:p@db1:5444/sales?sslmode=require", "postgres://db1"}) {
        ConnectTarget t;
        ASSERT_EQ(vsk::parse_connect_str(uri, 0, &t), 1);
        EXPECT_EQ(t.uri, Opt(uri));
        EXPECT_TRUE(t.uriMode);
        EXPECT_FALSE(t.host);
        EXPECT_FALSE(t.port);
        EXPECT_FALSE(t.dbname);
    }
    ConnectTarget t;
    EXPECT_EQ(vsk::parse_connect_str(nullptr, 0, &t), 0);
}

TEST(ConnectStringUri, TracesWithoutPasswords) {
    const std::pair<const char *, const char *> cases[] = {
        {"postgresql://u:s3cr@t@db1:5444/sales", "postgresql://u:***@db1:5444/sales"},
        {"postgresql://u:pw@db1/x?sslmode=require&password=pw2&a=b",
         "postgresql://u:***@db1/x?sslmode=require&password=***&a=b"},
        {"postgres://db1/x?password=only", "postgres://db1/x?password=***"},
        {"postgresql://u@db1:1/x", "postgresql://u@db1:1/x"},
        {"postgresql://db1:5432/x?user=u", "postgresql://db1:5432/x?user=u"},
        {"postgresql:///x?host=/tmp/s@ck", "postgresql:///x?host=/tmp/s@ck"},
    };
    for (const auto &[uri, shown] : cases) EXPECT_EQ(vsk::uri_for_trace(uri), shown) << uri;
}

}  // namespace

#include "connect/server_connection.h"

namespace {

TEST(ServerRelease, PacksVersionNumbers) {
    EXPECT_EQ(vsk::pack_server_version(150004), 0x0F004000u);
    EXPECT_EQ(vsk::pack_server_version(160001), 0x10001000u);
    EXPECT_EQ(vsk::pack_server_version(120022), 0x0C016000u);
    // Before 10 the middle number was the minor release.
    EXPECT_EQ(vsk::pack_server_version(90624), 0x09618000u);
}

}  // namespace
