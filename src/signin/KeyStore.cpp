#include "KeyStore.h"

namespace arc {

namespace {

const QByteArray kKeyBegin = "-----BEGIN ENCRYPTED PRIVATE KEY-----";
const QByteArray kKeyEnd = "-----END ENCRYPTED PRIVATE KEY-----";

KeyStore::Found readEntry(const QString &entry, const QByteArray &content, QByteArray &key, QByteArray &certificates,
                          QString *error)
{
    if (KeyStore::split(content, key, certificates))
        return KeyStore::Found::Yes;
    if (error)
        *error = QStringLiteral("the stored key %1 is damaged").arg(entry);
    return KeyStore::Found::Failed;
}

} // namespace

QString KeyStore::authorityEntry() { return QStringLiteral("authority"); }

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

KeyStore::Found KeyStore::authority(StoredAuthority &out, QString *error) const
{
    QByteArray content;
    const Found found = read(authorityEntry(), content, error);
    if (found != Found::Yes)
        return found;
    return readEntry(authorityEntry(), content, out.encryptedKey, out.certificate, error);
}

bool KeyStore::putAuthority(const StoredAuthority &authority, QString *error)
{
    return write(authorityEntry(), joined(authority.encryptedKey, authority.certificate), error);
}

KeyStore::Found KeyStore::signingKey(const QString &signatory, StoredSigningKey &out, QString *error) const
{
    QByteArray content;
    const QString entry = signatoryEntry(signatory);
    const Found found = read(entry, content, error);
    if (found != Found::Yes)
        return found;
    return readEntry(entry, content, out.encryptedKey, out.certificates, error);
}

bool KeyStore::putSigningKey(const QString &signatory, const StoredSigningKey &key, QString *error)
{
    return write(signatoryEntry(signatory), joined(key.encryptedKey, key.certificates), error);
}

bool KeyStore::removeSigningKey(const QString &signatory, QString *error)
{
    return remove(signatoryEntry(signatory), error);
}

} // namespace arc
