#pragma once

// Update package bytes written by hand, independent of the package writer, so that the
// reader is checked against the format itself. Also a small walker for written packages.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>

namespace PackageBytes {

// Reproducible noise of the given length.
inline QByteArray randomBytes(qsizetype count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

inline QByteArray u32(quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    return QByteArray(raw, 4);
}

inline QByteArray field8(const QByteArray &text)
{
    return text + QByteArray(8 - text.size(), '\0');
}

inline QByteArray segment(const QByteArray &tag, const QByteArray &body)
{
    return u32(quint32(12 + body.size())) + field8(tag) + body;
}

inline QByteArray text(const QByteArray &key, const QByteArray &value)
{
    return segment("TEXT", field8(key) + value);
}

inline QByteArray file(const QByteArray &key, quint32 size, const QByteArray &name)
{
    return segment("FILE", field8(key) + u32(size) + name);
}

inline QByteArray hash(quint32 algorithm, const QByteArray &digest)
{
    return segment("HASH", u32(algorithm) + digest);
}

inline QByteArray data(const QByteArray &cipherText)
{
    return segment("DATA", u32(1) + cipherText);
}

inline QByteArray dataHead()
{
    return segment("DATAHEAD", u32(1));
}

inline QByteArray notes(quint32 language, const QByteArray &name, const QByteArray &collection,
                        const QByteArray &content)
{
    const QByteArray qhc = qCompress(collection);
    const QByteArray qch = qCompress(content);
    return segment("NOTES", u32(language) + u32(quint32(name.size())) + u32(quint32(qhc.size()))
                                + u32(quint32(qch.size())) + name + qhc + qch);
}

// Header with the true total length.
inline QByteArray package(const QByteArray &segments)
{
    return u32(quint32(4 + segments.size())) + segments;
}

struct Segment
{
    quint32 length = 0;
    QByteArray tag;  // up to the first NUL
    QByteArray body; // everything after the 12-byte header
};

// Splits well-formed package bytes into their segments (no checks beyond the lengths).
inline QList<Segment> walk(const QByteArray &bytes)
{
    QList<Segment> segments;
    qsizetype pos = 4;
    while (pos + 12 <= bytes.size()) {
        Segment s;
        s.length = qFromLittleEndian<quint32>(bytes.constData() + pos);
        QByteArray tag = bytes.mid(pos + 4, 8);
        s.tag = tag.left(tag.indexOf('\0') < 0 ? 8 : tag.indexOf('\0'));
        if (s.length < 12 || pos + s.length > bytes.size())
            break;
        s.body = bytes.mid(pos + 12, s.length - 12);
        segments.append(s);
        pos += s.length;
    }
    return segments;
}

// `bytes` of a "latest.dat" with the package length in its "FILE" "SOURCE" segment replaced.
inline QByteArray withSourceSize(const QByteArray &bytes, quint32 size)
{
    QByteArray segments;
    for (const Segment &s : walk(bytes)) {
        if (s.tag == "FILE" && s.body.startsWith("SOURCE"))
            segments += file("SOURCE", size, s.body.mid(12));
        else
            segments += segment(s.tag, s.body);
    }
    return package(segments);
}

inline quint32 headerLength(const QByteArray &bytes)
{
    return bytes.size() < 4 ? 0 : qFromLittleEndian<quint32>(bytes.constData());
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a peer program; its standard output, or a null array when it failed.
inline QByteArray runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QByteArray();
    if (exitCode)
        *exitCode = process.exitCode();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

} // namespace PackageBytes
