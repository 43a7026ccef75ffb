#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class PictureSource;
class QTableView;

// Pictures and tables out of the program: a view copied to the clipboard or saved as PNG
// or SVG, a table saved as CSV. The save dialogs start in the folder used last (while it
// exists), propose a file name and add the extension to a name typed without one. A file
// that cannot be written is reported and left as it was.
class ViewExport
{
    Q_DECLARE_TR_FUNCTIONS(ViewExport)
public:
    enum Format { Png, Svg };

    // Settings key of the folder the export dialogs start in.
    static const char *const kFolderKey;

    static bool copyPicture(const PictureSource &source);
    // Asks for the file (proposing `name`) and writes the picture; false when nothing was
    // written.
    static bool savePicture(const PictureSource &source, Format format, const QString &name);
    static bool saveTable(const QTableView &table, const QString &name);
    // Asks for the file (proposing `name`) and writes the CSV text `csv`.
    static bool saveCsv(const QString &csv, const QString &name);

    // The documents written.
    static QByteArray pngData(const PictureSource &source);
    static QByteArray svgData(const PictureSource &source, const QString &title);
    // The table as shown: the visible columns in their order, the rows in the shown (sorted)
    // order; each text as the table gives it for a file (BaseSelectionView::ExportTextRole:
    // plain numbers with "." decimals, the units in the header), else as displayed.
    static QString tableCsv(const QTableView &table);

    // The save dialog of the exports: starts in the folder used last while it exists
    // (else `fallbackFolder`), proposes `name` with `suffix` and adds the suffix to a name
    // typed without one. Without a fallback folder, pictures start in the pictures folder and
    // other files in the documents folder. Empty when nothing was chosen.
    static QString askFile(const QString &title, const QString &filter, const QString &suffix, const QString &name,
                           const QString &fallbackFolder = QString());

private:
    static bool writeFile(const QString &path, const QByteArray &bytes, const QString &title);
};
