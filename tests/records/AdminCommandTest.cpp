// arc8130-admin on either kind of data source: a signature bitmap put
// where the signatories panel lists it, and a password reset, by a server
// URI as by a folder.

#include "DataFolder.h"
#include "Passwords.h"
#include "StoredFiles.h"
#include "TestServer.h"

#include <QDir>
#include <QProcess>

namespace {

using arc::DataFolder;

class AdminCommandTest : public DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(DataFolder::create(source()).ok());
    }
    static int run(const QStringList &args, const QByteArray &input = {})
    {
        QProcess p;
        p.start(QStringLiteral(ADMIN_EXE), args);
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.exitCode();
    }
    // The bitmaps the signatories panel would list.
    QByteArray signature(DataFolder &data, const QString &name)
    {
        if (!onServer())
            return readFile(source() + name);
        QByteArray bytes;
        EXPECT_TRUE(arc::StoredFiles::read(data.reference(), name, bytes).ok()) << name.toStdString();
        return bytes;
    }
};

} // namespace

TEST_P(AdminCommandTest, ASignatureBitmapIsAddedOnceAndNeverReplaced)
{
    // The bitmap comes from a folder of its own, never the data folder.
    const QString in = folder() + "scanned/";
    ASSERT_TRUE(QDir().mkpath(in));
    const QByteArray ink("BM\0\x01\xff ink", 9);
    writeFile(in + "pat.bmp", ink);
    EXPECT_EQ(run({"add-signature", source(), in + "pat.bmp"}), 0);
    writeFile(in + "pat.bmp", "BM another");
    EXPECT_EQ(run({"add-signature", source(), in + "pat.bmp"}), 1) << "a name in use";
    writeFile(in + "pat.png", "PNG");
    EXPECT_EQ(run({"add-signature", source(), in + "pat.png"}), 2) << "not listed by the panel";
    EXPECT_EQ(run({"add-signature", source(), in + "none.bmp"}), 1);

    DataFolder data;
    ASSERT_TRUE(data.open(source()).ok());
    EXPECT_EQ(signature(data, "pat.bmp"), ink);
    if (onServer()) {
        EXPECT_EQ(arc::StoredFiles::names(data.reference(), ".bmp"), QStringList{"pat.bmp"});
    }
}

// The shop's way back in: a new password for one signatory, by name;
// unknown or doubled names and empty passwords change nothing.
TEST_P(AdminCommandTest, APasswordIsResetByTheSourcesName)
{
    {
        DataFolder data;
        ASSERT_TRUE(data.open(source()).ok());
        ASSERT_TRUE(data.reference()
                        .exec("INSERT INTO \"Agents\" (\"Name\", \"Password\") VALUES ('Pat Doe', 'forgotten'), "
                              "('Lee Roe', 'forgotten'), ('Twin', 'a'), ('Twin', 'b')")
                        .ok());
    }
    EXPECT_EQ(run({"reset-password", source(), "Pat Doe"}, "n3w-Pass\n"), 0);
    // Piped from a file written on Windows: the line end is no part of it.
    EXPECT_EQ(run({"reset-password", source(), "Lee Roe"}, "fr0m-Windows\r\n"), 0);
    EXPECT_NE(run({"reset-password", source(), "Nobody"}, "x\n"), 0);
    EXPECT_NE(run({"reset-password", source(), "Pat Doe"}, "\n"), 0);
    EXPECT_NE(run({"reset-password", source(), "Twin"}, "x\n"), 0);
    EXPECT_NE(run({"reset-password", source()}, "x\n"), 0);

    DataFolder data;
    ASSERT_TRUE(data.open(source()).ok());
    const auto stored = [&](const char *name) {
        return data.reference()
            .scalar("SELECT \"Password\" FROM \"Agents\" WHERE \"Name\" = ? ORDER BY \"Password\"", {name})
            .toString();
    };
    EXPECT_EQ(arc::Passwords::verify(stored("Pat Doe"), "n3w-Pass"), arc::Passwords::Verdict::Right);
    EXPECT_EQ(arc::Passwords::verify(stored("Lee Roe"), "fr0m-Windows"), arc::Passwords::Verdict::Right);
    EXPECT_EQ(stored("Twin"), "a");
    EXPECT_EQ(data.reference().scalar("SELECT count(*) FROM \"Agents\" WHERE \"Password\" = 'b'").toInt(), 1);
}

ARC_ON_BOTH_ENGINES(AdminCommandTest);

// A mistyped server URI is refused by every command without echoing its
// password.
using AdminCommands = TempFolderTest;

TEST_F(AdminCommands, AMalformedUriIsRefusedWithoutItsPassword)
{
    writeFile(folder() + "pat.bmp", "BM ink");
    const QString bad = "postgresql://pat:Hunter2@db.shop.example:99999/arc";
    for (const auto &[exe, args] : std::initializer_list<std::pair<const char *, QStringList>>{
             {ADMIN_EXE, {"reset-password", bad, "Pat Doe"}},
             {ADMIN_EXE, {"add-signature", bad, folder() + "pat.bmp"}},
             {VERIFY_EXE, {QStringLiteral(ADMIN_EXE), bad}}}) {
        QProcess p;
        p.start(QString::fromUtf8(exe), args);
        p.write("n3w-Pass\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        EXPECT_NE(p.exitCode(), 0) << args.first().toStdString();
        EXPECT_TRUE(said.contains("db.shop.example")) << said.toStdString();
        EXPECT_FALSE(said.contains("Hunter2")) << said.toStdString();
    }
}
