#include "KeyStore.h"

#include <QCoreApplication>
#include <QDateTime>

namespace arc {

namespace {

struct KeyStoreTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyStore)
};

const QByteArray kKeyBegin = "-----BEGIN ENCRYPTED PRIVATE KEY-----";
const QByteArray kKeyEnd = "-----END ENCRYPTED PRIVATE KEY-----";
const QByteArray kTokenBegin = "-----BEGIN TOKEN KEY-----";
const QByteArray kTokenEnd = "-----END TOKEN KEY-----";

KeyStore::Found readEntry(const QString &entry, const QByteArray &content, QByteArray &key, QByteArray &certificates,
                          KeyStoreFailure &failure)
{
    if (KeyStore::split(content, key, certificates))
        return KeyStore::Found::Yes;
    failure = {KeyStoreFailure::Cause::Damaged, KeyStoreTexts::tr("the stored key %1 is damaged").arg(entry), {}, {}};
    return KeyStore::Found::Failed;
}

KeyStore::Found told(KeyStore::Found found, const KeyStoreFailure &failure, QString *error)
{
    if (found == KeyStore::Found::Failed && error)
        *error = failure.text;
    return found;
}

} // namespace

QString KeyStore::authorityEntry() { return QStringLiteral("authority"); }

QString KeyStore::revocationsEntry() { return QStringLiteral("authority-crl"); }

QString KeyStore::signatoryEntry(qint64 signatory) { return QStringLiteral("signatory-row-%1").arg(signatory); }

QString KeyStore::namedEntry(const QString &name)
{
    return QStringLiteral("signatory-") + QString::fromLatin1(name.trimmed().toUtf8().toHex());
}

QByteArray KeyStore::joined(const QByteArray &encryptedKey, const QByteArray &certificates)
{
    QByteArray out = encryptedKey.trimmed();
    out += '\n';
    out += certificates.trimmed();
    out += '\n';
    return out;
}

bool KeyStore::split(const QByteArray &entry, QByteArray &encryptedKey, QByteArray &certificates)
{
    const qsizetype begin = entry.indexOf(kKeyBegin);
    const qsizetype end = begin < 0 ? -1 : entry.indexOf(kKeyEnd, begin);
    if (end < 0)
        return false;
    const qsizetype after = end + kKeyEnd.size();
    encryptedKey = entry.mid(begin, after - begin) + '\n';
    certificates = (entry.left(begin) + entry.mid(after)).trimmed() + '\n';
    return true;
}

QString KeyStore::removalEntry(qint64 signatory) { return signatoryEntry(signatory) + QStringLiteral("-removed"); }

KeyStore::Found KeyStore::authority(StoredAuthority &out, QString *error) const
{
    QByteArray content;
    KeyStoreFailure failure;
    Found found = read(authorityEntry(), content, failure);
    if (found == Found::Yes)
        found = readEntry(authorityEntry(), content, out.encryptedKey, out.certificate, failure);
    return told(found, failure, error);
}

bool KeyStore::putAuthority(const StoredAuthority &authority, QString *error)
{
    return write(authorityEntry(), joined(authority.encryptedKey, authority.certificate), error);
}

KeyStore::Found KeyStore::revocations(QByteArray &out, QString *error) const
{
    KeyStoreFailure failure;
    return told(read(revocationsEntry(), out, failure), failure, error);
}

bool KeyStore::putRevocations(const QByteArray &list, QString *error)
{
    return write(revocationsEntry(), list, error);
}

KeyStore::Found KeyStore::signingKey(qint64 signatory, StoredSigningKey &out, QString *error) const
{
    KeyStoreFailure failure;
    return told(signingKey(signatory, out, failure), failure, error);
}

KeyStore::Found KeyStore::signingKey(qint64 signatory, StoredSigningKey &out, KeyStoreFailure &failure) const
{
    QByteArray content;
    const QString entry = signatoryEntry(signatory);
    const Found found = read(entry, content, failure);
    if (found != Found::Yes)
        return found;
    return readEntry(entry, content, out.encryptedKey, out.certificates, failure);
}

bool KeyStore::putSigningKey(qint64 signatory, const StoredSigningKey &key, QString *error)
{
    if (!write(signatoryEntry(signatory), joined(key.encryptedKey, key.certificates), error)
        || !remove(tokenEntry(signatory), error))
        return false;
    // A note left behind would only mislead once the key is there.
    (void)remove(removalEntry(signatory), nullptr);
    return true;
}

bool KeyStore::removeSigningKey(qint64 signatory, QString *error)
{
    QByteArray content;
    KeyStoreFailure failure;
    if (read(signatoryEntry(signatory), content, failure) == Found::No)
        return true;
    // The certificates stay with the note (they hold no secret): a
    // certificate not revoked at the reset can still be.
    QByteArray key, certificates;
    split(content, key, certificates);
    const QByteArray note = "removed with a password reset on "
        + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n' + certificates;
    // The note first: a cut between the two leaves the old key, which the
    // new password does not open and which sign-in tells as such.
    return write(removalEntry(signatory), note, error) && remove(signatoryEntry(signatory), error);
}

