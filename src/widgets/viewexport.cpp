/*
 * Takes pictures and tables out of the program, to the clipboard or to a file. A save runs in
 * fixed steps: the user picks a file in askFile, the content is made as bytes in memory, and
 * writeFile stores them and reports a failure. The byte makers return an empty array when they
 * have nothing, which writeFile treats as a failure. A false result from a save can therefore mean
 * a cancelled dialog, nothing to show or a failed write, and only the last has been reported to
 * the user.
 */
#include "viewexport.h"

#include "baseselectionview.h"
#include "common/csvwriter.h"
#include "common/filenames.h"
#include "common/userprompt.h"
#include "picturesource.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTableView>
#include <QtDebug>

const char *const ViewExport::kFolderKey = "lastExportPath";

bool ViewExport::copyPicture(const PictureSource &source)
{
    const QImage image = source.picture();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (image.isNull() || !clipboard)
        return false;
    clipboard->setImage(image);
    return true;
}

QByteArray ViewExport::pngData(const PictureSource &source)
{
    const QImage image = source.picture();
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding may leave part of a file in the buffer; clearing it lets the caller see
    // the failure as empty bytes.
    if (!image.save(&buffer, "PNG"))
        bytes.clear();
    return bytes;
}

QByteArray ViewExport::svgData(const PictureSource &source, const QString &title)
{
    QByteArray bytes;
    if (!source.hasPicture())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = source.pictureSize();
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so one painter unit is one pixel of the view.
    generator.setViewBox(QRect(QPoint(), size));
    // 96 dpi, the pixel of CSS: viewers show the document at the view's size.
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Kelvane"));
    QPainter painter(&generator);
    source.paint(painter);
    // The generator writes the document when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

QString ViewExport::tableCsv(const QTableView &table)
{
    const QAbstractItemModel *model = table.model();
    if (!model)
        return QString();
    // Holds the model's column numbers of the visible columns. If the user dragged column 2 to the
    // front, sorting by visual index turns 0, 1, 2 into 2, 0, 1, and header and rows both follow
    // that list.
    QList<int> columns;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!table.isColumnHidden(c))
            columns.append(c);
    }
    // Columns in the order the header shows them.
    std::sort(columns.begin(), columns.end(), [&table](int a, int b) {
        return table.horizontalHeader()->visualIndex(a) < table.horizontalHeader()->visualIndex(b);
    });
    // The texts made for a file where the table has them (plain numbers, units in the
    // header), else the texts shown.
    const auto text = [](const QVariant &exported, const QVariant &shown) {
        // Only the presence of an export text counts: one that is valid but empty is still used
        // and does not fall back to the shown text.
        return exported.isValid() ? exported.toString() : shown.toString().trimmed();  // no column padding
    };
    QStringList header;
    for (int c : columns)
        header.append(text(model->headerData(c, Qt::Horizontal, BaseSelectionView::ExportTextRole),
                           model->headerData(c, Qt::Horizontal, Qt::DisplayRole)));
    QString csv = CsvWriter::line(header);
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList fields;
        for (int c : columns) {
            const QModelIndex index = model->index(r, c);
            fields.append(text(index.data(BaseSelectionView::ExportTextRole), index.data(Qt::DisplayRole)));
        }
        csv += CsvWriter::line(fields);
    }
    return csv;
}

QString ViewExport::askFile(const QString &title, const QString &filter, const QString &suffix, const QString &name,
                            const QString &fallbackFolder)
{
    // Used when the folder of the last export is not available: the caller's folder if given, else
    // the pictures folder for png and svg and the documents folder for the rest.
    const QString fallback = !fallbackFolder.isEmpty() ? fallbackFolder
                             : QStandardPaths::writableLocation(suffix == QLatin1String("png") || suffix == QLatin1String("svg")
                                                                    ? QStandardPaths::PicturesLocation
                                                                    : QStandardPaths::DocumentsLocation);
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    const QString folder = existingFolder(settings.value(QLatin1String(kFolderKey)).toString(), fallback);
    UserPrompt::FileRequest request;
    request.title = title;
    // The name may come from a title, so it is made fit for a file name before the suffix is
    // added.
    request.folder = QDir(folder).filePath(sanitizeFileName(name, QStringLiteral("Kelvane")) + QLatin1Char('.') + suffix);
    request.filter = filter;
    request.defaultSuffix = suffix;
    QString file = UserPrompt::instance().saveFile(request);
    // An empty answer means no file was chosen; the remembered folder stays as it was.
    if (file.isEmpty())
        return QString();
    // "plot" becomes "plot.svg" for the suffix svg, while "plot.txt" stays as the user typed it.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + suffix;  // the dialog adds it; a scripted answer may not
    settings.setValue(QLatin1String(kFolderKey), QFileInfo(file).absolutePath());
    return file;
}

bool ViewExport::writeFile(const QString &path, const QByteArray &bytes, const QString &title)
{
    // The data normally goes to a temporary file that replaces the target on commit, so a failed
    // write leaves an existing file as it was. With the fallback below, the target itself is
    // written where no temporary file can be made.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);  // a folder that takes no temporary file
    // The tests run in order and stop at the first failure, so commit is reached only after every
    // byte was taken. Empty bytes fail before the file is opened, so no empty export is created.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Could not write export file:" << path << file.errorString();
        UserPrompt::ask(UserPrompt::Icon::Warning, title,
                        tr("Die Datei %1 konnte nicht geschrieben werden.", "MessageBox text")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool ViewExport::savePicture(const PictureSource &source, Format format, const QString &name)
{
    // Checked before the dialog, so the user is not asked for a file that would have no content.
    if (!source.hasPicture())
        return false;
    const bool png = format == Png;
    const QString file = askFile(tr("Bild speichern", "Window title"),
                                 png ? tr("PNG-Bild (*.png);;Alle Dateien (*)", "File dialog filter")
                                     : tr("SVG-Grafik (*.svg);;Alle Dateien (*)", "File dialog filter"),
                                 png ? QStringLiteral("png") : QStringLiteral("svg"), name);
    if (file.isEmpty())
        return false;
    // The picture is made after the dialog closes, so it shows the view as it is then, and a
    // cancelled save costs no drawing.
    return writeFile(file, png ? pngData(source) : svgData(source, name), tr("Bild speichern", "MessageBox title"));
}

bool ViewExport::saveTable(const QTableView &table, const QString &name)
{
    // Here the table is read before the dialog opens, so the file holds the rows of the moment the
    // save was asked for.
    return saveCsv(tableCsv(table), name);
}

bool ViewExport::saveCsv(const QString &csv, const QString &name)
{
    const QString file = askFile(tr("Tabelle speichern", "Window title"), tr("CSV-Datei (*.csv);;Alle Dateien (*)", "File dialog filter"),
                                 QStringLiteral("csv"), name);
    if (file.isEmpty())
        return false;
    return writeFile(file, csv.toUtf8(), tr("Tabelle speichern", "MessageBox title"));
}
