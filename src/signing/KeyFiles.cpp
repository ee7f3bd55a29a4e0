#include "KeyFiles.h"

#include "OpenSslPointers.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <cstring>

#include <QCoreApplication>

namespace arc::KeyFiles {

namespace {

struct KeyFilesTexts {
    Q_DECLARE_TR_FUNCTIONS(KeyFiles)
};

// Hands OpenSSL the password we were given; it must never prompt a terminal.
int givenPassword(char *buf, int size, int, void *u)
{
    const QByteArray &password = *static_cast<const QByteArray *>(u);
    if (password.isEmpty() || password.size() > size)
        return 0;
    std::memcpy(buf, password.constData(), size_t(password.size()));
    return int(password.size());
}

// The key file is what a thief would try passwords on: OpenSSL's default
// of 2048 PBKDF2 rounds would let him try millions a minute.
const int pbkdf2Rounds = 600000;

} // namespace

SigningResult<QByteArray> encryptedKey(EVP_PKEY *key, const QString &password)
{
    if (password.isEmpty())
        return SigningError{SigningFault::EmptyPassword, KeyFilesTexts::tr("A signing key needs a password.")};
    const QByteArray utf8 = password.toUtf8();
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, OpenSslFree<PKCS8_PRIV_KEY_INFO_free>> clear(EVP_PKEY2PKCS8(key));
    std::unique_ptr<X509_SIG, OpenSslFree<X509_SIG_free>> sealed(
        clear ? PKCS8_encrypt_ex(-1, EVP_aes_256_cbc(), utf8.constData(), int(utf8.size()), nullptr, 0, pbkdf2Rounds,
                                 clear.get(), nullptr, nullptr)
              : nullptr);
    BioPtr out(BIO_new(BIO_s_mem()));
    if (!sealed || !PEM_write_bio_PKCS8(out.get(), sealed.get()))
        return openSslFailure(KeyFilesTexts::tr("The key could not be encrypted."));
    return bioBytes(out.get());
}

SigningResult<PKeyPtr> openKey(const QByteArray &pem, const QString &password, const QString &wrongPassword)
{
    if (!pem.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
        return SigningError{SigningFault::Damaged, KeyFilesTexts::tr("The stored key is damaged or not encrypted.")};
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
