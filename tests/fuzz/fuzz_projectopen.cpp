// The whole open path of the document controller, as the program opens a project: the
// input is the JSON text of a project file, packed into the container and opened through
// Kelvane::openProject with every section applied to the models (questions answered by a
// script). With the first byte odd the project file is damaged and the input is its
// backup, which the user accepts.
//
// Findings beyond the sanitizers: a failed open that changed the open project, a project
// marked modified right after opening, a document that does not survive a save and a
// second opening unchanged.

#include "fuzzsupport.h"
#include "scriptedprompt.h"

#include "platform/backupfile.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"

#include <QDir>
#include <QFile>

using FuzzSupport::check;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Opens `path` in a fresh controller; the comparable document, or an empty one when the
// project did not open.
QJsonObject openInFreshController(const QString &path, bool acceptBackup, QJsonObject *written)
{
    ScriptedPrompt prompt;
    if (acceptBackup)
        prompt.buttons.enqueue(UserPrompt::Yes);
    Kelvane controller;
    controller.initialize();
    const QJsonObject empty = controller.comparableJson();
    controller.openProject(path);
    controller.updateModifiedState();
    if (controller.saveLoader()->projectFileName().isEmpty()) {
        check(controller.comparableJson() == empty, "a failed opening changed the open project");
        return QJsonObject();
    }
    check(!controller.isModified(), "modified right after opening");
    if (written)
        *written = controller.toJson();
    return controller.comparableJson();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    if (size == 0)
        return 0;
    const bool viaBackup = (data[0] & 1) != 0;
    const QByteArray container = qCompress(FuzzSupport::bytes(data + 1, size - 1), -1);
    const QDir folder(FuzzSupport::temporaryFolder());
    const QString path = folder.filePath(QStringLiteral("input.kvn"));
    const QString backup = SaveLoader::backupPath(path);
    if (viaBackup) {
        check(writeFile(path, QByteArrayLiteral("damaged")) && BackupFile::write(backup, container), "no input files");
    } else {
        BackupFile::remove(backup);
        check(writeFile(path, container), "no input file");
    }

    QJsonObject written;
    const QJsonObject opened = openInFreshController(path, viaBackup, &written);
    BackupFile::remove(backup);
    if (!opened.isEmpty()) {
        // Saved and opened again, the project is the same.
        const QByteArray saved = ProjectDocument::encode(written);
        if (!saved.isEmpty()) {
            check(ProjectDocument::decode(saved, QStringLiteral("saved")) == written, "saved document reads back differently");
            const QString again = folder.filePath(QStringLiteral("again.kvn"));
            check(writeFile(again, saved), "no file for the second opening");
            check(openInFreshController(again, false, nullptr) == opened, "project changed by saving and opening again");
            QFile::remove(again);
        }
    }
    QFile::remove(path);
    return 0;
}