QByteArray KeyStore::removedCertificates(qint64 signatory) const
{
    QByteArray content;
    KeyStoreFailure failure;
    if (read(removalEntry(signatory), content, failure) != Found::Yes)
        return {};
    const qsizetype at = content.indexOf("-----BEGIN CERTIFICATE-----");
    return at < 0 ? QByteArray() : content.mid(at);
}

bool KeyStore::removedByReset(qint64 signatory) const
{
    QByteArray content;
    KeyStoreFailure failure;
    return read(removalEntry(signatory), content, failure) == Found::Yes;
}

QString KeyStore::tokenEntry(qint64 signatory) { return signatoryEntry(signatory) + QStringLiteral("-token"); }

QByteArray KeyStore::tokenText(const StoredTokenKey &key)
{
    const auto line = [](const char *name, const QString &value) {
        // One line each: a value never brings a field of its own.
        QString v = value;
        v.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return QByteArray(name) + ": " + v.toUtf8() + '\n';
    };
    return kTokenBegin + '\n' + line("module", key.place.module) + line("serial", key.place.serial)
        + line("label", key.place.label) + line("key", QString::fromLatin1(key.place.keyId.toHex())) + kTokenEnd
        + '\n' + key.certificates.trimmed() + '\n';
}

std::optional<StoredTokenKey> KeyStore::parseToken(const QByteArray &text)
{
    const qsizetype begin = text.indexOf(kTokenBegin);
    const qsizetype end = begin < 0 ? -1 : text.indexOf(kTokenEnd, begin);
    if (end < 0)
        return std::nullopt;
    StoredTokenKey key;
    for (const QByteArray &line : text.mid(begin + kTokenBegin.size(), end - begin - kTokenBegin.size()).split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        const QByteArray name = line.left(colon);
        const QString value = QString::fromUtf8(line.mid(colon + 2)).trimmed();
        if (colon < 0)
            continue;
        if (name == "module")
            key.place.module = value;
        else if (name == "serial")
            key.place.serial = value;
        else if (name == "label")
            key.place.label = value;
        else if (name == "key")
            key.place.keyId = QByteArray::fromHex(value.toLatin1());
    }
    key.certificates = text.mid(end + kTokenEnd.size()).trimmed() + '\n';
    if (key.place.module.isEmpty() || key.place.serial.isEmpty() || key.place.keyId.isEmpty())
        return std::nullopt;
    return key;
}

KeyStore::Found KeyStore::tokenKey(qint64 signatory, StoredTokenKey &out, QString *error) const
{
    KeyStoreFailure failure;
    return told(tokenKey(signatory, out, failure), failure, error);
}

KeyStore::Found KeyStore::tokenKey(qint64 signatory, StoredTokenKey &out, KeyStoreFailure &failure) const
{
    QByteArray content;
    const Found found = read(tokenEntry(signatory), content, failure);
    if (found != Found::Yes)
        return found;
    const std::optional<StoredTokenKey> parsed = parseToken(content);
    if (!parsed) {
        failure = {KeyStoreFailure::Cause::Damaged,
                   KeyStoreTexts::tr("the stored token key %1 is damaged").arg(tokenEntry(signatory)), {}, {}};
        return Found::Failed;
    }
    out = *parsed;
    return Found::Yes;
}

bool KeyStore::putTokenKey(qint64 signatory, const StoredTokenKey &key, QString *error)
{
    if (!write(tokenEntry(signatory), tokenText(key), error))
        return false;
    // The key kept before goes: the token's is the signatory's key now.
    (void)remove(removalEntry(signatory), nullptr);
    return remove(signatoryEntry(signatory), error);
}

QString KeyStore::pendingEntry(qint64 signatory) { return signatoryEntry(signatory) + QStringLiteral("-request"); }

KeyStore::Found KeyStore::pendingKey(qint64 signatory, PendingKey &out, QString *error) const
{
    QByteArray content;
    KeyStoreFailure failure;
    const QString entry = pendingEntry(signatory);
    const Found found = read(entry, content, failure);
    if (found != Found::Yes)
        return told(found, failure, error);
    QByteArray key, rest;
    if (const std::optional<StoredTokenKey> onToken = parseToken(content)) {
        out = {{}, onToken->place};
        return Found::Yes;
    }
    if (split(content, key, rest)) {
        out = {key, std::nullopt};
        return Found::Yes;
    }
    failure = {KeyStoreFailure::Cause::Damaged, KeyStoreTexts::tr("the stored key %1 is damaged").arg(entry), {}, {}};
    return told(Found::Failed, failure, error);
}

bool KeyStore::putPendingKey(qint64 signatory, const PendingKey &key, QString *error)
{
    return write(pendingEntry(signatory), key.token ? tokenText({*key.token, {}}) : joined(key.encryptedKey, {}), error);
}

KeyStore::Found KeyStore::move(const QString &from, const QString &to, QString *error)
{
    QByteArray content;
    KeyStoreFailure failure;
    const Found found = read(from, content, failure);
    if (found != Found::Yes)
        return told(found, failure, error);
    // Written before removed: a cut between the two leaves both, never neither.
    if (!write(to, content, error) || !remove(from, error))
        return Found::Failed;
    return Found::Yes;
}

} // namespace arc
