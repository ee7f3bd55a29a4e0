#include "KeyFiles.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <cstring>

namespace arc::KeyFiles {

namespace {

// Hands OpenSSL the password we were given; it must never prompt a terminal.
int givenPassword(char *buf, int size, int, void *u)
{
    const QByteArray &password = *static_cast<const QByteArray *>(u);
    if (password.isEmpty() || password.size() > size)
        return 0;
    std::memcpy(buf, password.constData(), size_t(password.size()));
    return int(password.size());
}

} // namespace

SigningResult<QByteArray> encryptedKey(EVP_PKEY *key, const QString &password)
{
    if (password.isEmpty())
        return SigningError{SigningFault::EmptyPassword, QStringLiteral("A signing key needs a password.")};
    QByteArray utf8 = password.toUtf8();
    BioPtr out(BIO_new(BIO_s_mem()));
    if (!PEM_write_bio_PKCS8PrivateKey(out.get(), key, EVP_aes_256_cbc(), nullptr, 0, givenPassword, &utf8))
        return openSslFailure(QStringLiteral("The key could not be encrypted."));
    return bioBytes(out.get());
}

SigningResult<PKeyPtr> openKey(const QByteArray &pem, const QString &password, const QString &wrongPassword)
{
    if (!pem.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
        return SigningError{SigningFault::Damaged, QStringLiteral("The stored key is damaged or not encrypted.")};
    QByteArray utf8 = password.toUtf8();
    BioPtr in = readBio(pem);
    PKeyPtr key(PEM_read_bio_PrivateKey(in.get(), nullptr, givenPassword, &utf8));
    if (!key) {
        ERR_clear_error();
        return SigningError{SigningFault::WrongPassword, wrongPassword};
    }
    return key;
}

QByteArray certificatesPem(const std::vector<X509 *> &certificates)
{
    BioPtr out(BIO_new(BIO_s_mem()));
    for (X509 *c : certificates)
        PEM_write_bio_X509(out.get(), c);
    return bioBytes(out.get());
}

std::vector<X509Ptr> readCertificates(const QByteArray &pem)
{
    std::vector<X509Ptr> certificates;
    BioPtr in = readBio(pem);
    while (X509 *c = PEM_read_bio_X509(in.get(), nullptr, nullptr, nullptr))
        certificates.emplace_back(c);
    ERR_clear_error(); // the end of the bytes reads as an error
    return certificates;
}

} // namespace arc::KeyFiles
