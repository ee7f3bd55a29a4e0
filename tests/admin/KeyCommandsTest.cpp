// arc8130-admin's commands on a data folder and on a server.

#include "Rows.h"
#include "CertificateInfo.h"
#include "KeyCommands.h"
#include "KeyFiles.h"
#include "SignatoryKeys.h"
#include "KeysOf.h"
#include "OpenedSource.h"
#include "Passwords.h"
#include "PdfSignature.h"
#include "ProgramRun.h"
#include "Revocations.h"
#include "SignatoryCommands.h"
#include "SigningFixture.h"
#include "SigningKeyState.h"
#include "SignaturesOf.h"
#include "CertificateRequest.h"
#include "OpenSslPointers.h"
#include "SigningRequests.h"

#include <QDir>
#include <QStandardPaths>
#include <openssl/x509v3.h>
#include "TestPaths.h"

using namespace arc;

namespace {

const QString kPat = QStringLiteral("Pat Doe");
const QString kPassphrase = QStringLiteral("shop passphrase");

// As another authority hands one out, for Pat, under "file-pw".
QByteArray pkcs12() { return signing::foreignPkcs12({.name = "Pat Doe", .serialNumber = "ARC-77"}, "file-pw"); }

class KeyCommandsTest : public OpenedSourceTest {
protected:
    void SetUp() override
    {
        OpenedSourceTest::SetUp();
        if (HasFatalFailure())
            return;
        // Lee's password is still kept in plain text, as an earlier version kept it.
        for (const auto &[name, password, approval] : {std::tuple{kPat, Passwords::hash("pat-pw"), "ARC-77"},
                                                       std::tuple{QStringLiteral("Lee Roe"), QStringLiteral("lee-pw"), ""},
                                                       std::tuple{QStringLiteral("Twin"), QStringLiteral("a"), ""},
                                                       std::tuple{QStringLiteral("Twin"), QStringLiteral("b"), ""}})
            ASSERT_TRUE(data.reference()
                            .exec("INSERT INTO \"Agents\" (\"Name\", \"Password\", \"ApprovalNumber\") VALUES (?, ?, ?)",
                                  {name, password, QString::fromUtf8(approval)})
                            .ok());
        // The authority is named after the first organisation as the list sorts them.
        ASSERT_TRUE(data.reference()
                        .exec("INSERT INTO \"Organizations\" (\"Organization\") VALUES ('Zenith Overhaul'), ('Alpha Aero')")
                        .ok());
        // As the command line opens it: the rows just written are read.
        data.close();
        ASSERT_TRUE(data.open(source()).ok());
    }

