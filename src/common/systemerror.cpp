/*
 * Turns an error number into a translated sentence by looking it up in a table of German source
 * texts. The table only marks its texts for the translation tools; the translation itself happens
 * in text() at each call, so the answer follows the translators installed at that moment. A number
 * without an entry falls through to a general sentence with its symbolic name.
 */
#include "systemerror.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace SystemError {

namespace {

struct Reason
{
    int error;
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment, which initialises
    // this nested struct; the two members must stay in this order.
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// The context named here must equal the one text() passes to translate(), or the lookup misses and
// the German source text is returned. Numbers may share a sentence, as EACCES and EPERM do.
const Reason kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP3("SystemError", "Auf dem Datenträger ist nicht genügend Speicherplatz frei.",
                                "MessageBox text")},
    {EDQUOT, QT_TRANSLATE_NOOP3("SystemError", "Ihr Speicherkontingent auf dem Datenträger ist erschöpft.",
                                "MessageBox text")},
    {EACCES, QT_TRANSLATE_NOOP3("SystemError", "Der Zugriff auf die Datei wurde verweigert.", "MessageBox text")},
    {EPERM, QT_TRANSLATE_NOOP3("SystemError", "Der Zugriff auf die Datei wurde verweigert.", "MessageBox text")},
    {EROFS, QT_TRANSLATE_NOOP3("SystemError", "Der Datenträger ist schreibgeschützt.", "MessageBox text")},
    {EIO, QT_TRANSLATE_NOOP3("SystemError",
                             "Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.",
                             "MessageBox text")},
    {EFBIG, QT_TRANSLATE_NOOP3("SystemError", "Die Datei ist zu groß.", "MessageBox text")},
    {ENOENT, QT_TRANSLATE_NOOP3("SystemError", "Der Ordner der Datei wurde nicht gefunden.", "MessageBox text")},
    {ENOTDIR, QT_TRANSLATE_NOOP3("SystemError", "Der Ordner der Datei wurde nicht gefunden.", "MessageBox text")},
    {ENXIO, QT_TRANSLATE_NOOP3("SystemError", "Das Laufwerk ist nicht erreichbar.", "MessageBox text")},
    {ENODEV, QT_TRANSLATE_NOOP3("SystemError", "Das Laufwerk ist nicht erreichbar.", "MessageBox text")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP3("SystemError", "Der Dateiname ist zu lang.", "MessageBox text")},
    {EISDIR, QT_TRANSLATE_NOOP3("SystemError", "Unter diesem Namen gibt es bereits einen Ordner.", "MessageBox text")},
    {EINVAL, QT_TRANSLATE_NOOP3("SystemError", "Unter diesem Namen gibt es keine gewöhnliche Datei.",
                                "MessageBox text")},
};

} // namespace

QString text(int error)
{
    for (const Reason &reason : kReasons) {
        if (reason.error == error)
            return QCoreApplication::translate("SystemError", reason.text.source, reason.text.comment);
    }
    // The symbolic name reads the same in every language.
    const char *name = error > 0 ? strerrorname_np(error) : nullptr;
    // An unknown number has no symbolic name, and one of 0 or below is not looked up; both show
    // "?", as in "-1 (?)".
    return QCoreApplication::translate("SystemError", "Systemfehler %1 (%2).", "MessageBox text")
        .arg(error)
        .arg(name ? QString::fromLatin1(name) : QStringLiteral("?"));
}

} // namespace SystemError
