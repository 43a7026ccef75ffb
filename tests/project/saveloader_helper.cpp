// The second process of the storage tests.
//
//   saveloader_helper hold <project>
//       opens the project and holds it; prints "locked"; each "save" line on stdin saves it
//       again (title "helper") and prints "saved 1" or "saved 0"; ends at end of input.
//   saveloader_helper churn <project> <matrices.json> <stop>
//       opens the project, prints "ready <generation>", then saves it again and again with
//       the next generation (title "gen <n>") and the ten load matrices. Writes go in small
//       chunks; before file step number <stop> (reading, opening, each chunk, truncating,
//       flushing, counted from 1 over all saves) it prints "stopped" and waits to be killed.
//   saveloader_helper steps <project> <matrices.json>
//       saves once as churn does and prints "steps <n>", the file steps of that save.

#include "platform/filefaults.h"
#include "platform/projectfilelock.h"
#include "project/saveloader.h"
#include "scriptedprompt.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

constexpr qint64 kChunkBytes = 256;

QJsonObject project(const QString &title, const QJsonArray &matrices)
{
    QJsonArray settings;
    for (int i = 0; i < matrices.size(); ++i)
        settings.append(QJsonObject{{"m_mirrored", false}, {"m_userDefinedGearRatio", -1}});
    return QJsonObject{{"id", "KelvaneProject"},
                       {"version", "V 1.1"},
                       {"build", "8.0.0.182"},
                       {"m_pLmJson", matrices},
                       {"m_pLmJsonSettings", settings},
                       {"m_pTitleDescription", QJsonObject{{"m_pTitle", title}, {"m_pDescription", ""}}}};
}

void say(const char *text)
{
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    ScriptedPrompt prompt; // nothing here may wait for a person
    SaveLoader loader;
    std::unique_ptr<ProjectFileLock> lock;
    QJsonObject object;
    const auto status = loader.openProjectFile(args[2], lock, object);
    if (status != SaveLoader::Success) {
        std::printf("open failed %d\n", int(status));
        return 3;
    }
    loader.adoptLock(std::move(lock));

    if (args[1] == QLatin1String("hold")) {
        say("locked");
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line == "save")
                say(loader.save(project(QStringLiteral("helper"), QJsonArray())) ? "saved 1" : "saved 0");
        }
        return 0;
    }

    const bool churn = args[1] == QLatin1String("churn") && args.size() >= 5;
    const bool steps = args[1] == QLatin1String("steps") && args.size() >= 4;
    if (churn || steps) {
        QFile file(args[3]);
        if (!file.open(QIODevice::ReadOnly))
            return 4;
        const QJsonArray matrices = QJsonDocument::fromJson(file.readAll()).array();
        QString title = object.value("m_pTitleDescription").toObject().value("m_pTitle").toString();
        int generation = title.startsWith("gen ") ? title.mid(4).toInt() : 0;
        const qint64 stop = churn ? args[4].toLongLong() : -1;
        qint64 count = 0;
        FileFaults::setWriteChunkBytes(kChunkBytes);
        FileFaults::setHook([stop, &count](FileFaults::Step, const QString &) {
            if (++count == stop) {
                say("stopped");
                for (;;)
                    ::pause(); // until the SIGKILL
            }
            return 0;
        });
        if (churn) {
            std::printf("ready %d\n", generation);
            std::fflush(stdout);
        }
        do {
            ++generation;
            // Rotating the slots makes every generation differ from its first bytes on, so
            // a torn write cannot pass for the old content.
            QJsonArray rotated;
            for (int i = 0; i < matrices.size(); ++i)
                rotated.append(matrices.at((i + generation) % matrices.size()));
            if (!loader.save(project(QStringLiteral("gen %1").arg(generation), rotated)))
                return 5;
        } while (churn);
        std::printf("steps %lld\n", count);
        std::fflush(stdout);
        return 0;
    }
    return 2;
}