    KeyStore::Found keyOf(const QString &name, StoredSigningKey &key)
    {
        return keysOf(data)->signingKey(signatoryRow(data.reference(), name), key, nullptr);
    }
    KeyStore::Found authority(StoredAuthority &stored) { return keysOf(data)->authority(stored, nullptr); }
    // The kept key opened with `password`, as sign-in opens it.
    CertificateInfo openedWith(const QString &name, const QString &password)
    {
        StoredSigningKey stored;
        EXPECT_EQ(keyOf(name, stored), KeyStore::Found::Yes) << name.toStdString();
        const SigningResult<SigningKey> key = SigningKey::open(stored, password);
        EXPECT_TRUE(key.ok()) << key.error().message.toStdString();
        return key.ok() ? CertificateInfo::of(key->certificate()) : CertificateInfo();
    }
};

// The program reads the passphrase, then the password, from piped standard
// input: no line end (CR LF too) is part of them.
TEST_P(KeyCommandsTest, TheAuthorityIsMadeOnceAndIssuesEachSignatorysCertificate)
{
    const ProgramRun first = ProgramRun::of(test_paths::program("arc8130-admin"), {"signing-key", source(), kPat}, "shop passphrase\r\npat-pw\n");
    ASSERT_EQ(first.exit, 0) << first.said.toStdString();
    EXPECT_TRUE(first.said.contains("Made the shop authority: CN = Alpha Aero")) << first.said.toStdString();
    const CertificateInfo pat = openedWith(kPat, "pat-pw");
    EXPECT_EQ(pat.subject, "CN = Pat Doe, serialNumber = ARC-77");
    EXPECT_EQ(pat.issuerName, "Alpha Aero");
    EXPECT_TRUE(first.said.contains("Signing certificate of Pat Doe: " + pat.text())) << first.said.toStdString();

    StoredAuthority made;
    ASSERT_EQ(authority(made), KeyStore::Found::Yes);
    EXPECT_TRUE(ShopAuthority::open(made, kPassphrase).ok());
    const CommandOutcome second = KeyCommands::makeSigningKey(data, "Lee Roe", kPassphrase, "lee-pw");
    ASSERT_TRUE(second.done()) << second.text.toStdString();
    EXPECT_FALSE(second.text.contains("Made")) << second.text.toStdString();
    EXPECT_EQ(openedWith("Lee Roe", "lee-pw").issuerName, "Alpha Aero");

    // What customers are given, in a folder made for it.
    const ProgramRun exported = ProgramRun::of(test_paths::program("arc8130-admin"), {"export-ca", source(), file("for customers")});
    EXPECT_EQ(exported.exit, 0) << exported.said.toStdString();
    StoredAuthority kept;
    ASSERT_EQ(authority(kept), KeyStore::Found::Yes);
    EXPECT_EQ(kept.certificate, made.certificate) << "the second key was issued under the same authority";
    EXPECT_EQ(readFile(file("for customers/authority.pem")), made.certificate);
    QByteArray list;
    ASSERT_EQ(keysOf(data)->revocations(list, nullptr), KeyStore::Found::Yes);
    EXPECT_EQ(readFile(file("for customers/authority.crl")), list);
    const ProgramRun fingerprint = ProgramRun::of(
        "openssl", {"x509", "-in", file("for customers/authority.pem"), "-noout", "-fingerprint", "-sha256"});
    const QString said = QString::fromUtf8(readFile(file("for customers/HOW-TO-VERIFY.txt")));
    EXPECT_TRUE(said.contains(fingerprint.said.section('=', 1).trimmed())) << said.toStdString();
    EXPECT_TRUE(said.contains("Alpha Aero"));

    // The arc8130-verify command the file gives, run as it is written, in the folder.
    StoredSigningKey patKey;
    ASSERT_EQ(keyOf(kPat, patKey), KeyStore::Found::Yes);
    const SigningResult<QByteArray> page =
        PdfSignature::sign(signing::blankPage(), SigningKey::open(patKey, "pat-pw").value(), QRectF(300, 100, 200, 40));
    ASSERT_TRUE(page.ok());
    writeFile(file("for customers/CERTIFICATE.pdf"), page.value());
    const QString command = said.split('\n').filter("arc8130-verify CERTIFICATE.pdf").value(0).trimmed();
    ASSERT_FALSE(command.isEmpty()) << said.toStdString();
    const ProgramRun verified = ProgramRun::of(
        "sh", {"-c", "cd \"$1\" && exec \"$0\" " + command.section(' ', 1), test_paths::program("arc8130-verify"), file("for customers")});
    EXPECT_EQ(verified.exit, 0) << verified.said.toStdString();
    for (const char *line : {"Trusted: yes", "Revoked: no", "Changed after signing: no"})
        EXPECT_TRUE(verified.said.split('\n').contains(line)) << line << " in " << verified.said.toStdString();

    // With the exported authority imported as the file says, pdfsig trusts
    // a page Pat signed.
    const QString certutil = QStandardPaths::findExecutable("certutil"), pdfsig = QStandardPaths::findExecutable("pdfsig");
    if (certutil.isEmpty() || pdfsig.isEmpty())
        GTEST_SKIP() << "certutil or pdfsig is missing (./dev.sh installs libnss3-tools and poppler-utils)";
    writeFile(file("page.pdf"), page.value());
    const QString nss = "sql:" + file("nss");
    QDir().mkpath(file("nss"));
    EXPECT_EQ(ProgramRun::of(certutil, {"-N", "-d", nss, "--empty-password"}).exit, 0);
    const ProgramRun imported = ProgramRun::of(
        certutil, {"-A", "-d", nss, "-n", "Alpha Aero", "-t", "C,C,C", "-i", file("for customers/authority.pem")});
    EXPECT_EQ(imported.exit, 0) << imported.said.toStdString();
    const ProgramRun checked = ProgramRun::of(pdfsig, {"-nssdir", nss, file("page.pdf")});
    EXPECT_TRUE(checked.said.contains("Signature is Valid")) << checked.said.toStdString();
    EXPECT_TRUE(checked.said.contains("Certificate is Trusted")) << checked.said.toStdString();
}

// A withdrawn certificate goes on the authority's signed list, which made
// the authority empty; the key then signs nothing more. Refusals keep the
// list as it was.
TEST_P(KeyCommandsTest, ARevokedCertificateIsListedAndItsKeySignsNothingMore)
{
    ASSERT_TRUE(KeyCommands::makeSigningKey(data, kPat, kPassphrase, "pat-pw").done());
    ASSERT_TRUE(KeyCommands::makeSigningKey(data, "Lee Roe", kPassphrase, "lee-pw").done());
    const std::unique_ptr<KeyStore> keys = keysOf(data);
    QByteArray empty;
    ASSERT_EQ(keys->revocations(empty, nullptr), KeyStore::Found::Yes) << "made with the authority";
    const auto revokedOf = [&](const QString &name, const QString &password) {
        StoredSigningKey stored;
        EXPECT_EQ(keyOf(name, stored), KeyStore::Found::Yes);
        const SigningResult<SigningKey> key = SigningKey::open(stored, password);
        const SigningResult<std::optional<Revocation>> r = Revocations(*keys).of(key.value());
        EXPECT_TRUE(r.ok()) << r.error().message.toStdString();
        return r.ok() ? r.value() : std::nullopt;
    };
    EXPECT_FALSE(revokedOf(kPat, "pat-pw"));

    const struct {
        QStringList arguments;
        const char *input;
        int exit;
    } refusals[] = {
        {{"revoke", source(), kPat, "stolen"}, "shop passphrase\n", CommandOutcome::BadArgument},
        {{"revoke", source(), kPat}, "guess\n", CommandOutcome::Refused},
        {{"revoke", source(), "Nobody"}, "shop passphrase\n", CommandOutcome::Refused},
    };
    for (const auto &r : refusals) {
        const ProgramRun run = ProgramRun::of(test_paths::program("arc8130-admin"), r.arguments, r.input);
        EXPECT_EQ(run.exit, r.exit) << run.said.toStdString();
        QByteArray list;
        keys->revocations(list, nullptr);
        EXPECT_EQ(list, empty) << run.said.toStdString();
    }

    const ProgramRun run = ProgramRun::of(test_paths::program("arc8130-admin"), {"revoke", source(), kPat, "keyCompromise"}, "shop passphrase\n");
    ASSERT_EQ(run.exit, 0) << run.said.toStdString();
    EXPECT_TRUE(run.said.contains("(keyCompromise)")) << run.said.toStdString();
    const std::optional<Revocation> pat = revokedOf(kPat, "pat-pw");
    ASSERT_TRUE(pat);
    EXPECT_EQ(pat->reason, CRL_REASON_KEY_COMPROMISE);
    EXPECT_LE(qAbs(pat->when.secsTo(QDateTime::currentDateTimeUtc())), 120);
    EXPECT_FALSE(revokedOf("Lee Roe", "lee-pw")) << "only the one named";
    EXPECT_EQ(SigningKeyState::revoked(kPat, pat->when, "keyCompromise").stopsIssue().isEmpty(), false);

    // OpenSSL reads the kept list as the authority's and the certificate as revoked.
    StoredAuthority authority;
    StoredSigningKey stored;
    QByteArray list;
    ASSERT_EQ(keys->authority(authority, nullptr), KeyStore::Found::Yes);
    ASSERT_EQ(keyOf(kPat, stored), KeyStore::Found::Yes);
    ASSERT_EQ(keys->revocations(list, nullptr), KeyStore::Found::Yes);
    writeFile(file("ca.pem"), authority.certificate);
    writeFile(file("crl.pem"), list);
    writeFile(file("pat.pem"), stored.certificates);
    const ProgramRun verify = ProgramRun::of("openssl", {"verify", "-crl_check", "-CAfile", file("ca.pem"), "-CRLfile",
                                                         file("crl.pem"), file("pat.pem")}, "");
    EXPECT_TRUE(verify.said.contains("certificate revoked")) << verify.said.toStdString();
}

// How a refusal reaches the user (which refusals there are: the key set-up's test).
TEST_P(KeyCommandsTest, AKeyIsBroughtInFromAPkcs12FileOrARefusalSaysWhy)
{
    const CommandOutcome wrong = KeyCommands::importKey(data, kPat, pkcs12(), "file-pw", "guess");
    EXPECT_EQ(wrong.code, CommandOutcome::Refused);
    EXPECT_EQ(wrong.text, "That is not the sign-in password of Pat Doe. Nothing was changed.");
    EXPECT_EQ(KeyCommands::exportAuthority(data, file("shop.pem")).text,
              "No shop authority has been made yet: the first signing-key command makes it. Nothing was changed.");
    EXPECT_FALSE(QFile::exists(file("shop.pem")));

    writeFile(file("pat.p12"), pkcs12());
    const ProgramRun imported = ProgramRun::of(test_paths::program("arc8130-admin"), {"import-key", source(), kPat, file("pat.p12")},
                                               "file-pw\npat-pw\n");
    ASSERT_EQ(imported.exit, 0) << imported.said.toStdString();
    EXPECT_EQ(openedWith(kPat, "pat-pw").issuerName, "Outside Trust CA") << "the file's own certificate";
    StoredAuthority none;
    EXPECT_EQ(authority(none), KeyStore::Found::No) << "a key brought in needs no shop authority";
}

// The shop's way back in, which takes the signatory's key with it; unknown
// or shared names and passwords under twelve characters change nothing.
TEST_P(KeyCommandsTest, APasswordIsResetForTheOneSignatoryOfThatNameTakingHisKey)
{
    for (const auto &[name, password] : {std::pair{"Nobody", "long-enough-1"}, {"Twin", "long-enough-1"},
                                         {"Pat Doe", ""}, {"Pat Doe", "eleven-char"}})
        EXPECT_EQ(SignatoryCommands::resetPassword(data, name, password).code, CommandOutcome::Refused) << name;
    const ProgramRun run = ProgramRun::of(test_paths::program("arc8130-admin"), {"reset-password", source(), "Lee Roe"}, "fr0m-Windows\r\n");
    EXPECT_EQ(run.exit, 0) << run.said.toStdString();
    EXPECT_NE(ProgramRun::of(test_paths::program("arc8130-admin"), {"reset-password", source()}, "x\n").exit, 0) << "no name";
    const auto stored = [&](const QString &name) {
        return data.reference()
            .scalar("SELECT \"Password\" FROM \"Agents\" WHERE \"Name\" = ? ORDER BY \"Password\"", {name})
            .toString();
    };
    EXPECT_EQ(Passwords::verify(stored("Lee Roe"), "fr0m-Windows"), Passwords::Verdict::Right);
    EXPECT_EQ(Passwords::verify(stored(kPat), "pat-pw"), Passwords::Verdict::Right);
    EXPECT_EQ(stored("Twin"), "a");
    EXPECT_EQ(data.reference().scalar("SELECT count(*) FROM \"Agents\" WHERE \"Password\" = 'b'").toInt(), 1);

    // The old certificate is revoked with the authority's passphrase, read
    // after the new password; a wrong one changes nothing, an empty line skips.
    ASSERT_TRUE(KeyCommands::makeSigningKey(data, kPat, kPassphrase, "pat-pw").done());
    ASSERT_TRUE(KeyCommands::makeSigningKey(data, "Lee Roe", kPassphrase, "fr0m-Windows").done());
    StoredSigningKey old;
    ASSERT_EQ(keyOf(kPat, old), KeyStore::Found::Yes);
    const ProgramRun wrongPassphrase = ProgramRun::of(test_paths::program("arc8130-admin"), {"reset-password", source(), kPat}, "new-pw-of-pat\nguess\n");
    EXPECT_EQ(wrongPassphrase.exit, CommandOutcome::Refused) << wrongPassphrase.said.toStdString();
    EXPECT_EQ(Passwords::verify(stored(kPat), "pat-pw"), Passwords::Verdict::Right);
    const ProgramRun reset = ProgramRun::of(test_paths::program("arc8130-admin"), {"reset-password", source(), kPat}, "new-pw-of-pat\nshop passphrase\n");
    EXPECT_EQ(reset.exit, 0) << reset.said.toStdString();
    EXPECT_EQ(reset.said.trimmed(), "The password of Pat Doe has been reset.\nThe old certificate of Pat Doe is revoked "
                                    "(superseded).\n" + SignatoryKeys::removedByReset(kPat));
    const std::unique_ptr<KeyStore> keys = keysOf(data);
    const SigningResult<std::optional<Revocation>> revoked =
        Revocations(*keys).of(KeyFiles::readCertificates(old.certificates).front().get());
    ASSERT_TRUE(revoked.ok() && revoked.value());
    EXPECT_EQ(revoked.value()->reason, CRL_REASON_SUPERSEDED);
    StoredSigningKey gone;
    EXPECT_EQ(keyOf(kPat, gone), KeyStore::Found::No);
    StoredSigningKey leesOld;
    ASSERT_EQ(keyOf("Lee Roe", leesOld), KeyStore::Found::Yes);
    const ProgramRun skipped = ProgramRun::of(test_paths::program("arc8130-admin"), {"reset-password", source(), "Lee Roe"}, "lee2-long-pass\n\n");
    EXPECT_EQ(skipped.exit, 0) << skipped.said.toStdString();
    EXPECT_TRUE(skipped.said.contains("The old certificate of Lee Roe is still to be revoked")) << skipped.said.toStdString();
    // And it can be, as the output says, though the key is gone. Before, the
    // command refused: the signatory held no signing certificate.
    const ProgramRun later = ProgramRun::of(test_paths::program("arc8130-admin"), {"revoke", source(), "Lee Roe", "superseded"}, "shop passphrase\n");
    EXPECT_EQ(later.exit, 0) << later.said.toStdString();
    const SigningResult<std::optional<Revocation>> leeRevoked =
        Revocations(*keys).of(KeyFiles::readCertificates(leesOld.certificates).front().get());
    ASSERT_TRUE(leeRevoked.ok() && leeRevoked.value());
    EXPECT_EQ(leeRevoked.value()->reason, CRL_REASON_SUPERSEDED);
    EXPECT_EQ(SignatoryCommands::resetPassword(data, kPat, "newer-pw-of-pat").text, "The password of Pat Doe has been reset.");
}

// A signatory makes his key with his own password only; the administrator
// approves his request with the authority's passphrase only, and the key
// then opens with the password as at sign-in.
TEST_P(KeyCommandsTest, ARequestLeftWithThePasswordIsApprovedWithThePassphrase)
{
    ASSERT_TRUE(keysOf(data)->putAuthority(signing::authority().stored(), nullptr));
    const qint64 lee = signatoryRow(data.reference(), "Lee Roe");
    const KeyOutcome left = SigningRequests(data).makeKey({"Lee Roe", "lee-pw", "", lee}, "lee-pw");
    ASSERT_TRUE(left.ok() && left.requested) << left.refusal.message.toStdString();
    StoredSigningKey key;
    EXPECT_EQ(keyOf("Lee Roe", key), KeyStore::Found::No) << "nothing to sign with before the approval";

    const ProgramRun run = ProgramRun::of(test_paths::program("arc8130-admin"), {"approve", source(), "Lee Roe"}, (kPassphrase + "\n").toUtf8());
    ASSERT_EQ(run.exit, 0) << run.said.toStdString();
    EXPECT_TRUE(run.said.contains("Approved: signing certificate of Lee Roe: CN = Lee Roe")) << run.said.toStdString();
    EXPECT_EQ(openedWith("Lee Roe", "lee-pw").subject, "CN = Lee Roe");
    QList<RequestRow> pending;
    ASSERT_TRUE(SigningRequests(data).pending(pending).ok());
    EXPECT_TRUE(pending.isEmpty()) << "an approved request goes";
    const ProgramRun again = ProgramRun::of(test_paths::program("arc8130-admin"), {"approve", source(), "Lee Roe"}, (kPassphrase + "\n").toUtf8());
    EXPECT_EQ(again.exit, 1);
    EXPECT_TRUE(again.said.contains("No request of a signing certificate awaits approval.")) << again.said.toStdString();
}

TEST_P(KeyCommandsTest, ARequestIsNotApprovedForAChangedSignatoryAWeakKeyOrAWrongPassphrase)
{
    ASSERT_TRUE(keysOf(data)->putAuthority(signing::authority().stored(), nullptr));
    PKeyPtr weak(EVP_RSA_gen(1024));
    ASSERT_TRUE(weak);
    const struct {
        const char *name;
        QString change; // SQL on the signatory's row after his request; empty for none
        QString passphrase;
        bool weakKey;
        const char *says;
    } cases[] = {
        {"wrong passphrase", "", "guess", false, "The shop authority's passphrase is wrong."},
        {"renamed since", "UPDATE \"Agents\" SET \"Name\" = 'Someone Else' WHERE rowid = ?", kPassphrase, false,
         "who is now Someone Else"},
        {"other approval number", "UPDATE \"Agents\" SET \"ApprovalNumber\" = 'X-9' WHERE rowid = ?", kPassphrase,
         false, "(approval number X-9)"},
        {"deleted since", "DELETE FROM \"Agents\" WHERE rowid = ?", kPassphrase, false, "has been deleted since"},
        {"RSA of 1024 bits", "", kPassphrase, true, "The key is an RSA key of 1024 bits"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString("Case %1").arg(c.name);
        ASSERT_TRUE(data.reference()
                        .exec("INSERT INTO \"Agents\" (\"Name\", \"Password\", \"ApprovalNumber\") VALUES (?, ?, 'A-1')",
                              {name, Passwords::hash("case-pw")})
                        .ok());
        const qint64 row = signatoryRow(data.reference(), name);
        ASSERT_TRUE(SigningRequests(data).makeKey({name, Passwords::hash("case-pw"), "A-1", row}, "case-pw").ok());
        if (c.weakKey) {
            RequestRow request;
            ASSERT_TRUE(RequestRows::of(data.reference(), row, request).ok());
            const SigningResult<QByteArray> made = CertificateRequest::make(weak.get(), {name, "A-1"});
            ASSERT_TRUE(made.ok());
            request.request = made.value();
            ASSERT_TRUE(RequestRows::put(data.reference(), request).ok());
        }
        if (!c.change.isEmpty()) {
            ASSERT_TRUE(data.reference().exec(c.change, {row}).ok());
        }
        data.close();
        ASSERT_TRUE(data.open(source()).ok());
        const CommandOutcome out = KeyCommands::approve(data, name, c.passphrase);
        EXPECT_FALSE(out.done());
        EXPECT_TRUE(out.text.contains(c.says)) << out.text.toStdString();
        StoredSigningKey none;
        EXPECT_EQ(keysOf(data)->signingKey(row, none, nullptr), KeyStore::Found::No);
        RequestRow still;
        EXPECT_TRUE(RequestRows::of(data.reference(), row, still).ok()) << "the request stays";
    }
}

// Once a signatory is an administrator, another's password and keys are his
// to change: "--as ADMIN" and his password first. A signatory's own key
// needs no one else.
TEST_P(KeyCommandsTest, CommandsOnAnothersAccountNeedAnAdministrator)
{
    ASSERT_TRUE(data.reference().exec("UPDATE \"Agents\" SET \"Administrator\" = 1 WHERE \"Name\" = ?", {kPat}).ok());
    const auto password = [&](const QString &name) {
        return data.reference().scalar("SELECT \"Password\" FROM \"Agents\" WHERE \"Name\" = ?", {name}).toString();
    };
    const QString leeBefore = password("Lee Roe");
    const struct {
        QStringList args;
        const char *input;
        const char *said;
    } refused[] = {
        {{"reset-password", source(), "Lee Roe"}, "new-pw-of-lee\n",
         "reset-password needs an administrator, as one is set up: give \"--as NAME\" before the command"},
        {{"--as", "Lee Roe", "reset-password", source(), "Lee Roe"}, "lee-pw\nnew-pw-of-lee\n", "Lee Roe is not an administrator."},
        {{"--as", kPat, "reset-password", source(), "Lee Roe"}, "guess\nnew-pw-of-lee\n", "That is not the password of Pat Doe."},
        {{"--as", "Nobody", "reset-password", source(), "Lee Roe"}, "x\nnew-pw-of-lee\n", "No signatory is named Nobody."},
        {{"signing-key", source(), "Lee Roe"}, "shop passphrase\nguess\n", "That is not the sign-in password of Lee Roe."},
    };
    for (const auto &r : refused) {
        const ProgramRun run = ProgramRun::of(test_paths::program("arc8130-admin"), r.args, r.input);
        EXPECT_EQ(run.exit, 1) << r.said;
        EXPECT_TRUE(run.said.contains(QLatin1String(r.said))) << run.said.toStdString();
    }
    EXPECT_EQ(password("Lee Roe"), leeBefore);
    StoredSigningKey none;
    EXPECT_EQ(keyOf("Lee Roe", none), KeyStore::Found::No);

    const ProgramRun reset = ProgramRun::of(test_paths::program("arc8130-admin"), {"--as", kPat, "reset-password", source(), "Lee Roe"}, "pat-pw\nnew-pw-of-lee\n");
    EXPECT_EQ(reset.exit, 0) << reset.said.toStdString();
    EXPECT_EQ(Passwords::verify(password("Lee Roe"), "new-pw-of-lee"), Passwords::Verdict::Right);
    const ProgramRun own = ProgramRun::of(test_paths::program("arc8130-admin"), {"signing-key", source(), "Lee Roe"}, "shop passphrase\nnew-pw-of-lee\n");
    EXPECT_EQ(own.exit, 0) << own.said.toStdString();
    const ProgramRun byAdministrator =
        ProgramRun::of(test_paths::program("arc8130-admin"), {"signing-key", source(), "Lee Roe", "--as=Pat Doe"}, "pat-pw\nshop passphrase\nnew-pw-of-lee\n");
    EXPECT_EQ(byAdministrator.exit, 0) << byAdministrator.said.toStdString();
}

// A bitmap goes where the signatories panel lists it; a name in use is never replaced.
TEST_P(KeyCommandsTest, ASignatureBitmapIsAddedOnceAndNeverReplaced)
{
    const QString in = folder() + "scanned/";
    const QByteArray ink("BM\0\x01\xff ink", 9);
    writeFile(in + "pat.bmp", ink);
    writeFile(in + "pat.png", "PNG");
    const auto add = [&](const QString &path) { return ProgramRun::of(test_paths::program("arc8130-admin"), {"add-signature", source(), path}).exit; };
    EXPECT_EQ(add(in + "pat.bmp"), 0);
    EXPECT_EQ(add(in + "pat.png"), 2) << "not listed by the panel";
    EXPECT_EQ(add(in + "none.bmp"), 1);
    EXPECT_EQ(SignatoryCommands::addSignature(data, "pat.bmp", "BM another").code, CommandOutcome::Refused);
    EXPECT_EQ(signaturesOf(data)->names(), QStringList{"pat.bmp"});
    EXPECT_EQ(signaturesOf(data)->read("pat.bmp"), ink);
}

ARC_ON_BOTH_ENGINES(KeyCommandsTest);

using AdminCommands = TempFolderTest;

TEST_F(AdminCommands, AMalformedUriIsRefusedWithoutItsPassword)
{
    writeFile(folder() + "pat.bmp", "BM ink");
    const QString bad = "postgresql://pat:Hunter2@db.shop.example:99999/arc";
    for (const auto &[exe, args] : std::initializer_list<std::pair<QString, QStringList>>{
             {test_paths::program("arc8130-admin"), {"reset-password", bad, "Pat Doe"}},
             {test_paths::program("arc8130-admin"), {"add-signature", bad, folder() + "pat.bmp"}},
             {test_paths::program("arc8130-verify"), {test_paths::program("arc8130-admin"), bad}}}) {
        const ProgramRun run = ProgramRun::of(exe, args, "n3w-Pass\n");
        EXPECT_NE(run.exit, 0) << args.first().toStdString();
        EXPECT_TRUE(run.said.contains("db.shop.example")) << run.said.toStdString();
        EXPECT_FALSE(run.said.contains("Hunter2")) << run.said.toStdString();
    }
}

} // namespace
