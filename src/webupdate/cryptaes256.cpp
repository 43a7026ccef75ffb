#include "webupdate/cryptaes256.h"

#include <QIODevice>
#include <QString>

#include <openssl/evp.h>

#include <limits>
#include <memory>

#ifndef KELVANE_PACKAGE_KEY_TEXT
#error "KELVANE_PACKAGE_KEY_TEXT must be set by the build"
#endif
#ifndef KELVANE_PACKAGE_IV_TEXT
#error "KELVANE_PACKAGE_IV_TEXT must be set by the build"
#endif

namespace {

constexpr int kKeyBytes = 32;
constexpr int kIvBytes = 16;
constexpr int kBlockBytes = 16;

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};

bool writeAll(QIODevice *output, const unsigned char *data, int count)
{
    return count == 0 || output->write(reinterpret_cast<const char *>(data), count) == count;
}

} // namespace

QByteArray CryptAes256::packageKey()
{
    return QString::fromUtf8(KELVANE_PACKAGE_KEY_TEXT).toUtf8().left(kKeyBytes);
}

QByteArray CryptAes256::packageIv()
{
    return QString::fromUtf8(KELVANE_PACKAGE_IV_TEXT).toUtf8().left(kIvBytes);
}

bool CryptAes256::encrypt(QIODevice *input, QIODevice *output) const
{
    return run(true, input, output, std::numeric_limits<qint64>::max());
}

bool CryptAes256::decrypt(QIODevice *input, QIODevice *output, qint64 maxBytes) const
{
    return run(false, input, output, maxBytes);
}

bool CryptAes256::run(bool encrypting, QIODevice *input, QIODevice *output, qint64 maxBytes) const
{
    if (!input || !output || !input->isReadable() || !output->isWritable() || maxBytes < 0)
        return false;
    const QByteArray key = m_key.isEmpty() ? packageKey() : m_key;
    const QByteArray iv = m_iv.isEmpty() ? packageIv() : m_iv;
    if (key.size() != kKeyBytes || iv.size() != kIvBytes)
        return false;

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    const auto *keyData = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivData = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyData, ivData,
                          encrypting ? 1 : 0) != 1)
        return false;

    // One chunk plus one block: the most a cipher step can yield.
    unsigned char inBuffer[kChunkBytes];
    unsigned char outBuffer[kChunkBytes + kBlockBytes];
    qint64 remaining = maxBytes;
    while (remaining > 0 && !input->atEnd()) {
        const qint64 wanted = qMin<qint64>(kChunkBytes, remaining);
        const qint64 got = input->read(reinterpret_cast<char *>(inBuffer), wanted);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        remaining -= got;
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), outBuffer, &produced, inBuffer, int(got)) != 1)
            return false;
        if (!writeAll(output, outBuffer, produced))
            return false;
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(context.get(), outBuffer, &produced) != 1)
        return false;
    return writeAll(output, outBuffer, produced);
}
