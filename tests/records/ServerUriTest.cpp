#include "ServerUri.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace arc;

// User, password, host, port, database, options, and the name shown (never with the password).
TEST(ServerUriTest, ReadsTheFormsLibpqDocuments)
{
    const struct {
        const char *uri;
        QStringList read;
    } cases[] = {
        {"postgresql://pat:s%40cret@db.shop.example:5433/arc%20certs?sslmode=require",
         {"pat", "s@cret", "db.shop.example", "5433", "arc certs", "sslmode='require'",
          "postgresql://pat@db.shop.example:5433/arc certs"}},
        // A Unix socket folder and port as query parameters, which win.
        {"postgresql://arc@/arc?host=/run/arc%20sock&port=5434",
         {"arc", "", "/run/arc sock", "5434", "arc", "", "postgresql://arc@/arc?host=/run/arc sock&port=5434"}},
        {"postgres://[::1]:6000/x?user=ops&options=-csearch_path%3Dshop",
         {"ops", "", "::1", "6000", "x", "options='-csearch_path=shop'", "postgresql://ops@[::1]:6000/x"}},
        // Every part may be left to libpq's defaults.
        {"postgresql://", {"", "", "", "0", "", "", "postgresql:///"}},
    };
    for (const auto &c : cases) {
        const auto u = ServerUri::parse(c.uri);
        ASSERT_TRUE(u) << c.uri;
        EXPECT_EQ(QStringList({u->user, u->password, u->host, QString::number(u->port), u->dbname, u->connectOptions(),
                               u->display()}),
                  c.read)
            << c.uri;
    }
}

// Whatever the password holds that breaks the URI apart, no piece of it is shown.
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
