#pragma once

#include <QByteArray>

class QIODevice;

// AES-256-CBC with PKCS#7 padding between two open devices, through OpenSSL's EVP interface.
// An object starts with an empty key and IV, which stand for the package key and IV: the
// first 32 and 16 bytes of the UTF-8 form of the product's package key text and IV text.
class CryptAes256
{
public:
    static constexpr qint64 kChunkBytes = 16384;

    CryptAes256() = default;

    void setKey(const QByteArray &key) { m_key = key; }
    void setIv(const QByteArray &iv) { m_iv = iv; }
    QByteArray key() const { return m_key; }
    QByteArray iv() const { return m_iv; }

    // The 32 key bytes and 16 IV bytes every update package is encrypted with.
    static QByteArray packageKey();
    static QByteArray packageIv();

    // Encrypts everything `input` still holds into `output`, padding included.
    bool encrypt(QIODevice *input, QIODevice *output) const;
    // Decrypts at most `maxBytes` of `input` into `output`; false on a wrong key, a damaged
    // payload (bad padding, not a whole number of blocks) or a device error. What was already
    // written stays in `output`.
    bool decrypt(QIODevice *input, QIODevice *output, qint64 maxBytes) const;

private:
    bool run(bool encrypting, QIODevice *input, QIODevice *output, qint64 maxBytes) const;

    QByteArray m_key;
    QByteArray m_iv;
};
