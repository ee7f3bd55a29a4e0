#include "ServerUri.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace arc;

TEST(ServerUriTest, ReadsTheFormsLibpqDocuments)
{
    auto u = ServerUri::parse("postgresql://pat:s%40cret@db.shop.example:5433/arc%20certs?sslmode=require");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->user, "pat");
    EXPECT_EQ(u->password, "s@cret");
    EXPECT_EQ(u->host, "db.shop.example");
    EXPECT_EQ(u->port, 5433);
    EXPECT_EQ(u->dbname, "arc certs");
    EXPECT_EQ(u->connectOptions(), "sslmode='require'");
    EXPECT_EQ(u->display(), "postgresql://pat@db.shop.example:5433/arc certs") << "never the password";

    // A Unix socket folder and port as query parameters, which win.
    u = ServerUri::parse("postgresql://arc@/arc?host=/run/arc%20sock&port=5434");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->host, "/run/arc sock");
    EXPECT_EQ(u->port, 5434);
    EXPECT_EQ(u->dbname, "arc");
    EXPECT_EQ(u->display(), "postgresql://arc@/arc?host=/run/arc sock&port=5434");

    u = ServerUri::parse("postgres://[::1]:6000/x?user=ops&options=-csearch_path%3Dshop");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->host, "::1");
    EXPECT_EQ(u->port, 6000);
    EXPECT_EQ(u->user, "ops");
    EXPECT_EQ(u->connectOptions(), "options='-csearch_path=shop'");

    u = ServerUri::parse("postgresql://");
    ASSERT_TRUE(u) << "every part may be left to libpq's defaults";
    EXPECT_TRUE(u->host.isEmpty());
    EXPECT_EQ(u->port, 0);
}

// What is not a server address is refused with a reason; a malformed URI
// is named in messages, and its fault said, without any piece of its
// password, wherever the password stands and whatever it holds that breaks
// the URI apart.
TEST(ServerUriTest, AMalformedUriIsRefusedAndNamedWithoutItsPassword)
{
    EXPECT_TRUE(ServerUri::isUri("PostgreSQL://h/db"));
    EXPECT_FALSE(ServerUri::isUri("/srv/arc/data/"));
    QString why;
    EXPECT_FALSE(ServerUri::parse("/srv/arc/", &why));
    EXPECT_FALSE(why.isEmpty());
    const QStringList pieces = {"Hunter", "Tiger", "Lion"};
    for (const char *bad : {"postgresql://h/db?port=x", "postgresql://h/db?sslmode",
                            "postgresql://pat:Hunter/Tiger&Lion@db:99999/arc", "postgresql://pat:Hunter/Tiger&Lion@db/arc",
                            "postgresql://pat:Hunter?Tiger&Lion@db/arc", "postgresql://pat:HunterTigerLion@[::1/arc",
                            "postgresql://db/arc?sslmode&password=Hunter", "postgresql://db/arc?password=Hunter&Tiger&Lion",
                            "postgresql://db:5x/arc?password=HunterTigerLion"}) {
        why.clear();
        EXPECT_FALSE(ServerUri::parse(bad, &why)) << bad;
        EXPECT_FALSE(why.isEmpty()) << bad;
        const QString shown = ServerUri::withoutPassword(bad);
        EXPECT_TRUE(shown.startsWith("postgresql://")) << shown.toStdString();
        for (const QString &piece : pieces) {
            EXPECT_FALSE(shown.contains(piece)) << shown.toStdString();
            EXPECT_FALSE(why.contains(piece)) << bad << ": " << why.toStdString();
        }
    }
    EXPECT_EQ(ServerUri::withoutPassword("postgresql://pat:secret@db:5433/arc"), "postgresql://pat@db:5433/arc");
    EXPECT_EQ(ServerUri::withoutPassword("/srv/arc/data/"), "/srv/arc/data/") << "a folder is named as it is";
}
