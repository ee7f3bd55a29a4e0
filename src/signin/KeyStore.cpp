#include "KeyStore.h"

#include <QDateTime>

namespace arc {

namespace {

const QByteArray kKeyBegin = "-----BEGIN ENCRYPTED PRIVATE KEY-----";
const QByteArray kKeyEnd = "-----END ENCRYPTED PRIVATE KEY-----";

KeyStore::Found readEntry(const QString &entry, const QByteArray &content, QByteArray &key, QByteArray &certificates,
                          KeyStoreFailure &failure)
{
    if (KeyStore::split(content, key, certificates))
        return KeyStore::Found::Yes;
    failure = {KeyStoreFailure::Cause::Damaged, QStringLiteral("the stored key %1 is damaged").arg(entry), {}, {}};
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

QString KeyStore::signatoryEntry(const QString &signatory)
{
    return QStringLiteral("signatory-") + QString::fromLatin1(signatory.trimmed().toUtf8().toHex());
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

QString KeyStore::removalEntry(const QString &signatory) { return signatoryEntry(signatory) + QStringLiteral("-removed"); }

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

KeyStore::Found KeyStore::signingKey(const QString &signatory, StoredSigningKey &out, QString *error) const
{
    KeyStoreFailure failure;
    return told(signingKey(signatory, out, failure), failure, error);
}

KeyStore::Found KeyStore::signingKey(const QString &signatory, StoredSigningKey &out, KeyStoreFailure &failure) const
{
    QByteArray content;
    const QString entry = signatoryEntry(signatory);
    const Found found = read(entry, content, failure);
    if (found != Found::Yes)
        return found;
    return readEntry(entry, content, out.encryptedKey, out.certificates, failure);
}

bool KeyStore::putSigningKey(const QString &signatory, const StoredSigningKey &key, QString *error)
{
    if (!write(signatoryEntry(signatory), joined(key.encryptedKey, key.certificates), error))
        return false;
    // A note left behind would only mislead once the key is there.
    (void)remove(removalEntry(signatory), nullptr);
    return true;
}

bool KeyStore::removeSigningKey(const QString &signatory, QString *error)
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

QByteArray KeyStore::removedCertificates(const QString &signatory) const
{
    QByteArray content;
    KeyStoreFailure failure;
    if (read(removalEntry(signatory), content, failure) != Found::Yes)
        return {};
    const qsizetype at = content.indexOf("-----BEGIN CERTIFICATE-----");
    return at < 0 ? QByteArray() : content.mid(at);
}

bool KeyStore::removedByReset(const QString &signatory) const
{
    QByteArray content;
    KeyStoreFailure failure;
    return read(removalEntry(signatory), content, failure) == Found::Yes;
}

} // namespace arc
