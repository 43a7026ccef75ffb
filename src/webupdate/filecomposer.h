#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class FileComposerPrivate;

// Builds the two files of the update server, the update package and "latest.dat", from a
// configuration file, and keeps a log of what it did (also appended to "log.txt").
class FileComposer : public QObject
{
    Q_OBJECT
public:
    explicit FileComposer(QObject *parent = nullptr);
    ~FileComposer() override;

    // Reads and checks the configuration; false when it cannot be read or lacks a setting.
    bool loadConfiguration(const QString &configPath);
    // Writes the package and "latest.dat" into the output folder.
    bool compose();
    // The messages logged so far, in order.
    QStringList log() const;

    // The output folder (with a trailing separator) and the package path, once configured.
    QString outputDir() const;
    QString packagePath() const;

private:
    std::unique_ptr<FileComposerPrivate> d;
};
