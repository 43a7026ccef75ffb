#pragma once

#include <QString>

// PDF documents read back with poppler-utils (pdftotext, pdfinfo, pdfimages), which the
// test set-up installs.
namespace PdfSupport {

// Whether the three programs are there.
bool available();
// The text of the document in reading order, no-break spaces turned into blanks; empty
// when it cannot be read.
QString text(const QString &path);
// The number of pages, 0 when the file is no PDF.
int pages(const QString &path);
// The number of raster images in the document.
int images(const QString &path);

} // namespace PdfSupport
